#include "platform/mapview/minimap.h"

#include "data/battlestate.h"
#include "data/formation.h"
#include "data/groundwrites.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"
#include "platform/framebuffer.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/keptpicture.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mappick.h"
#include "platform/mapview/mapunits.h"
#include "platform/mapview/mapview.h"
#include "platform/screenlayout.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

uint8_t gMiniMapOff = 1;
uint8_t gMiniMapDirty = 0;

namespace {

struct ColourRule {
    uint32_t flags;    // any of these set (0: no flag test)
    int16_t minHeight; // the height above this (-32768: no height test)
    uint8_t colour;
    uint8_t evenOnly; // x and y both even
};

// Rules 1..3 and 5..22 of the colour: terrain kinds, then height bands;
// the last rule that holds wins.
constexpr ColourRule kFirstRules[] = {
    {0x400, -32768, 212, 0}, {0x20000, -32768, 59, 0}, {0x2, -32768, 34, 0}};
constexpr ColourRule kEarlyRules[] = {
    {0x10000, -32768, 140, 0},
    {0x1000, -32768, 30, 0},
    {0x800000, -32768, 178, 0},
    {0, 9, 19, 0},
    {0, 19, 21, 0},
    {0, 29, 22, 0},
    {0, 39, 24, 0},
    {0, 49, 30, 0},
    {0, 59, 29, 0},
    {0, 69, 69, 0},
    {0, 79, 68, 0},
    {0, 89, 35, 0},
    {0, 99, 34, 0},
    {0, 109, 36, 0},
    {0, 119, 37, 0},
    {0, 129, 38, 0},
    {0, 139, 147, 0},
    {0, 149, 150, 0},
};

// Rules 33..44: buildings, ground covers, roads, trenches and railways.
constexpr ColourRule kLateRules[] = {
    {0x30, -32768, 4, 0},        {0x400000, -32768, 78, 1},  {0x4000000, -32768, 31, 0},
    {0x2000000, -32768, 8, 1},   {0x40000, -32768, 10, 1},   {0x80000, -32768, 20, 1},
    {0x40000000, -32768, 89, 0}, {0x4, -32768, 210, 1},      {0x280, -32768, 3, 0},
    {0x140, -32768, 146, 0},     {0x100000, -32768, 148, 0}, {0x18000000, -32768, 1, 0},
};

// The colour of the last rule that holds, else `colour`: the rules are read
// from the last, and the first that holds ends the reading.
int ApplyRules(const ColourRule* rules, int n, int colour, uint32_t f, int h, bool even) {
    for (int i = n - 1; i >= 0; --i) {
        const ColourRule& r = rules[i];
        if (r.flags && !(f & r.flags)) continue;
        if (r.minHeight != -32768 && !(h > r.minHeight)) continue;
        if (r.evenOnly && !even) continue;
        return r.colour;
    }
    return colour;
}

[[noreturn]] void KeptMiniMapDiffers(const char* what, int x, int y) {
    std::fprintf(stderr, "kept mini-map differs from its drawing: %s at (%d, %d)\n", what, x, y);
    std::abort();
}

// The box's pixels in its window, cut as drawing through the box is: the
// marks of a thousand units a drawing are set straight into them.
class BoxPixels {
  public:
    explicit BoxPixels(const GfxPane* box) {
        if (!GfxClipRect(box, x0_, y0_, x1_, y1_)) return;
        GfxMarkDrawn(box->window, x0_, y0_, x1_, y1_);
        pixels_ = box->window->pixels.data();
        width_ = box->window->width;
        originX_ = box->x0;
        originY_ = box->y0;
    }
    void Set(int x, int y, int colour) const {
        const int64_t wx = int64_t(originX_) + x, wy = int64_t(originY_) + y;
        if (!pixels_ || wx < x0_ || wx > x1_ || wy < y0_ || wy > y1_) return;
        pixels_[wy * width_ + wx] = uint8_t(colour);
    }
    void Quad(int x, int y, int colour) const {
        Set(x, y, colour);
        Set(x + 1, y, colour);
        Set(x + 1, y + 1, colour);
        Set(x, y + 1, colour);
    }

