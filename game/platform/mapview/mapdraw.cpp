#include "platform/mapview/mapdraw.h"
#include "platform/recorder.h"

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "platform/adh.h"
#include "platform/framebuffer.h"
#include "platform/largebuffer.h"
#include "platform/mapmodel/terraintypes.h"
#include "platform/mapview/animation.h"
#include "platform/mapview/groundpicture.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdrawlog.h"
#include "platform/mapview/mappick.h"
#include "platform/mapview/mapspriteboxes.h"
#include "platform/mapview/maptextinks.h"
#include "platform/mapview/mapunits.h"
#include "platform/mapview/mapview.h"
#include "platform/palcycle.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/waits.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

uint8_t gShowMapTexts = 1;
uint8_t gShowSmoke = 1;

namespace {

constexpr int kMapTextLength = 64;
constexpr int kMapTexts = 100;

// A view hex of the drawing range that lies on the map: its top-left pixel
// and its index in the map's tables.
using ViewHex = GroundHex;

// What a redraw looks up once for all its passes: the view hexes on the
// map, and each terrain set it draws (made present, its index and frame
// count taken) instead of once per tile. When the cache releases anything
// meanwhile (a set evicted to make room for an icon archive, say) every set
// is looked up again.
struct RedrawSet {
    GfxShape shape;
    int frames = 0;
    bool known = false;
    std::vector<GfxFrameSize> sizes; // each frame's canvas once asked, else width -1
};
struct RedrawLookups {
    bool open = false; // a redraw is under way
    std::vector<ViewHex> hexes;
    RedrawSet sets[kTerrainHandles];
    uint32_t releases = 0;
};
RedrawLookups gRedraw;

// While a block of the kept ground is drawn: its pane and its hexes, which
// the ground's passes draw instead of the map pane's.
const GfxPane* gGroundTarget = nullptr;
const std::vector<GroundHex>* gGroundHexes = nullptr;

// The pane the ground's passes draw on.
const GfxPane* GroundPane() {
    return gGroundTarget ? gGroundTarget : MapPane();
}

// The drawing range: one hex beyond every edge of the pane, so that partly
// visible hexes are drawn too.
void CollectViewHexes(std::vector<ViewHex>& hexes) {
    hexes.clear();
    for (int vx = -1; vx <= gViewColumns + 1; ++vx)
        for (int vy = -1; vy <= gViewRows + 1; ++vy) {
            int x, y, sx, sy;
            if (ViewHexToMap(vx, vy, &x, &y, &sx, &sy)) hexes.push_back({sx, sy, x * kMapMaxY + y});
        }
}

// Calls `visit` (sx, sy, index) for every view hex of the drawing range
// that lies on the map, columns outer.
template <typename Visit> void ForEachViewHex(Visit visit) {
    static std::vector<ViewHex> outsideRedraw;
    if (!gRedraw.open && !gGroundHexes) CollectViewHexes(outsideRedraw);
    const std::vector<ViewHex>& hexes = gGroundHexes   ? *gGroundHexes
                                        : gRedraw.open ? gRedraw.hexes
                                                       : outsideRedraw;
    // By position: a set built meanwhile may wait for input, and the list
    // is made again by any redraw that runs then.
    for (std::size_t i = 0; i < hexes.size(); ++i) {
        const ViewHex hex = hexes[i];
        visit(hex.sx, hex.sy, hex.index);
    }
}

bool Selected(int index, uint32_t mask) {
    return mask == kEveryHex || int32_t(gBlock[index].flags & mask) > 0;
}

void ForgetRedrawSets() {
    for (RedrawSet& r : gRedraw.sets)
        r.known = false;
    gRedraw.releases = AdhReleases();
}

const RedrawSet& LookUpSet(int set) {
    static RedrawSet outsideRedraw;
    RedrawSet& r = gRedraw.open ? gRedraw.sets[set] : outsideRedraw;
    if (gRedraw.open && gRedraw.releases != AdhReleases()) ForgetRedrawSets();
    if (!r.known) {
        r.shape = TerrainSetOfZoom(set);
        r.frames = GfxShapeFrameCount(r.shape);
        r.known = gRedraw.open;
        r.sizes.assign(std::size_t(std::max(r.frames, 0)), GfxFrameSize{-1, -1});
    }
    return r;
}

// The frame of tile value v, or false when it is not there to draw.
bool ResolveTile(int v, GfxShape* shape, int* frame) {
    if (v < 0) return false;
    const int set = v / 250, tile = v % 250;
    if (set >= kTerrainHandles) return false;
    const RedrawSet& r = LookUpSet(set);
    if (!r.shape.data || tile >= r.frames) return false;
    *shape = r.shape;
    *frame = tile;
    return true;
}

uint64_t Key(const void* p) {
    return uint64_t(reinterpret_cast<uintptr_t>(p));
}

// The pane pixels a frame of tile value `tile` drawn with its canvas's
// corner at (x, y) may cover.
MapPaneBox FrameBox(int tile, GfxShape shape, int frame, int x, int y) {
    // The sizes of the sets' frames are kept while the redraw is open.
    RedrawSet* r = gRedraw.open ? &gRedraw.sets[tile / 250] : nullptr;
    GfxFrameSize size;
    if (r && r->known && std::size_t(frame) < r->sizes.size() && r->shape.data == shape.data) {
        GfxFrameSize& kept = r->sizes[std::size_t(frame)];
        if (kept.width < 0) kept = GfxShapeFrameSize(shape, frame);
        size = kept;
    } else {
        size = GfxShapeFrameSize(shape, frame);
    }
    return {x, y, x + size.width - 1, y + size.height - 1};
}

// Tile value `tile` of pass `pass` (its layer or edge step) of view hex
// `index`: the value names its set, which a set loaded later may take the
// place of.
void DrawTile(const GfxPane* pane, GfxShape shape, int frame, int sx, int sy, bool marked,
              uint64_t pass, int index, int tile) {
    if (LogMapPicture({pass, uint64_t(index), uint64_t(tile), Key(shape.data), uint64_t(frame),
                       MapLogPoint(sx, sy), marked ? Key(GfxSelectedTable()) : 0},
                      FrameBox(tile, shape, frame, sx, sy)))
        return;
    if (marked)
        GfxDrawFrameTranslated(pane, shape, frame, sx, sy);
    else
        GfxDrawFrame(pane, shape, frame, sx, sy);
}

// Starts a redraw: the view hexes and every terrain set the view will draw
// are looked up before anything is drawn, since building a zoom level's set
// borrows the top of the back buffer as its work area, which would wipe a
// half-drawn map.
void OpenRedraw() {
    CollectViewHexes(gRedraw.hexes);
    ListMapObjectsAnew();
    ForgetRedrawSets();
    gRedraw.open = true;
    static bool wanted[kTerrainHandles];
    std::fill(std::begin(wanted), std::end(wanted), false);
    auto want = [](int v) {
        if (v >= 0 && v / 250 < kTerrainHandles) wanted[v / 250] = true;
    };
    const int16_t* layers[] = {gTerrain, gRiver, gRoad, gPaved, gField, gSmoke};
    for (const ViewHex& hex : gRedraw.hexes) {
        for (const int16_t* layer : layers)
            want(layer[hex.index]);
        const HexEdge& edge = gEdge[hex.index];
        for (int i = 0; i < edge.count && i < 6; ++i)
            want(edge.tile[i]);
    }
    want(gCursorTile);
    for (int set = 0; set < kTerrainHandles; ++set)
        if (wanted[set]) LookUpSet(set);
}

} // namespace

