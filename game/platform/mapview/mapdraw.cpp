#include "platform/mapview/mapdraw.h"
#include "platform/recorder.h"

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "platform/adh.h"
#include "platform/framebuffer.h"
#include "platform/mapmodel/terraintypes.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mappick.h"
#include "platform/mapview/mapunits.h"
#include "platform/mapview/mapview.h"
#include "platform/palcycle.h"
#include "platform/text.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/waits.h"

#include <algorithm>
#include <iterator>

uint8_t gShowMapTexts = 1;
uint8_t gShowSmoke = 1;

namespace {

constexpr int kMapTextLength = 64;
constexpr int kMapTexts = 100;

// Calls `visit` (x, y, sx, sy, index) for every view hex of the drawing
// range that lies on the map: one hex beyond every edge of the pane, so
// that partly visible hexes are drawn too.
template <typename Visit> void ForEachViewHex(Visit visit) {
    for (int vx = -1; vx <= gViewColumns + 1; ++vx)
        for (int vy = -1; vy <= gViewRows + 1; ++vy) {
            int x, y, sx, sy;
            if (!ViewHexToMap(vx, vy, &x, &y, &sx, &sy)) continue;
            visit(x, y, sx, sy, x * kMapMaxY + y);
        }
}

bool Selected(int index, uint32_t mask) {
    return mask == kEveryHex || int32_t(gBlock[index].flags & mask) > 0;
}

// The frame of tile value v, or false when it is not there to draw.
bool ResolveTile(int v, GfxShape* shape, int* frame) {
    if (v < 0) return false;
    const int set = v / 250, tile = v % 250;
    if (set >= kTerrainHandles) return false;
    *shape = TerrainSetOfZoom(set);
    if (!shape->data) return false;
    if (tile >= GfxShapeFrameCount(*shape)) return false;
    *frame = tile;
    return true;
}

void DrawTile(const GfxPane* pane, GfxShape shape, int frame, int sx, int sy, bool marked) {
    if (marked)
        GfxDrawFrameTranslated(pane, shape, frame, sx, sy);
    else
        GfxDrawFrame(pane, shape, frame, sx, sy);
}

// Makes every terrain set the view will draw present before anything is
// drawn: building a zoom level's set borrows the top of the back buffer as
// its work area, which would wipe a half-drawn map.
void PrepareTerrainSets() {
    static bool wanted[kTerrainHandles];
    std::fill(std::begin(wanted), std::end(wanted), false);
    auto want = [](int v) {
        if (v >= 0 && v / 250 < kTerrainHandles) wanted[v / 250] = true;
    };
    const int16_t* layers[] = {gTerrain, gRiver, gRoad, gPaved, gField, gSmoke};
    ForEachViewHex([&](int, int, int, int, int index) {
        for (const int16_t* layer : layers)
            want(layer[index]);
        const HexEdge& edge = gEdge[index];
        for (int i = 0; i < edge.count && i < 6; ++i)
            want(edge.tile[i]);
    });
    want(gCursorTile);
    for (int set = 0; set < kTerrainHandles; ++set)
        if (wanted[set]) TerrainSetOfZoom(set);
}

} // namespace

const uint8_t* ShadowTable() {
    return gOneColourTable;
}

const uint8_t* MarkTable() {
    return gDrawTranslation;
}

GfxShape TerrainSetOfZoom(int set) {
    if (set < 0 || set >= kTerrainHandles) return {};
    const int zoom = ZoomIndex();
    if (!gTerrainShapes[zoom][set] && !BuildZoomedTerrainArchive(set, zoom)) return {};
    if (!AdhLoad(gZoomGroup[zoom], set)) return {};
    return ShapeOfBlock(gTerrainShapes[zoom][set]);
}

void DrawTileLayer(const int16_t* layer, uint32_t mask) {
    const GfxPane* pane = MapPane();
    if (!pane) return;
    ForEachViewHex([&](int, int, int sx, int sy, int index) {
        if (!Selected(index, mask)) return;
        GfxShape shape;
        int frame;
        if (!ResolveTile(layer[index], &shape, &frame)) return;
        DrawTile(pane, shape, frame, sx, sy, gBlock[index].mark != 0);
    });
}

void DrawTileShadows(const int16_t* layer, uint32_t mask) {
    static constexpr int kDx[kZoomCount] = {0, 0, -1, -2, -2, -3};
    static constexpr int kDy[kZoomCount] = {1, 2, 4, 7, 8, 12};
    const GfxPane* pane = MapPane();
    if (!pane) return;
    const int z = ZoomIndex();
    ForEachViewHex([&](int, int, int sx, int sy, int index) {
        if (int32_t(gBlock[index].flags & mask) <= 0) return;
        GfxShape shape;
        int frame;
        if (!ResolveTile(layer[index], &shape, &frame)) return;
        GfxDrawFrameTranslated(pane, shape, frame, sx + kDx[z], sy + kDy[z]);
    });
}

