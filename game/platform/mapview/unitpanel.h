// Armour panels: a unit type's or a unit's icon seen from above with its
// effective armour figures around it, and the icons of the action menu.
// All draw into the current pane.
#pragma once

#include <cstdint>

// The large layout of the hover preview's data page.
extern uint8_t gPreviewLargePanel;

constexpr int kPanelHalfScale = 40960; // 0.625 in 1/65536

void DrawActionIcon(int pane, int frame, uint8_t present);
// The season's icon of an order-of-battle row of gOobImage.
int OobRowSeasonIcon(int row);
void DrawOobUnitIconPanel(int x, int y, int16_t row);
void DrawOobUnitArmourPanel(int x, int y, int16_t row);
// kind 0 AP armour, 1 and 2 HEAT armour.
void DrawUnitIconPanel(int x, int y, int16_t unit, uint8_t fromLocation, int16_t kind);