const uint8_t* ShadowTable() {
    return gShadowTable;
}

const uint8_t* MarkTable() {
    return gDrawTranslation;
}

GfxShape TerrainSetOfZoom(int set) {
    if (set < 0 || set >= kTerrainHandles) return {};
    const int zoom = ZoomIndex();
    if (!gTerrainShapes[zoom][set] && !BuildZoomedTerrainArchive(set, zoom)) return {};
    if (!AdhLoad(gZoomGroup[zoom], set)) return {};
    return ShapeOfArchive(AdhArchive(gZoomGroup[zoom], set));
}

void DrawTileLayer(const int16_t* layer, uint32_t mask) {
    const GfxPane* pane = GroundPane();
    if (!pane) return;
    ForEachViewHex([&](int sx, int sy, int index) {
        // Most hexes hold nothing in most layers: that is asked first.
        if (layer[index] < 0 || !Selected(index, mask)) return;
        GfxShape shape;
        int frame;
        if (!ResolveTile(layer[index], &shape, &frame)) return;
        DrawTile(pane, shape, frame, sx, sy, gBlock[index].mark != 0, Key(layer) ^ mask, index,
                 layer[index]);
    });
}

void DrawTileShadows(const int16_t* layer, uint32_t mask) {
    static constexpr int kDx[kZoomCount] = {0, 0, -1, -2, -2, -3};
    static constexpr int kDy[kZoomCount] = {1, 2, 4, 7, 8, 12};
    const GfxPane* pane = GroundPane();
    if (!pane) return;
    const int z = ZoomIndex();
    ForEachViewHex([&](int sx, int sy, int index) {
        if (layer[index] < 0 || int32_t(gBlock[index].flags & mask) <= 0) return;
        GfxShape shape;
        int frame;
        if (!ResolveTile(layer[index], &shape, &frame)) return;
        const int x = sx + kDx[z], y = sy + kDy[z];
        if (LogMapPicture({Key(layer) ^ mask ^ 1, uint64_t(index), uint64_t(layer[index]),
                           Key(shape.data), uint64_t(frame), MapLogPoint(x, y),
                           Key(GfxSelectedTable())},
                          FrameBox(layer[index], shape, frame, x, y)))
            return;
        GfxDrawFrameTranslated(pane, shape, frame, x, y);
    });
}

void DrawEdgeOverlays() {
    const GfxPane* pane = GroundPane();
    if (!pane) return;
    // Lower levels first, so that the slopes of higher ground lie on top:
    // the hexes with overlays are sorted into their passes in one walk.
    struct EdgeHex {
        int pass, sx, sy, index;
    };
    static std::vector<EdgeHex> hexes;
    hexes.clear();
    ForEachViewHex([&](int sx, int sy, int index) {
        const int pass = EdgePassOf(gTerId[index]);
        if (gEdge[index].count > 0 && pass >= 0 && pass < 16)
            hexes.push_back({pass, sx, sy, index});
    });
    std::stable_sort(hexes.begin(), hexes.end(),
                     [](const EdgeHex& a, const EdgeHex& b) { return a.pass < b.pass; });
    for (const EdgeHex& hex : hexes) {
        const HexEdge& edge = gEdge[hex.index];
        const int count = edge.count < 6 ? edge.count : 6;
        for (int i = 0; i < count; ++i) {
            const int v = edge.tile[i];
            if (v < 0) continue;
            GfxShape shape;
            int frame;
            if (!ResolveTile(v, &shape, &frame)) break;
            // The pass is part of the key: a hex moved to another pass is
            // drawn in another order.
            DrawTile(pane, shape, frame, hex.sx, hex.sy, gBlock[hex.index].mark != 0,
                     uint64_t(hex.pass) << 8 | uint64_t(i), hex.index, v);
        }
    }
}

