// The map-wide questions of the map edit screens (the game's MAP EDIT
// screen and the map editor program's edit screen): streams into rivers,
// the beach strip, a city grid at the cursor hex, erasing the map and the
// jungle look, each asked on the message line.
#pragma once

#include <cstdint>

#include "mapgen/screens/mapedittools.h"

// A question at (x, y) of the cleared message line; waits for a key or a
// click and gives the key in lower case (0 for a click). A key typed right
// after the button answers it (WaitForAnswerKey).
int AskMapEditKey(int16_t x, int16_t y, const char* question);
// "Are you sure ... rivers? Y/N", then the width digit: the streams become
// rivers of that width (any other key: width 2). True when they were
// converted; on any other answer the question stays on the message line.
bool AskStreamsToRivers(const EditTools& t);
// "Make a beach on the Left or the Right? L/R": true when a strip was added.
bool AskBeachStrip(const EditTools& t);
// A city grid of `size` blocks (1..99) at the cursor hex, placed with random
// house sizes; afterwards no tool is current.
void PlaceCityGridAtCursor(EditTools& t, int16_t size);
// The city grid size typed into `pane`: 1..99; a cancelled prompt gives
// `cancelled`.
int16_t PromptCityGridSize(int pane, int16_t cancelled);
// "Erase the Map  Y/N ": on 'y' a cleared map, neither a river-crossing nor a
// beach-landing map.
void AskEraseMap(const EditTools& t);
// Flips the jungle look: the terrain class becomes the jungle's, or the one
// the map had when the screen opened; then the season's base ground.
void SwitchJungleLook(uint8_t entryTerrainClass);
// The base ground type of the season, as when the screen opens.
void SetBaseGroundFromSeason();
// The editor's help topic, with the palette cycling stopped meanwhile.
void ShowMapEditHelp();