  private:
    uint8_t* pixels_ = nullptr;
    int32_t width_ = 0, originX_ = 0, originY_ = 0;
    int32_t x0_ = 0, y0_ = 0, x1_ = -1, y1_ = -1;
};

void ClampMiniOrigin() {
    if (gMiniOriginY > gMaxY - kMiniBoxHeight) gMiniOriginY = int16_t(gMaxY - kMiniBoxHeight);
    if (gMiniOriginY < 0) gMiniOriginY = 0;
    if (gMiniOriginX < 0) gMiniOriginX = 0;
    if (gMiniOriginX > gMaxX - kMiniBoxWidth) gMiniOriginX = int16_t(gMaxX - kMiniBoxWidth);
}

// The units whose place lies in the box, in slot order, with the places of
// all the units they were found from: while no unit's place record changed
// and the box stands where it stood, the units that may mark it are the
// same. With the panels' check on, every use is compared with a fresh walk
// over every slot.
struct UnitsInBox {
    std::vector<uint8_t> places; // gLoc of slots 0 .. count - 1, as bytes
    std::vector<int16_t> slots;
    int count = -1, mx = 0, my = 0, width = 0, height = 0;
};

UnitsInBox gInBox;

// The slots whose place lies in the box, every slot looked at.
void WalkUnitsInBox(int count, int mx, int my, int width, int height, std::vector<int16_t>& slots) {
    slots.clear();
    for (int u = 0; u < count; ++u) {
        const ObjectLocation& l = gLoc[u];
        if (l.x == -1 || l.x < mx || l.y < my || l.x - mx >= width || l.y - my >= height) continue;
        slots.push_back(int16_t(u));
    }
}

const std::vector<int16_t>& SlotsInBox(int mx, int my, int width, int height) {
    UnitsInBox& k = gInBox;
    const int count = std::clamp(int(gUnitCount), 0, kMaxUnits);
    const auto* places = reinterpret_cast<const uint8_t*>(gLoc);
    const std::size_t bytes = std::size_t(count) * sizeof(ObjectLocation);
    const bool kept = k.count == count && k.mx == mx && k.my == my && k.width == width &&
                      k.height == height &&
                      // With no units the kept copy is empty (its data may be
                      // null, which memcmp must not be given even for 0 bytes).
                      (bytes == 0 || std::memcmp(k.places.data(), places, bytes) == 0);
    if (kept && KeptPanelsChecked()) {
        std::vector<int16_t> fresh;
        WalkUnitsInBox(count, mx, my, width, height, fresh);
        if (fresh != k.slots) KeptMiniMapDiffers("the units in the box", mx, my);
    }
    if (kept) return k.slots;
    k.places.assign(places, places + bytes);
    k.count = count;
    k.mx = mx;
    k.my = my;
    k.width = width;
    k.height = height;
    WalkUnitsInBox(count, mx, my, width, height, k.slots);
    return k.slots;
}

// The side whose units show as its own: in a bombardment phase on the
// computer's side, the other side.
int SideShown(int side) {
    return gBatchPhase == 1 && side == int(gCompSide) ? (side == 0 ? 1 : 0) : side;
}

// A unit's mark covers its hex and the one right of it (and below it, for
// the current formation's units): one whose hex lies further right or
// lower than the box's last column or row draws nothing.
void DrawMiniUnits(int shown, const BoxPixels& box, int mx, int my,
                   const std::vector<int16_t>& slots) {
    for (const int16_t u : slots) {
        const ObjectLocation& l = gLoc[u];
        const int px = l.x - mx, py = l.y - my;
        const UnitRecord& unit = gUnit[u];
        if (!unit.inUse || unit.status > 3) continue;
        const bool own = l.side == shown;
        if (!own && l.hidden != 0) continue;
        if (own && uint16_t(unit.formation) == uint16_t(gCurrentFormation))
            box.Quad(px, py, 10);
        else if (own)
            box.Set(px, py, 14);
        else {
            box.Set(px, py, 15);
            box.Set(px + 1, py, 15);
        }
    }
}

// The colour each hex showed at the last drawing, with what it was worked
// out from: a hex whose flags, height and terrain are the same shows the
// same colour in the same season and month, so only the hexes that changed
// take the rules again.
struct ShownColours {
    uint32_t flags[kMapHexes];
    int16_t height[kMapHexes];
    int16_t terId[kMapHexes];
    int16_t colour[kMapHexes]; // -1: not worked out
    int season = -1, month = -1;
};

ShownColours gShown;

// When each column's colours were last worked out, on the ground's clock
// (0: not since they were forgotten): a column whose ground was not marked
// as written since (groundwrites.h) shows the same colours, so a drawing
// looks again only at the marked columns, wherever the box stands.
uint32_t gColumnLooked[kMapMaxX];
// The colours worked out, row by row as the box is drawn.
uint8_t gRowColours[kMapMaxY][kMapMaxX];

// Forgets every colour worked out when the season or month changed.
void ForgetColoursOfAnotherSeason() {
    ShownColours& s = gShown;
    if (s.season == gScenario.season && s.month == gScenario.month) return;
    std::fill(std::begin(s.colour), std::end(s.colour), int16_t(-1));
    std::fill(std::begin(gColumnLooked), std::end(gColumnLooked), 0u);
    s.season = gScenario.season;
    s.month = gScenario.month;
}

// Whether the hex still has what its shown colour was worked out from.
bool ShownColourHolds(const ShownColours& s, int at) {
    const HexRecord& hex = gBlock[at];
    return s.colour[at] >= 0 && s.flags[at] == hex.flags && s.height[at] == hex.height &&
           s.terId[at] == gTerId[at];
}

int ShownHexColour(int x, int y) {
    ShownColours& s = gShown;
    const int at = HexIndex(x, y);
    if (ShownColourHolds(s, at)) return s.colour[at];
    const HexRecord& hex = gBlock[at];
    s.flags[at] = hex.flags;
    s.height[at] = hex.height;
    s.terId[at] = gTerId[at];
    s.colour[at] = int16_t(MiniMapHexColour(x, y));
    return s.colour[at];
}

// Works out the colours of the columns x0..x1-1 whose ground was marked
// since they were last worked out; with the ground check on, the other
// columns' hexes y0..y1-1 are compared and a change stops the program.
void ColourColumns(int x0, int x1, int y0, int y1) {
    const bool checked = GroundWritesChecked();
    for (int x = x0; x < x1; ++x) {
        if (GroundMarkedAt(x) > gColumnLooked[x]) {
            gColumnLooked[x] = GroundClockNow();
            for (int y = 0; y < kMapMaxY; ++y)
                gRowColours[y][x] = uint8_t(ShownHexColour(x, y));
        } else if (checked) {
            for (int y = y0; y < y1; ++y)
                if (!ShownColourHolds(gShown, HexIndex(x, y)))
                    UnmarkedGroundWrite("mini-map colour", HexIndex(x, y));
        }
    }
}

// The hexes' colours x0..x1-1 by y0..y1-1 set straight into the box, whose
// top left shows hex (mx, my), cut to the box: the tiles marked are those
// of the rows set.
void SetBoxColours(const GfxPane* box, int mx, int my, int x0, int y0, int x1, int y1) {
    int32_t cx0, cy0, cx1, cy1;
    if (x0 >= x1 || y0 >= y1 || !GfxClipRect(box, cx0, cy0, cx1, cy1)) return;
    // The window points of the hexes' colours, cut.
    const int32_t left = std::max(cx0, box->x0 + x0 - mx);
    const int32_t right = std::min(cx1, box->x0 + x1 - 1 - mx);
    const int32_t top = std::max(cy0, box->y0 + y0 - my);
    const int32_t bottom = std::min(cy1, box->y0 + y1 - 1 - my);
    if (left > right || top > bottom) return;
    GfxWindow* window = box->window;
    GfxMarkDrawn(window, left, top, right, bottom);
    for (int32_t wy = top; wy <= bottom; ++wy)
        std::memcpy(&window->pixels[std::size_t(wy) * std::size_t(window->width) + left],
                    &gRowColours[wy - box->y0 + my][left - box->x0 + mx],
                    std::size_t(right - left + 1));
}

} // namespace

