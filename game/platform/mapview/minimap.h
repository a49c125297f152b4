// The mini-map: one pixel a hex in the bottom-right box of the screen, with
// the victory objectives, a frame around the part of the map in view and
// the units the viewing side may see. A click in the box centres the view.
#pragma once

#include <cstdint>

constexpr int kMiniMapPane = 7;
constexpr int kMiniMapRegion = 6;
constexpr int kMiniBoxWidth = 100;
constexpr int kMiniBoxHeight = 80;

// 1 until game initialisation: the mini-map is not drawn.
extern uint8_t gMiniMapOff;
extern uint8_t gMiniMapDirty;

// The colour of a hex on the mini-map.
int MiniMapHexColour(int x, int y);
void DrawMiniMap(int16_t side, uint8_t present);
void MarkMiniMapDirty();
// 1 when a recorded left click lay in the box and the view was moved there.
uint8_t MiniMapClick(int16_t side, uint8_t setCursor);
void MiniMapIdle();
// The map view's hook: the mini-map follows every centring.
void DrawMiniMapForView(int side, int present);
