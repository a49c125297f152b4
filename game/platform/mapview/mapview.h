// The map view: which part of the map the map pane shows and at what zoom,
// the per-zoom hex geometry every position on the view comes from, and the
// calls that move the view (centring, clamping, scrolling).
#pragma once

#include <cstdint>

struct GfxPane;

constexpr int kZoomCount = 6;
constexpr int kFullSizeZoom = 4; // the size the terrain archives are drawn in

extern int32_t gMapPane;  // pane table index of the map view
extern int32_t gViewMode; // always 1
extern int16_t gZoom;
extern int32_t gZoomScale; // 1/65536
extern int16_t gScrollStep;
extern int16_t gViewOriginX, gViewOriginY; // the map hex at the pane's top left
extern int16_t gViewColumns, gViewRows;    // whole hexes in view
extern int16_t gMiniOriginX, gMiniOriginY; // top-left hex of the mini-map box
// The map's base terrain set, kept by the map generator (23 at start).
extern int16_t gBaseTerrainSet;

// Per zoom the six edges of the hex outline (E, SE, SW, W, NW, NE), each
// x0, y0, x1, y1 relative to the hex's top left.
extern const uint8_t HexOutlineTable[kZoomCount][24];

// The current zoom, taken as the full size when out of range, and its
// outline row.
int ZoomIndex();
const uint8_t* HexOutline();
// The pane of the map view, null when there is none.
const GfxPane* MapPane();

// The numbers of the outline every part of the view uses.
int ColumnStep();   // across one column
int RowStep();      // down one row
int OddRowShift();  // odd rows sit this far right
int CentreOffset(); // the hex's centre point, the same on both axes

void SetZoom(int level);
void UpdateViewExtent(int pane);
// Origin (0, 0), zoom 4, every object off the map, the cursor at (1, 1).
void ResetMapView();

void HexToScreen(int vx, int vy, int* x, int* y);
void HexCentreToScreen(int vx, int vy, int* x, int* y);
// The map hex of a view hex; both -1 when it is not inside the map's tables.
void ViewToHex(int vx, int vy, int* x, int* y);
// ViewToHex and, for a hex on the map, its top-left pixel. True on the map.
bool ViewHexToMap(int vx, int vy, int* hx, int* hy, int* sx, int* sy);
// The point inside a hex where the k-th of n things stacked there stands.
void StackPoint(int sx, int sy, int k, int n, int* x, int* y);
void SetViewSize(int width, int height);
void ClampViewOrigin();
// A hex brought into view, or centred on, goes into the turn's recording as
// the hex (while the map is drawn at all): the replay brings it into view on
// its own screen, whatever its size. The redraw that shows it is not
// recorded apart, so the recording does not hang on this screen's origin.
void RecordShownHex(int x, int y, bool centre);
void CentreMapOn(int x, int y, int present, int side);
// The map hexes x0..x1 by y0..y1 brought into view whole: the largest zoom
// up to `largest` whose view holds them, or the smallest zoom when none
// does; the view then centred on them.
void ShowMapArea(int x0, int y0, int x1, int y1, int largest, int present, int side);
// Moves the view; true when the origin changed. A step that moved pauses
// ScrollSpeed ms; one stopped at the map's edge returns at once, so a pointer
// resting on the window's border leaves a waiting screen idle.
bool ScrollView(int dx, int dy);
// One scroll step by arrow key or by the pointer at the screen's edges;
// true when the view moved (the caller redraws).
bool ScrollMapByRequest();