void DrawHexGrid() {
    if (!gPref[kPrefHexGrid] || gZoom == 0) return;
    const GfxPane* pane = GroundPane();
    if (!pane) return;
    const uint8_t* o = HexOutline();
    // A hex whose outline lies wholly outside the drawable part (a block's
    // part, a held part of the pane) draws nothing there.
    int32_t x0, y0, x1, y1;
    if (!GfxClipRect(pane, x0, y0, x1, y1)) return;
    int left = o[0], top = o[1], right = o[0], bottom = o[1];
    for (int i = 0; i < 24; i += 2) {
        left = std::min<int>(left, o[i]);
        right = std::max<int>(right, o[i]);
        top = std::min<int>(top, o[i + 1]);
        bottom = std::max<int>(bottom, o[i + 1]);
    }
    ForEachViewHex([&](int sx, int sy, int) {
        const int px = pane->x0 + sx, py = pane->y0 + sy;
        if (px + right < x0 || px + left > x1 || py + bottom < y0 || py + top > y1) return;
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

MapLabelBox MapLabelPlace(int x, int y, const char* text) {
    // Placed as PrintCentred places the text itself (a negative point is
    // taken as the text's own corner there); a label that would run past
    // the pane's left or right edge (a unit on the map's first or last
    // column, where the view scrolls no further) slides in to stand whole.
    const int width = TextWidth(text), height = GfxFontLineHeight(gCurrentFont);
    int left = x < 0 ? -x : (2 * x - width) / 2;
    if (const GfxPane* pane = MapPane()) {
        const int paneWidth = pane->x1 - pane->x0 + 1;
        left = std::max(1, std::min(left, paneWidth - width - 1));
    }
    const int top = y < 0 ? -y : (2 * y - height) / 2;
    return {left - 1, top - 1, left + width + 1, top + height + 1};
}

void PrintMapLabel(int x, int y, const char* format, ...) {
    char text[kMapTextLength + 16];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    const GfxPane* pane = MapPane();
    if (!pane) return;
    // Its box: the ring's, and a line more each way for letters that reach
    // past the font's line.
    const MapLabelBox box = MapLabelPlace(x, y, text);
    const int line = GfxFontLineHeight(gCurrentFont);
    uint64_t inks = 0;
    for (int v = 0; v < 256; ++v)
        inks = inks * 31 + gTextColourTables[0][v];
    // Its place is its box's: the point asked for is not part of the key,
    // so a label slid in against the pane's edge in one view and not in
    // another is logged at two places.
    if (LogMapPicture({2, MapTextKey(text), inks, Key(gCurrentFont.data), gFixedPitch,
                       uint64_t(uint16_t(gTextBackground))},
                      {box.x0 - 2, box.y0 - line - 2, box.x1 + 2, box.y1 + line + 2}))
        return;
    // The ring: every pixel of the lettering, its dark edge too, in the
    // outline colour, one pixel out in each of the eight directions.
    uint8_t ring[256];
    for (int v = 0; v < 256; ++v)
        ring[v] = gTextColourTables[0][v] == 255 ? 255 : kMapLabelOutline;
    const MapLabelBox place = MapLabelPlace(x, y, text);
    const int left = place.x0 + 1, top = place.y0 + 1;
    const int cell = gFixedPitch ? GfxCharWidth(gCurrentFont, 'W') : 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx == 0 && dy == 0) continue;
            int cx = left + dx;
            for (const char* c = text; *c; ++c) {
                if (static_cast<signed char>(*c) < 32) continue;
                const int w = GfxCharWidth(gCurrentFont, *c);
                const int offset = gFixedPitch && w < cell ? (cell - w) / 2 : 0;
                GfxDrawChar(pane, cx + offset, top + dy, gCurrentFont, *c, ring);
                cx += gFixedPitch ? cell : w;
            }
        }
    // At its corner, which the place may have moved inside the pane.
    PrintCentred(int16_t(-left), int16_t(y), int16_t(-left), int16_t(y), "%s", text);
}

void DrawMapTexts() {
    if (gShowMapTexts != 1) return;
    const MapTextStyle style(gScenario.season == 2 ? kPlaceNameInkWinter : kPlaceNameInk,
                             gFontLabel);
    gTextColourTables[0][0] = kMapLabelOutline;
    ForEachViewHex([&](int sx, int sy, int index) {
        const int n = gBlock[index].mapText;
        // A byte past the 100 names (a damaged map file) names no place.
        if (n == 0 || n >= kMapTexts) return;
        const MapLogItem item(kMapTextPass, index);
        const char* name = reinterpret_cast<const char*>(gMapText) + n * kMapTextLength;
        PrintMapLabel(sx + CentreOffset(), sy + CentreOffset(), "%.63s", name);
    });
}

namespace {

// Everything the redraw draws from that no logged picture stands for: the
// view, the pane and the colour tables. The side drawn for is
// none of it: it decides which units, labels and marks are drawn, each a
// logged picture, while the ground is the same for both sides.
struct WholeViewState {
    int32_t originX = 0, originY = 0, zoom = 0, zoomScale = 0, columns = 0, rows = 0;
    const GfxPane* pane = nullptr;
    const GfxWindow* window = nullptr;
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int16_t grid = 0;
    const uint8_t* shade = nullptr;
    uint8_t shadow[256] = {}, mark[256] = {};

    bool operator==(const WholeViewState&) const = default;
};

WholeViewState ViewStateNow(const GfxPane* pane) {
    WholeViewState s;
    s.originX = gViewOriginX;
    s.originY = gViewOriginY;
    s.zoom = gZoom;
    s.zoomScale = gZoomScale;
    s.columns = gViewColumns;
    s.rows = gViewRows;
    s.pane = pane;
    s.window = pane->window;
    s.x0 = pane->x0;
    s.y0 = pane->y0;
    s.x1 = pane->x1;
    s.y1 = pane->y1;
    s.grid = gPref[kPrefHexGrid];
    s.shade = GfxShadeTable();
    std::copy_n(ShadowTable(), 256, s.shadow);
    std::copy_n(MarkTable(), 256, s.mark);
    return s;
}

// The picture the pane shows: the log and view of its last drawing, while
// nothing else has drawn on the pane since (else the window's watched
// parts tell where).
struct ShownMap {
    bool known = false;
    WholeViewState view;
    MapLog log;
    // Whether its ground came from the kept ground (and so is not in the
    // log), and the kept ground's version then.
    bool groundKept = false;
    uint64_t ground = 0;
    // Whether the picture is not among the kept views yet: it is kept when
    // another view is about to take the pane or a burst to be drawn over
    // it, not at every drawing.
    bool unkept = false;
    // With the kept view check on, the pane's pixels as drawn.
    std::vector<uint8_t> drawn;
};
ShownMap gShown;

// The pictures of the last views drawn, each with its log: a view the
// computer comes back to (shots back and forth between two places) starts
// from its picture, and only what changed since is drawn again.
struct KeptView {
    WholeViewState view;
    MapLog log;
    bool groundKept = false;
    uint64_t ground = 0;
    // The bytes of the pane's rows, cut to its window, kept in the view's
    // room (KeptRoom); 0: none.
    std::size_t size = 0;
    // The parts of the pane drawn over the picture between its drawing and
    // its keeping (window pixels, right and bottom exclusive): they are
    // drawn again when it is taken.
    std::vector<zr::ScreenBox> over;
    std::vector<uint8_t> drawn; // with the kept view check on
    uint64_t used = 0;
};
constexpr std::size_t kKeptViews = 8;
std::vector<KeptView> gKeptViews;
uint64_t gViewUses = 0;
// The kept views' pictures, a room of gKeptRoomBytes for each in one
// buffer taken in large pages (a few megabytes, which taken page by page
// cost a fault each 4 KB); made anew, the pictures dropped, when a pane
// needs larger rooms.
std::unique_ptr<LargeBuffer> gKeptRooms;
std::size_t gKeptRoomBytes = 0;

uint8_t* KeptRoom(const KeptView& k) {
    return gKeptRooms->data() + std::size_t(&k - gKeptViews.data()) * gKeptRoomBytes;
}

// The bytes of the pane's rows cut to its window; 0 when none can be drawn.
std::size_t PaneRowsBytes(const GfxPane* pane) {
    int32_t x0, y0, x1, y1;
    if (!GfxClipRect(pane, x0, y0, x1, y1)) return 0;
    return std::size_t(x1 - x0 + 1) * std::size_t(y1 - y0 + 1);
}

// Copies the pane's rows (cut to its window) to or from `pixels`, which
// hold PaneRowsBytes of them.
void CopyPaneRows(const GfxPane* pane, uint8_t* pixels, bool toPane) {
    int32_t x0, y0, x1, y1;
    if (!GfxClipRect(pane, x0, y0, x1, y1)) return;
    const std::size_t width = std::size_t(x1 - x0 + 1);
    for (int32_t y = y0; y <= y1; ++y) {
        uint8_t* row = pane->window->pixels.data() +
                       std::size_t(y) * std::size_t(pane->window->width) + std::size_t(x0);
        uint8_t* kept = pixels + std::size_t(y - y0) * width;
        if (toPane)
            std::copy_n(kept, width, row);
        else
            std::copy_n(row, width, kept);
    }
    if (toPane) GfxMarkDrawn(pane->window, x0, y0, x1, y1);
}

// The pane's rows (cut to its window) as a copy.
void CopyPaneRows(const GfxPane* pane, std::vector<uint8_t>& pixels) {
    pixels.resize(PaneRowsBytes(pane));
    CopyPaneRows(pane, pixels.data(), false);
}

// With ZR_KEPT_VIEW_CHECK set, each picture drawn is copied as it is drawn
// too, and a kept picture taken back stops the program at its first pixel
// outside the parts drawn over it that differs from its drawing.
const bool gKeptViewChecked = std::getenv("ZR_KEPT_VIEW_CHECK") != nullptr;

void CheckKeptView(const GfxPane* pane, const KeptView& kept) {
    int32_t x0, y0, x1, y1;
    if (!GfxClipRect(pane, x0, y0, x1, y1)) return;
    const std::size_t width = std::size_t(x1 - x0 + 1);
    const uint8_t* pixels = KeptRoom(kept);
    for (int32_t y = y0; y <= y1; ++y)
        for (int32_t x = x0; x <= x1; ++x) {
            const std::size_t at = std::size_t(y - y0) * width + std::size_t(x - x0);
            if (pixels[at] == kept.drawn[at] ||
                std::any_of(kept.over.begin(), kept.over.end(), [&](const zr::ScreenBox& b) {
                    return x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1;
                }))
                continue;
            std::fprintf(stderr, "kept view differs at pane pixel (%d, %d): kept %d, drawn %d\n",
                         x - pane->x0, y - pane->y0, pixels[at], kept.drawn[at]);
            std::abort();
        }
}

// Keeps the picture the pane shows among the kept views, before another
// view takes the pane, with the parts drawn over it since its drawing. A
// picture of another pane or window, or one whose window no longer watches
// what is drawn on it, is not kept: the pane may hold anything.
void KeepShownView(const GfxPane* pane) {
    if (!gShown.known || !gShown.unkept) return;
    gShown.unkept = false;
    GfxWindow* window = pane->window;
    const WholeViewState& view = gShown.view;
    if (view.pane != pane || view.window != window || view.x0 != pane->x0 || view.y0 != pane->y0 ||
        view.x1 != pane->x1 || view.y1 != pane->y1 || window->watchedTiles.empty())
        return;
    auto slot = std::find_if(gKeptViews.begin(), gKeptViews.end(),
                             [&](const KeptView& k) { return k.view == view; });
    if (slot == gKeptViews.end()) {
        if (gKeptViews.size() < kKeptViews)
            slot = gKeptViews.emplace(gKeptViews.end());
        else
            slot = std::min_element(
                gKeptViews.begin(), gKeptViews.end(),
                [](const KeptView& a, const KeptView& b) { return a.used < b.used; });
    }
    slot->view = view;
    slot->log = gShown.log;
    slot->groundKept = gShown.groundKept;
    slot->ground = gShown.ground;
    slot->used = ++gViewUses;
    const std::size_t bytes = PaneRowsBytes(pane);
    if (bytes > gKeptRoomBytes) {
        gKeptRooms = std::make_unique<LargeBuffer>(kKeptViews * bytes);
        gKeptRoomBytes = bytes;
        for (KeptView& k : gKeptViews)
            k.size = 0;
    }
    slot->size = bytes;
    if (bytes > 0) CopyPaneRows(pane, KeptRoom(*slot), false);
    // The parts drawn over stay watched: the redraw to come takes them.
    const std::vector<uint8_t> watched = window->watchedTiles;
    int32_t x0, y0, x1, y1;
    GfxClipRect(pane, x0, y0, x1, y1);
    slot->over.clear();
    for (const zr::ScreenBox& b : GfxTakeWatchedBoxes(window)) {
        const zr::ScreenBox cut{std::max(b.x0, x0), std::max(b.y0, y0), std::min(b.x1, x1 + 1),
                                std::min(b.y1, y1 + 1)};
        if (cut.x0 < cut.x1 && cut.y0 < cut.y1) slot->over.push_back(cut);
    }
    window->watchedTiles = watched;
    if (gKeptViewChecked) slot->drawn = gShown.drawn;
}

// Puts the kept picture of the view on the pane, when there is one: the
// pane then shows it, and the parts drawn over it before it was kept are
// watched as drawn over since.
bool TakeKeptView(const GfxPane* pane, const WholeViewState& view) {
    const auto slot = std::find_if(gKeptViews.begin(), gKeptViews.end(),
                                   [&](const KeptView& k) { return k.view == view; });
    if (slot == gKeptViews.end() || slot->size == 0 || slot->size != PaneRowsBytes(pane))
        return false;
    CopyPaneRows(pane, KeptRoom(*slot), true);
    if (gKeptViewChecked) CheckKeptView(pane, *slot);
    gShown.known = true;
    gShown.view = view;
    gShown.log = slot->log;
    gShown.groundKept = slot->groundKept;
    gShown.ground = slot->ground;
    GfxTakeWatchedBoxes(pane->window);
    for (const zr::ScreenBox& b : slot->over)
        GfxMarkDrawn(pane->window, b.x0, b.y0, b.x1 - 1, b.y1 - 1);
    return true;
}

// The map pixel of the pane's top-left corner in the view: a view moved by
// whole hexes moves every picture by whole column and row steps (a hex's
// odd-row shift goes with its map row, not with the view's).
int CornerX(const WholeViewState& view) {
    return view.originX * ColumnStep();
}
int CornerY(const WholeViewState& view) {
    return view.originY * RowStep();
}

// How far the pictures of view `from` move on the pane to stand where view
// `to` shows them, when the two views differ in their origins only and
// most of the pane shows the same part of the map in both; false else.
bool ScrolledApart(const WholeViewState& from, const WholeViewState& to, int* dx, int* dy) {
    WholeViewState moved = from;
    moved.originX = to.originX;
    moved.originY = to.originY;
    if (!(moved == to)) return false;
    *dx = CornerX(from) - CornerX(to);
    *dy = CornerY(from) - CornerY(to);
    const int64_t width = to.x1 - to.x0 + 1, height = to.y1 - to.y0 + 1;
    const int64_t kept =
        std::max<int64_t>(width - std::abs(*dx), 0) * std::max<int64_t>(height - std::abs(*dy), 0);
    return kept * 2 > width * height;
}

// Moves the picture on the pane by (dx, dy) pixels, as the view moves it;
// the parts of the pane nothing was moved to (pane pixels, a strip along
// a side and one along the top or bottom, apart) are added to `exposed`.
void ScrollPanePicture(const GfxPane* pane, int dx, int dy, std::vector<MapPaneBox>* exposed) {
    int32_t x0, y0, x1, y1;
    if (!GfxClipRect(pane, x0, y0, x1, y1)) return;
    const int width = x1 - x0 + 1 - std::abs(dx), height = y1 - y0 + 1 - std::abs(dy);
    uint8_t* pixels = pane->window->pixels.data();
    const std::size_t stride = std::size_t(pane->window->width);
    for (int i = 0; i < height && width > 0; ++i) {
        // Rows moved down are moved from the bottom up, and up from the top.
        const int to = dy > 0 ? y1 - i : y0 + i;
        std::memmove(pixels + std::size_t(to) * stride + std::size_t(x0 + std::max(dx, 0)),
                     pixels + std::size_t(to - dy) * stride + std::size_t(x0 + std::max(-dx, 0)),
                     std::size_t(width));
    }
    GfxMarkDrawn(pane->window, x0, y0, x1, y1);
    std::vector<MapPaneBox> strips;
    if (dx > 0) strips.push_back({x0, y0, x0 + dx - 1, y1});
    if (dx < 0) strips.push_back({x1 + dx + 1, y0, x1, y1});
    const int left = dx > 0 ? x0 + dx : x0, right = dx < 0 ? x1 + dx : x1;
    if (dy > 0) strips.push_back({left, y0, right, y0 + dy - 1});
    if (dy < 0) strips.push_back({left, y1 + dy + 1, right, y1});
    for (const MapPaneBox& b : strips) {
        const MapPaneBox cut{std::max(b.x0, x0), std::max(b.y0, y0), std::min(b.x1, x1),
                             std::min(b.y1, y1)};
        if (cut.x0 <= cut.x1 && cut.y0 <= cut.y1)
            exposed->push_back(
                {cut.x0 - pane->x0, cut.y0 - pane->y0, cut.x1 - pane->x0, cut.y1 - pane->y0});
    }
}

// Puts on the pane the picture of a view lately shown that the view
// scrolled away from, moved to where the view shows it: the picture the
// pane shows, or else the kept one that shares the most with the view.
// Adds the parts of the pane the move left to draw to `exposed` (what the
// view shows new) and to `over` (what was drawn over the picture, moved
// with it); false when no such picture is there.
bool TakeScrolledView(const GfxPane* pane, const WholeViewState& view,
                      std::vector<MapPaneBox>* over, std::vector<MapPaneBox>* exposed) {
    int dx = 0, dy = 0;
    const KeptView* best = nullptr;
    int64_t bestMove = 0;
    if (!gShown.known || !ScrolledApart(gShown.view, view, &dx, &dy)) {
        for (const KeptView& k : gKeptViews) {
            int kx, ky;
            if (!ScrolledApart(k.view, view, &kx, &ky)) continue;
            const int64_t move = int64_t(std::abs(kx)) + std::abs(ky);
            if (!best || move < bestMove) {
                best = &k;
                bestMove = move;
                dx = kx;
                dy = ky;
            }
        }
        if (!best || !TakeKeptView(pane, best->view)) return false;
    }
    // What was drawn over the picture moves with it; what was drawn beside
    // the pane (the mini-map, say) is no part of it.
    int32_t x0, y0, x1, y1;
    if (!GfxClipRect(pane, x0, y0, x1, y1)) return false;
    for (const zr::ScreenBox& b : GfxTakeWatchedBoxes(pane->window)) {
        const MapPaneBox cut{std::max(b.x0, x0), std::max(b.y0, y0), std::min(b.x1 - 1, x1),
                             std::min(b.y1 - 1, y1)};
        if (cut.x0 <= cut.x1 && cut.y0 <= cut.y1)
            over->push_back({cut.x0 - pane->x0 + dx, cut.y0 - pane->y0 + dy, cut.x1 - pane->x0 + dx,
                             cut.y1 - pane->y0 + dy});
    }
    ScrollPanePicture(pane, dx, dy, exposed);
    GfxTakeWatchedBoxes(pane->window);
    return true;
}

// The ground: the passes under the units' shadows, which depend on the
// map, the zoom and the colour tables only. The fill stands for no logged
// picture: the view's state decides it.
void DrawGroundPasses(const GfxPane* pane) {
    if (MapLogModeNow() != MapLogMode::kMeasure) GfxFill(pane, 0);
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
    // Trees and buildings cast shadows.
    GfxSelectTable(ShadowTable());
    DrawTileShadows(gField, 0x4);
    DrawTileShadows(gPaved, 0x30);
}

// What lies over the units' shadows and comes from the hexes alone: trees,
// buildings, the roads under trees, paving and the grid. The grid stands
// for no logged picture: the view's state decides it.
void DrawOverPasses(const GfxPane*) {
    DrawTileLayer(gField, kEveryHex);
    DrawTileLayer(gRoad, 0x4); // road tiles under trees: no shadow, drawn last
    DrawTileLayer(gPaved, kEveryHex);
    if (MapLogModeNow() != MapLogMode::kMeasure) DrawHexGrid();
}

GroundState GroundStateNow() {
    GroundState s;
    s.zoom = ZoomIndex();
    s.columnStep = ColumnStep();
    s.rowStep = RowStep();
    s.oddRowShift = OddRowShift();
    s.maxX = gMaxX;
    s.maxY = gMaxY;
    s.selected = GfxSelectedTable();
    if (s.selected) std::copy_n(s.selected, 256, s.selectedTable);
    s.shade = GfxShadeTable();
    if (s.shade) std::copy_n(s.shade, 256, s.shadeTable);
    std::copy_n(ShadowTable(), 256, s.shadow);
    std::copy_n(MarkTable(), 256, s.mark);
    s.grid = gPref[kPrefHexGrid] && gZoom != 0;
    return s;
}

// Draws the ground's hexes `hexes` on `target` by `passes`.
void DrawBlockHexes(const GfxPane* target, const std::vector<GroundHex>& hexes,
                    void (*passes)(const GfxPane*)) {
    const MapLogPaused paused;
    const uint8_t* selected = GfxSelectedTable();
    gGroundTarget = target;
    gGroundHexes = &hexes;
    passes(target);
    gGroundTarget = nullptr;
    gGroundHexes = nullptr;
    GfxSelectTable(selected);
}

// A block of the kept ground, drawn by the same passes as the map pane's
// ground with the table selected that the pane's drawing starts with.
void DrawGroundBlock(const GfxPane* target, const std::vector<GroundHex>& hexes) {
    DrawBlockHexes(target, hexes, DrawGroundPasses);
}

// What lies over the units' shadows of a block, drawn with the mark table
// selected, as the units' shadows leave it on the map pane.
void DrawOverBlock(const GfxPane* target, const std::vector<GroundHex>& hexes) {
    DrawBlockHexes(target, hexes, [](const GfxPane* pane) {
        GfxSelectTable(MarkTable());
        DrawOverPasses(pane);
    });
}

const void* GroundSetData(int set) {
    return set < kTerrainHandles ? LookUpSet(set).shape.data : nullptr;
}

// The kept ground holds the whole pane of this redraw, whose top-left
// corner lies on map pixel (gGroundCornerX, gGroundCornerY).
bool gGroundKept = false;
int gGroundCornerX = 0, gGroundCornerY = 0;

// Readies the kept ground of the pane's view; after it the pane's ground is
// copied rather than drawn.
void PrepareGround(const GfxPane* pane, int cornerX, int cornerY) {
    const int width = pane->x1 - pane->x0 + 1, height = pane->y1 - pane->y0 + 1;
    gGroundCornerX = cornerX;
    gGroundCornerY = cornerY;
    // What lies over the units' shadows is kept as the pixels it draws,
    // which holds while those passes never darken what lies under them
    // (their table is not the shade table).
    gGroundKept =
        gKeptGroundOn && width > 0 && height > 0 && MarkTable() != GfxShadeTable() &&
        PrepareKeptGround(GroundStateNow(), cornerX, cornerY, cornerX + width - 1,
                          cornerY + height - 1, {DrawGroundBlock, DrawOverBlock, GroundSetData});
}

// Stops the program at the first pixel of the pane's drawable part whose
// kept picture (`what`) differs from the one drawn.
void CheckKeptGround(const GfxPane* pane, const std::vector<uint8_t>& kept, int32_t x0, int32_t y0,
                     int32_t x1, int32_t y1, int cornerX, int cornerY, const char* what) {
    const std::size_t width = std::size_t(x1 - x0 + 1);
    for (int32_t y = y0; y <= y1; ++y)
        for (int32_t x = x0; x <= x1; ++x) {
            const uint8_t drawn =
                pane->window
                    ->pixels[std::size_t(y) * std::size_t(pane->window->width) + std::size_t(x)];
            const uint8_t was = kept[std::size_t(y - y0) * width + std::size_t(x - x0)];
            if (drawn == was) continue;
            std::fprintf(stderr, "%s differs at map pixel (%d, %d): kept %d, drawn %d\n", what,
                         x - pane->x0 + cornerX, y - pane->y0 + cornerY, was, drawn);
            std::abort();
        }
}

// The ground of the pane (or of its held part) with what lies over the
// units' shadows on it, from the kept ground when it is there. The kept
// ground's pictures are not logged: its versions tell what changed
// (ChangedParts).
void PutGround(const GfxPane* pane) {
    if (!gGroundKept) {
        DrawGroundPasses(pane);
        return;
    }
    int32_t x0, y0, x1, y1;
    if (MapLogModeNow() != MapLogMode::kMeasure && GfxClipRect(pane, x0, y0, x1, y1)) {
        const int cornerX = gGroundCornerX, cornerY = gGroundCornerY;
        CopyKeptGround(pane->window, x0, y0, x1, y1, cornerX - pane->x0, cornerY - pane->y0);
        if (KeptGroundChecked()) {
            std::vector<uint8_t> kept;
            CopyPaneRows(pane, kept);
            const MapLogPaused paused;
            DrawGroundPasses(pane);
            GfxSelectTable(MarkTable());
            DrawOverPasses(pane);
            CheckKeptGround(pane, kept, x0, y0, x1, y1, cornerX, cornerY, "kept ground");
        }
    }
    // The passes end with the shadow table selected.
    GfxSelectTable(ShadowTable());
}

// The units' shadows, under what lies over them. On the kept ground, which
// holds that already, they are drawn on it and what lies over them is laid
// again where they were drawn (the parts of the window they changed).
void PutUnitShadows(const GfxPane* pane, int side) {
    int32_t x0, y0, x1, y1;
    if (!gGroundKept || MapLogModeNow() == MapLogMode::kMeasure ||
        !GfxClipRect(pane, x0, y0, x1, y1)) {
        DrawUnitShadows(side); // selects the mark table again when done
        if (!gGroundKept) DrawOverPasses(pane);
        return;
    }
    // What the redraw drew so far is no part of what was drawn over the
    // shown picture: the redraw's end drops it all the same.
    GfxWindow* window = pane->window;
    if (window->watchedTiles.empty()) GfxWatchDrawnParts(window);
    std::fill(window->watchedTiles.begin(), window->watchedTiles.end(), uint8_t(0));
    DrawUnitShadows(side);
    const int mapX = gGroundCornerX - pane->x0, mapY = gGroundCornerY - pane->y0;
    for (const zr::ScreenBox& b : GfxTakeWatchedBoxes(window))
        CopyKeptOverGround(window, std::max(b.x0, x0), std::max(b.y0, y0), std::min(b.x1 - 1, x1),
                           std::min(b.y1 - 1, y1), mapX, mapY);
    if (KeptGroundChecked()) {
        std::vector<uint8_t> kept;
        CopyPaneRows(pane, kept);
        const MapLogPaused paused;
        const MapSpritePassPaused spritesPaused;
        DrawGroundPasses(pane);
        DrawUnitShadows(side);
        DrawOverPasses(pane);
        CheckKeptGround(pane, kept, x0, y0, x1, y1, gGroundCornerX, gGroundCornerY,
                        "kept ground over the units' shadows");
    }
}

// Every pass of the map, in order.
void DrawMapPasses(const GfxPane* pane, int side) {
    const MapSpritePass sprites(pane, MapLogModeNow());
    PutGround(pane);
    PutUnitShadows(pane, side);
    DrawMapObjects(side);
    DrawUnits(side);
    DrawAircraftShadows(side);
    DrawAircraft(side);
    DrawMapTexts();
    if (gShowSmoke == 1) DrawTileLayer(gSmoke, kEveryHex);
    DrawCursorHex();
}

// From now on the pane shows the picture just drawn, of this log and view.
void KeepShownMap(const WholeViewState& view) {
    gShown.known = true;
    gShown.view = view;
    gShown.log = TakeMapLog();
    gShown.groundKept = gGroundKept;
    gShown.ground = KeptGroundVersion();
    StartMapLog(MapLogMode::kOff);
    GfxWindow* window = MapPane()->window;
    if (window->watchedTiles.empty()) GfxWatchDrawnParts(window);
    GfxTakeWatchedBoxes(window);
    gShown.unkept = true;
    if (gKeptViewChecked) CopyPaneRows(MapPane(), gShown.drawn);
}

void DrawWholeMap(const GfxPane* pane, int side) {
    StartMapLog(MapLogMode::kLog);
    DrawMapPasses(pane, side);
    KeepShownMap(ViewStateNow(pane));
}

// The parts of the pane to draw again: what the map shows otherwise than
// the pane does, and what was drawn over the pane since; false when it is
// not known (the view or the tables changed) or it is most of the pane.
bool ChangedParts(const GfxPane* pane, const WholeViewState& view, int side,
                  std::vector<MapPaneBox>* parts, bool* scrolled) {
    constexpr std::size_t kMostChanges = 400, kMostParts = 6;
    constexpr int kGap = 24;
    if (pane->window->watchedTiles.empty()) return false;
    std::vector<MapPaneBox> changed, exposed, onMap;
    if ((!gShown.known || !(gShown.view == view)) && !TakeKeptView(pane, view)) {
        if (!TakeScrolledView(pane, view, &changed, &exposed)) return false;
        *scrolled = true;
    }
    // A log with the ground's pictures and one without tell nothing apart.
    if (gShown.groundKept != gGroundKept) return false;
    const int width = pane->x1 - pane->x0 + 1, height = pane->y1 - pane->y0 + 1;
    const int cornerX = CornerX(view), cornerY = CornerY(view);
    if (gGroundKept)
        KeptGroundChangesSince(gShown.ground, cornerX, cornerY, cornerX + width - 1,
                               cornerY + height - 1, &onMap);
    StartMapLog(MapLogMode::kMeasure);
    DrawMapPasses(pane, side);
    StartMapLog(MapLogMode::kOff);
    const std::vector<MapPaneBox> logged = MapLogChanges(*gShown.log, MapLogNow());
    onMap.insert(onMap.end(), logged.begin(), logged.end());
    // The ground's and the logs' boxes lie on the map; the view's corner puts
    // them on the pane.
    for (const MapPaneBox& b : onMap)
        changed.push_back({b.x0 - cornerX, b.y0 - cornerY, b.x1 - cornerX, b.y1 - cornerY});
    // Taken after the measuring: building a zoom level's terrain set while
    // looking it up may have drawn on the back buffer.
    for (const zr::ScreenBox& b : GfxTakeWatchedBoxes(pane->window))
        changed.push_back(
            {b.x0 - pane->x0, b.y0 - pane->y0, b.x1 - 1 - pane->x0, b.y1 - 1 - pane->y0});
    // What lies in a part the view shows new is drawn with it: the hexes
    // that came into view are most of the changes of a scrolled view.
    const auto inside = [&](const MapPaneBox& b, const MapPaneBox& part) {
        return std::max(b.x0, 0) >= part.x0 && std::max(b.y0, 0) >= part.y0 &&
               std::min(b.x1, width - 1) <= part.x1 && std::min(b.y1, height - 1) <= part.y1;
    };
    std::erase_if(changed, [&](const MapPaneBox& b) {
        return b.x1 < 0 || b.y1 < 0 || b.x0 >= width || b.y0 >= height || b.x0 > b.x1 ||
               b.y0 > b.y1 ||
               std::any_of(exposed.begin(), exposed.end(),
                           [&](const MapPaneBox& part) { return inside(b, part); });
    });
    if (changed.size() > kMostChanges) return false;
    // The parts shown new are drawn apart from the joined changes: joined,
    // a strip along a side and one along the top would make the whole pane.
    *parts = JoinMapBoxes(std::move(changed), kMostParts, kGap);
    parts->insert(parts->end(), exposed.begin(), exposed.end());
    int64_t area = 0;
    for (MapPaneBox& b : *parts) {
        b = {std::max(b.x0, 0), std::max(b.y0, 0), std::min(b.x1, width - 1),
             std::min(b.y1, height - 1)};
        area += int64_t(b.x1 - b.x0 + 1) * (b.y1 - b.y0 + 1);
    }
    return area * 2 < int64_t(width) * height;
}

void CheckAgainstWholeMap(const GfxPane* pane, int side) {
    ++gMapRedrawCheck.partDrawings;
    const std::vector<uint8_t> parts = pane->window->pixels;
    DrawWholeMap(pane, side);
    int32_t x0, y0, x1, y1;
    if (!GfxClipRect(pane, x0, y0, x1, y1)) return;
    for (int32_t y = y0; y <= y1; ++y)
        for (int32_t x = x0; x <= x1; ++x) {
            const std::size_t at =
                std::size_t(y) * std::size_t(pane->window->width) + std::size_t(x);
            if (parts[at] == pane->window->pixels[at]) continue;
            ++gMapRedrawCheck.pixelsOtherwise;
            if (KeptGroundChecked()) {
                std::fprintf(stderr,
                             "map drawn in parts differs at pane pixel (%d, %d): parts %d, "
                             "whole %d\n",
                             x - pane->x0, y - pane->y0, parts[at], pane->window->pixels[at]);
                std::abort();
            }
        }
}

void Redraw(int present, int side, bool changedOnly) {
    if (gDisplayDelays == 0) return;
    FinishAnimations();
    RecordEventValues(kEventMapRedraw, {gViewOriginX, gViewOriginY});
    const GfxPane* pane = MapPane();
    if (!pane) return;
    OpenRedraw();
    const WholeViewState view = ViewStateNow(pane);
    if (!(gShown.view == view)) KeepShownView(pane);
    SetMapLogCorner(CornerX(view), CornerY(view));
    PrepareGround(pane, CornerX(view), CornerY(view));
    std::vector<MapPaneBox> parts;
    bool scrolled = false;
    if (changedOnly && ChangedParts(pane, view, side, &parts, &scrolled)) {
        // The log measured stays the log of the picture drawn part by part.
        // Held through the map pane only: a terrain set built meanwhile
        // borrows the back buffer through a pane of its own.
        GfxPane* held = gPaneTable[gMapPane];
        for (const MapPaneBox& b : parts) {
            GfxHoldDrawingTo(held, pane->x0 + b.x0, pane->y0 + b.y0, pane->x0 + b.x1,
                             pane->y0 + b.y1);
            DrawMapPasses(pane, side);
            GfxReleaseDrawing(held);
        }
        KeepShownMap(view);
        ++gMapRedrawCounts.parts;
        if (scrolled) ++gMapRedrawCounts.scrolled;
        if (gMapRedrawCheck.on || KeptGroundChecked()) CheckAgainstWholeMap(pane, side);
    } else {
        DrawWholeMap(pane, side);
        ++gMapRedrawCounts.whole;
    }
    gRedraw.open = false;
    gGroundKept = false;
    if (present) RefreshDisplayFor(0);
    StartPaletteCycling();
}

} // namespace

MapRedrawCheck gMapRedrawCheck;
MapRedrawCounts gMapRedrawCounts;

void RedrawMap(int present, int side) {
    Redraw(present, side, false);
}

void RedrawChangedMap(int present, int side) {
    Redraw(present, side, true);
}

void KeepMapPicture() {
    if (const GfxPane* pane = MapPane()) KeepShownView(pane);
}

void MapTerrainChanged() {}
void MapSeasonChanged() {}
void MapSeasonSelected(int32_t) {}
