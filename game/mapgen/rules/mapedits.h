// What the map editor changes besides the painted hexes, each as one named
// step: the season and the jungle look written into the scenario header,
// the map's texts cleared, and the numbers of one hex.
#pragma once

#include <cstdint>

// The season the map is drawn for (summer, winter or desert).
void SetMapSeason(uint8_t season);
// The jungle look switched on or off: the theatre is the jungle's while on,
// else the terrain class the editor was entered with.
void SwitchJungleMap(uint8_t entryTerrainClass);
// Every text label of the map gone, and no hex names one.
void ClearMapTexts();
// The numbers of a hex the editor asks for.
enum class HexNumber : uint8_t { Height, ObstacleHeight, Density };
void SetHexNumber(int x, int y, HexNumber which, int16_t value);
