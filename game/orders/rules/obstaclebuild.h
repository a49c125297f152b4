// Laying and lifting obstacles before the battle: minefields, dragon's
// teeth, barbed wire and fire trenches, each for one build point of the side
// and refunded when lifted; the hexes a side may build on.
#pragma once

#include <cstdint>

// Map objects of the obstacles: dragon's teeth and minefields or wire.
constexpr int kTeethFirst = 2021, kTeethLast = 2220;
constexpr int kMineFirst = 5221, kMineLast = 6220;
// Sprites of the obstacles.
constexpr int16_t kMinefieldSprite = 1426; // + level 0..3
constexpr int16_t kWireSprite = 1491;
constexpr int16_t kTeethSprite = 1421; // 1421, 1422 level 0; 1423, 1424 above
// The trench tool of the terrain painter.
constexpr int16_t kTrenchTool = 56;

// A hex that takes wire or an obstacle of the computer: inside the map
// border, no mine, wire, counted unit or building, and no water without a
// bridge or road. Reads the occupancy map as last built.
uint8_t IsBuildableHex(int16_t x, int16_t y);
// Wire for gActiveSide on the hex from the last free obstacle object, for
// one build point; 0 (nothing placed) when the hex already holds wire or a
// minefield, or every object is in use. Does not test IsBuildableHex.
uint8_t PlaceWireObstacle(int16_t x, int16_t y);
// Wire on a hex that passes IsBuildableHex; 1 when it was laid.
uint8_t TryPlaceWire(int16_t x, int16_t y);

// Half the map width, or a user campaign's stored line of the side, held
// to 5 .. width - 5.
int BuildLineOf(int side);
// True when the side may build in column x (the editor: everywhere).
bool IsInBuildArea(int side, int x);

// Each returns true when the hex changed; a refusal changes nothing. The
// side pays or gets back its points in gMineBuy2.
bool AddMinefield(int side, int x, int y);
bool SubtractMinefield(int side, int x, int y);
bool AddDragonTeeth(int side, int x, int y);
bool SubtractDragonTeeth(int side, int x, int y);
bool AddBarbedWire(int side, int x, int y);
bool RemoveBarbedWire(int side, int x, int y);
bool RemoveFireTrench(int side, int x, int y);

// Trench mode of the build menu: the first click sets the start hex, a click
// on it digs a single hex, a click elsewhere a line from it.
struct TrenchState {
    bool on = false;
    bool startSet = false;
    int16_t startX = -1, startY = -1;
    int16_t direction = -1; // passed from one line to the next
};
// Turns trench mode on or off; refused (false) without points.
bool ToggleTrenchMode(TrenchState& trench, int side);
// One map click in trench mode at (x, y).
void TrenchClick(TrenchState& trench, int side, int x, int y);