void DrawEdgeOverlays() {
    const GfxPane* pane = MapPane();
    if (!pane) return;
    // Lower levels first, so that the slopes of higher ground lie on top.
    for (int pass = 0; pass < 16; ++pass)
        ForEachViewHex([&](int, int, int sx, int sy, int index) {
            if (EdgePassOf(gTerId[index]) != pass) return;
            const HexEdge& edge = gEdge[index];
            const int count = edge.count < 6 ? edge.count : 6;
            for (int i = 0; i < count; ++i) {
                const int v = edge.tile[i];
                if (v < 0) continue;
                GfxShape shape;
                int frame;
                if (!ResolveTile(v, &shape, &frame)) break;
                DrawTile(pane, shape, frame, sx, sy, gBlock[index].mark != 0);
            }
        });
}

void DrawHexGrid() {
    if (!gPref[kPrefHexGrid] || gZoom == 0) return;
    const GfxPane* pane = MapPane();
    if (!pane) return;
    const uint8_t* o = HexOutline();
    ForEachViewHex([&](int, int, int sx, int sy, int) {
        for (int e = 0; e < 6; ++e)
            GfxLine(pane, sx + o[4 * e], sy + o[4 * e + 1], sx + o[4 * e + 2], sy + o[4 * e + 3],
                    0);
    });
}

MapTextStyle::MapTextStyle(uint8_t ink, GfxFont font)
    : ink_(gTextColourTables[0][9]), zero_(gTextColourTables[0][0]), background_(gTextBackground),
      font_(gCurrentFont), pane_(gCurrentPane) {
    gTextColourTables[0][9] = ink;
    gTextBackground = -1;
    SetCurrentFont(font);
    gCurrentPane = gMapPane;
}

MapTextStyle::~MapTextStyle() {
    gTextColourTables[0][9] = ink_;
    gTextColourTables[0][0] = zero_;
    gTextBackground = background_;
    SetCurrentFont(font_);
    gCurrentPane = pane_;
}

void DrawMapTexts() {
    if (gShowMapTexts != 1) return;
    const MapTextStyle style(gScenario.season == 2 ? 14 : 10, gFontLabel);
    gTextColourTables[0][0] = 0;
    ForEachViewHex([&](int, int, int sx, int sy, int index) {
        const int n = gBlock[index].mapText;
        if (n == 0 || n >= kMapTexts) return;
        const char* name = reinterpret_cast<const char*>(gMapText) + n * kMapTextLength;
        const int cx = sx + CentreOffset(), cy = sy + CentreOffset();
        PrintCentred(int16_t(cx), int16_t(cy), int16_t(cx), int16_t(cy), "%.63s", name);
    });
}

void RedrawMap(int present, int side) {
    if (gDisplayDelays == 0) return;
    if (gRunAnimationsHook) gRunAnimationsHook();
    if (gIdleHook) RecordEvent(kEventMapRedraw, 0);
    const GfxPane* pane = MapPane();
    if (!pane) return;
    PrepareTerrainSets();
    GfxFill(pane, 0);
    DrawTileLayer(gTerrain, kEveryHex);
    DrawEdgeOverlays();
    DrawTileLayer(gRiver, kEveryHex);
    // Roads and paving over water and streams (bridges) cast shadows.
    GfxSelectTable(ShadowTable());
    DrawTileShadows(gPaved, 0xE08);
    DrawTileShadows(gRoad, 0xD08);
    GfxSelectTable(MarkTable());
    DrawTileLayer(gRoad, 0x18000D4A);
    DrawTileLayer(gPaved, 0xE8A);
    // Trees and buildings cast shadows, then the units on the ground.
    GfxSelectTable(ShadowTable());
    DrawTileShadows(gField, 0x4);
    DrawTileShadows(gPaved, 0x30);
    DrawUnitShadows(side); // selects the mark table again when done
    DrawTileLayer(gField, kEveryHex);
    DrawTileLayer(gRoad, 0x4); // road tiles under trees: no shadow, drawn last
    DrawTileLayer(gPaved, kEveryHex);
    DrawHexGrid();
    DrawMapObjects(side);
    DrawUnits(side);
    DrawAircraftShadows(side);
    DrawAircraft(side);
    DrawMapTexts();
    if (gShowSmoke == 1) DrawTileLayer(gSmoke, kEveryHex);
    DrawCursorHex();
    if (present) {
        if (gRefreshPaneHook)
            gRefreshPaneHook(0);
        else
            PresentBackBuffer();
    }
    StartPaletteCycling();
}

void MapTerrainChanged() {}
void MapSeasonChanged() {}
void MapSeasonSelected(int32_t) {}