int MiniMapHexColour(int x, int y) {
    if (!IsHexInTables(x, y)) return 0;
    const HexRecord& hex = HexAt(x, y);
    const uint32_t f = hex.flags;
    const int h = hex.height;
    const int t = gTerId[x * kMapMaxY + y];
    const bool even = x % 2 == 0 && y % 2 == 0;
    // A late rule that holds decides the colour whatever came before it.
    constexpr int kNoColour = -1;
    const int late = ApplyRules(kLateRules, int(std::size(kLateRules)), kNoColour, f, h, even);
    if (late != kNoColour) return late;
    int c = ApplyRules(kFirstRules, int(std::size(kFirstRules)), 18, f, h, even);
    if (f & 0x1) c = t >= 230 && t <= 245 ? 100 : 96; // fields; rice paddies
    c = ApplyRules(kEarlyRules, int(std::size(kEarlyRules)), c, f, h, even);
    if (f & 0x808) c = 127;
    if ((f & 0x8) && h == -1) c = 240;
    if ((f & 0x800) && h == -1) c = 230;
    if (gScenario.season == 2 && gScenario.month < 3 && t == 431) c = 9;
    if (f & 0x200000) c = 191;
    if (f & 0x1000000) c = 6;
    if (t == 483) c = 5;
    if (t == 482) c = 35;
    if (t == 450) c = 31;
    if (t == 466) c = 19;
    return c;
}

