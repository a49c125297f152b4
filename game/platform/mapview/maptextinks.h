// The inks of the texts on the battle map and in the unit panel under it,
// each with the colour it is read against. The map's labels stand on the
// ground, whatever its colour, so every letter is ringed by the outline
// colour and read against that.
#pragma once

#include <cstdint>

constexpr uint8_t kMapLabelOutline = 0;

// Unit labels: the headquarters of the current formation, the formation's
// other units, and the units of its family (summer and desert, winter).
constexpr uint8_t kLabelInkHq = 240;
constexpr uint8_t kLabelInkOwn = 14;
constexpr uint8_t kLabelInkFamily = 10;
constexpr uint8_t kLabelInkFamilyWinter = 13;

// Place names (summer and desert, winter).
constexpr uint8_t kPlaceNameInk = 10;
constexpr uint8_t kPlaceNameInkWinter = 14;

// The unit panel and turn header in the message pane, on its black: the
// usual lines, the command link's three words (in contact, radio contact,
// out of contact, which is also the ink of retreating and damaged), a
// pinned or suppressed unit, and the moves left on water.
constexpr uint8_t kPanelBackground = 0;
constexpr uint8_t kPanelInk = 13;
constexpr uint8_t kPanelInContactInk = 11;
constexpr uint8_t kPanelWarningInk = 14;
constexpr uint8_t kPanelAlarmInk = 15;
constexpr uint8_t kPanelWaterMovesInk = 104;