void DrawMiniMap(int16_t side, uint8_t present) {
    if (gMiniMapOff != 0) return;
    ClampMiniOrigin();
    gMiniMapDirty = 0;
    const GfxPane* box = gPaneTable[kMiniMapPane];
    if (!gMiniMapWindow || !gMiniMapPane || !box) return;
    const int mx = gMiniOriginX, my = gMiniOriginY;
    const int boxWidth = GfxPaneWidth(box), boxHeight = GfxPaneHeight(box);
    // Only the hexes the box shows are coloured: a large map has four times
    // as many.
    const int x1 = std::min({int(gMaxX), kMapMaxX, mx + boxWidth});
    const int y1 = std::min({int(gMaxY), kMapMaxY, my + boxHeight});
    const int x0 = std::max(0, mx), y0 = std::max(0, my);
    // Where the map fills the box the hexes cover it; elsewhere what they
    // leave stays black.
    const bool filled = x0 == mx && y0 == my && x1 == mx + boxWidth && y1 == my + boxHeight;
    if (!filled) GfxFill(box, 0);
    ForgetColoursOfAnotherSeason();
    // Worked out down the columns, as the map's tables lie, and set a row
    // at a time.
    if (x0 < x1 && y0 < y1) ColourColumns(x0, x1, y0, y1);
    SetBoxColours(box, mx, my, x0, y0, x1, y1);
    if (gPref[kPrefObjectiveFlags] == 1) {
        const BoxPixels pixels(box);
        for (int i = 0; i < kObjectiveCount; ++i)
            pixels.Quad(gScenario.objectiveX[i] - mx, gScenario.objectiveY[i] - my, 13);
    }
    const int vx = gViewOriginX - mx, vy = gViewOriginY - my;
    const int w = gViewColumns, h = gViewRows;
    GfxLine(box, vx, vy, vx, vy + h, 15);
    GfxLine(box, vx, vy, vx + w, vy, 15);
    GfxLine(box, vx + w, vy + h, vx + w, vy, 15);
    GfxLine(box, vx, vy + h, vx + w, vy + h, 15);
    if (side < 2)
        DrawMiniUnits(SideShown(side), BoxPixels(box), mx, my,
                      SlotsInBox(mx, my, boxWidth, boxHeight));
    if (present) RefreshDisplayFor(kMiniMapPane);
}

void MarkMiniMapDirty() {
    gMiniMapDirty = 1;
}

uint8_t MiniMapClick(int16_t side, uint8_t setCursor) {
    const ScreenRect& r = gScreenRegions[kMiniMapRegion];
    if (!gLeftClick || gMapBusy || gPointerX < r.x0 || gPointerX >= r.x1 || gPointerY < r.y0 ||
        gPointerY >= r.y1)
        return 0;
    const int x = gPointerX - r.x0 + gMiniOriginX;
    const int y = gPointerY - r.y0 + gMiniOriginY;
    PlayInterfaceClick();
    if (setCursor) {
        // Left of a narrow map, or below a low one, the box shows no hexes:
        // the cursor stays on a hex of the map.
        gCursorX = static_cast<int16_t>(std::clamp(x, 0, std::max(0, int(gMaxX) - 1)));
        gCursorY = static_cast<int16_t>(std::clamp(y, 0, std::max(0, int(gMaxY) - 1)));
        gLastPick = {gCursorX, gCursorY, -1};
        gPickedUnit = -1;
    }
    CentreMapOn(x, y, 0, side);
    return 1;
}

void MiniMapIdle() {}

void DrawMiniMapForView(int side, int present) {
    DrawMiniMap(static_cast<int16_t>(side), static_cast<uint8_t>(present));
}
