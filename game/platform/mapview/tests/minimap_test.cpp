#include "common/testsupport/tempdir.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/groundwrites.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/keptpicture.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mappick.h"
#include "platform/mapview/mapunits.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/minimap.h"
#include "platform/mapview/tests/fixturemap.h"
#include "platform/mapview/tests/golden.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/waits.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

namespace {

HexRecord& Hex(int x, int y) {
    return gBlock[x * kMapMaxY + y];
}

struct ColourCase {
    uint32_t flags;
    int height;
    int terId;
    int x, y;
    int colour;
};

// One case per colour rule, in the rules' order, and the overrides that
// matter: height after tall grass, water after height, roads last.
TEST(MiniMapColours, EveryRuleGivesItsColourAndTheLastThatHoldsWins) {
    ClearBattleState();
    gMaxX = 160;
    gMaxY = 200;
    const ColourCase cases[] = {
        {0, 0, 0, 2, 2, 18},
        {0x400, 0, 0, 2, 2, 212},
        {0x20000, 0, 0, 2, 2, 59},
        {0x2, 0, 0, 2, 2, 34},
        {0x1, 0, 0, 2, 2, 96},
        {0x1, 0, 235, 2, 2, 100},
        {0x10000, 0, 0, 2, 2, 140},
        {0x1000, 0, 0, 2, 2, 30},
        {0x800000, 0, 0, 2, 2, 178},
        {0, 9, 0, 2, 2, 18},
        {0, 10, 0, 2, 2, 19},
        {0, 20, 0, 2, 2, 21},
        {0, 30, 0, 2, 2, 22},
        {0, 40, 0, 2, 2, 24},
        {0, 50, 0, 2, 2, 30},
        {0, 60, 0, 2, 2, 29},
        {0, 70, 0, 2, 2, 69},
        {0, 80, 0, 2, 2, 68},
        {0, 90, 0, 2, 2, 35},
        {0, 100, 0, 2, 2, 34},
        {0, 110, 0, 2, 2, 36},
        {0, 120, 0, 2, 2, 37},
        {0, 130, 0, 2, 2, 38},
        {0, 140, 0, 2, 2, 147},
        {0, 150, 0, 2, 2, 150},
        {0x800000, 75, 0, 2, 2, 69},
        {0x8, 0, 0, 2, 2, 127},
        {0x8, -1, 0, 2, 2, 240},
        {0x800, -1, 0, 2, 2, 230},
        {0x800, -2, 0, 2, 2, 127},
        {0x200000, 0, 0, 2, 2, 191},
        {0x1000000, 0, 0, 2, 2, 6},
        {0, 0, 483, 2, 2, 5},
        {0, 0, 482, 2, 2, 35},
        {0, 0, 450, 2, 2, 31},
        {0, 0, 466, 2, 2, 19},
        {0x10, 0, 0, 2, 2, 4},
        {0x20, 0, 0, 2, 2, 4},
        {0x400000, 0, 0, 2, 2, 78},
        {0x400000, 0, 0, 3, 2, 18},
        {0x4000000, 0, 0, 3, 3, 31},
        {0x2000000, 0, 0, 2, 2, 8},
        {0x40000, 0, 0, 2, 2, 10},
        {0x80000, 0, 0, 2, 2, 20},
        {0x40000000, 0, 0, 2, 2, 89},
        {0x4, 0, 0, 2, 2, 210},
        {0x4, 0, 0, 2, 3, 18},
        {0x80, 0, 0, 2, 2, 3},
        {0x200, 0, 0, 2, 2, 3},
        {0x40, 0, 0, 2, 2, 146},
        {0x100, 0, 0, 2, 2, 146},
        {0x100000, 0, 0, 2, 2, 148},
        {0x8000000 | 0x4, 0, 0, 2, 2, 1},
        {0x10000000 | 0x800, -1, 0, 2, 2, 1},
    };
    for (const ColourCase& c : cases) {
        Hex(c.x, c.y).flags = c.flags;
        Hex(c.x, c.y).height = int16_t(c.height);
        gTerId[c.x * kMapMaxY + c.y] = int16_t(c.terId);
        EXPECT_EQ(MiniMapHexColour(c.x, c.y), c.colour)
            << "flags " << std::hex << c.flags << std::dec << " height " << c.height << " terrain "
            << c.terId << " at " << c.x << "," << c.y;
    }
    // Thick ice shows only in the first months of a winter.
    gTerId[2 * kMapMaxY + 2] = 431;
    Hex(2, 2).flags = 0;
    gScenario.season = 2;
    gScenario.month = 2;
    EXPECT_EQ(MiniMapHexColour(2, 2), 9);
    gScenario.month = 3;
    EXPECT_EQ(MiniMapHexColour(2, 2), 18);
    ClearBattleState();
}

// The fixture map's screen with the mini-map on.
class MiniMap : public zrtest::FixtureScreenTest {
  protected:
    void SetUp() override {
        FixtureScreenTest::SetUp();
        gMiniMapOff = 0;
    }
    void TearDown() override {
        gMiniMapOff = 1;
        gCurrentFormation = -1;
        gLeftClick = 0;
        FixtureScreenTest::TearDown();
    }
    // A pixel of the mini-map box.
    static int BoxPixel(int x, int y) { return GfxGetPixel(gPaneTable[kMiniMapPane], x, y); }
};

// The installed palette shows each terrain in its kind of colour: ground,
// grass and growth green, water blue, slopes, mud and high ground earthen.
TEST_F(MiniMap, TerrainShowsItsKindOfColourInTheInstalledPalette) {
    enum Kind { kGreen, kBlue, kEarth };
    struct KindCase {
        uint32_t flags;
        int height;
        int x, y;
        Kind kind;
    } cases[] = {
        {0, 0, 2, 2, kGreen},        {0, 10, 2, 2, kGreen},        {0, 40, 2, 2, kGreen},
        {0, 60, 2, 2, kGreen},       {0x4000000, 0, 3, 3, kGreen}, {0x400000, 0, 2, 2, kGreen},
        {0x4, 0, 2, 2, kGreen},      {0x400, 0, 2, 2, kGreen},     {0x800000, 0, 2, 2, kGreen},
        {0x1, 0, 2, 2, kGreen},      {0x8, 0, 2, 2, kBlue},        {0x8, -1, 2, 2, kBlue},
        {0x800, -1, 2, 2, kBlue},    {0x800, -2, 2, 2, kBlue},     {0x2, 0, 2, 2, kEarth},
        {0x10000, 0, 2, 2, kEarth},  {0, 70, 2, 2, kEarth},        {0, 80, 2, 2, kEarth},
        {0, 90, 2, 2, kEarth},       {0, 130, 2, 2, kEarth},       {0, 150, 2, 2, kEarth},
        {0x100000, 0, 2, 2, kEarth}, {0x40, 0, 2, 2, kEarth},
    };
    for (const KindCase& c : cases) {
        Hex(c.x, c.y).flags = c.flags;
        Hex(c.x, c.y).height = int16_t(c.height);
        gTerId[c.x * kMapMaxY + c.y] = 0;
        const int index = MiniMapHexColour(c.x, c.y);
        const zr::PaletteEntry p = gPaletteTable[index];
        const bool ok = c.kind == kGreen  ? p.g > p.r && p.g > p.b
                        : c.kind == kBlue ? p.b > p.r && p.b > p.g
                                          : p.r > p.g && p.r > p.b;
        EXPECT_TRUE(ok) << "flags " << std::hex << c.flags << std::dec << " height " << c.height
                        << ": colour " << index << " is " << int(p.r) << "," << int(p.g) << ","
                        << int(p.b);
    }
}

// Drawn again after a hex's flags, height or terrain, or the season or the
// month, changed, the box shows the hex's colour of now, not the one the
// last drawing showed.
TEST_F(MiniMap, ARedrawnBoxShowsWhatChangedSinceTheLastDrawing) {
    gMaxX = 160;
    gMaxY = 200;
    gMiniOriginX = gMiniOriginY = 0;
    gViewOriginX = gViewOriginY = 100; // the view frame out of the way
    gPref[kPrefObjectiveFlags] = 0;
    gScenario.season = 0;
    gScenario.month = 6;
    struct Step {
        const char* what;
        uint32_t flags;
        int height, terId, season, month, colour;
    } steps[] = {
        {"plain ground", 0, 0, 0, 0, 6, 18},
        {"a road laid", 0x4, 0, 0, 0, 6, 210},
        {"the road gone", 0, 0, 0, 0, 6, 18},
        {"the ground raised", 0, 150, 0, 0, 6, 150},
        {"lowered again", 0, 0, 0, 0, 6, 18},
        {"a river ford", 0x8, -1, 0, 0, 6, 240},
        {"thick ice in summer", 0, 0, 431, 0, 6, 18},
        {"thick ice in a winter's first month", 0, 0, 431, 2, 1, 9},
        {"and in its spring", 0, 0, 431, 2, 4, 18},
    };
    for (const Step& step : steps) {
        // Written as the rules write the ground: marked.
        MutableHex(2, 2).flags = step.flags;
        MutableHex(2, 2).height = int16_t(step.height);
        MarkGroundWrite(HexIndex(2, 2));
        gTerId[2 * kMapMaxY + 2] = int16_t(step.terId);
        gScenario.season = uint8_t(step.season);
        gScenario.month = uint8_t(step.month);
        DrawMiniMap(2, 0);
        EXPECT_EQ(BoxPixel(2, 2), step.colour) << step.what;
    }
}

// The box redrawn after marked writes to scattered hexes, in the box and
// out of it, with the box moved over the map between the drawings, shows
// what a drawing that works out every hex again shows.
TEST_F(MiniMap, ARedrawAfterMarkedWritesShowsWhatAWholeDrawingShows) {
    gMaxX = 160;
    gMaxY = 200;
    gViewOriginX = gViewOriginY = 150; // the view frame out of the way
    gPref[kPrefObjectiveFlags] = 0;
    gScenario.season = 0;
    gScenario.month = 6;
    const GfxPane* box = gPaneTable[kMiniMapPane];
    const int w = GfxPaneWidth(box), h = GfxPaneHeight(box);
    auto picture = [&] {
        std::vector<int> p;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                p.push_back(GfxGetPixel(box, x, y));
        return p;
    };
    auto differing = [](const std::vector<int>& a, const std::vector<int>& b) {
        int n = 0;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
            n += a[i] != b[i];
        return n;
    };
    struct Step {
        const char* what;
        int originX, originY; // the box's origin at the drawing
        int x, y;             // the hex written before it
        uint32_t flags;
        int height, terId;
    } steps[] = {
        {"a road in the box's first column", 0, 0, 0, 0, 0x4, 0, 0},
        {"a ford in its last", 0, 0, 99, 79, 0x8, -1, 0},
        {"a quarry by its terrain id", 0, 0, 50, 3, 0, 0, 483},
        {"a hill right of the box", 0, 0, 130, 40, 0, 150, 0},
        {"the box moved over the hill", 40, 10, 131, 41, 0x2, 0, 0},
        {"a field, the box moved down", 40, 100, 70, 150, 0x1, 0, 0},
        {"the road taken up out of the box", 40, 100, 0, 0, 0, 0, 0},
        {"the box back at the road", 0, 0, 1, 1, 0x400, 0, 0},
        {"the box at the far corner", 60, 120, 159, 199, 0x40, 0, 0},
    };
    // Ground of many heights, so that a hex shown in another's place shows.
    for (int x = 0; x < 160; ++x)
        for (int y = 0; y < 200; ++y)
            MutableHex(x, y).height = int16_t((x * 7 + y * 3) % 160);
    gMiniOriginX = gMiniOriginY = 0;
    DrawMiniMap(2, 0);
    for (const Step& step : steps) {
        MutableHex(step.x, step.y).flags = step.flags;
        MutableHex(step.x, step.y).height = int16_t(step.height);
        MarkGroundWrite(HexIndex(step.x, step.y));
        gTerId[HexIndex(step.x, step.y)] = int16_t(step.terId);
        gMiniOriginX = int16_t(step.originX);
        gMiniOriginY = int16_t(step.originY);
        DrawMiniMap(2, 0);
        const std::vector<int> drawn = picture();
        // Another month forgets every colour worked out: the drawing back
        // in this month works out every hex again.
        gScenario.month = uint8_t(gScenario.month + 1);
        DrawMiniMap(2, 0);
        gScenario.month = uint8_t(gScenario.month - 1);
        DrawMiniMap(2, 0);
        EXPECT_EQ(differing(drawn, picture()), 0) << step.what;
    }
}

// With the ground check on, a hex of the box written without its mark
// stops the program at the next drawing, whichever of the hex's values it
// wrote.
TEST_F(MiniMap, AnUnmarkedWriteStopsTheCheckedDrawing) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    gMaxX = 160;
    gMaxY = 200;
    struct Case {
        const char* what;
        void (*write)(int index);
    } cases[] = {
        {"flags", [](int i) { gBlock[i].flags ^= 0x4; }},
        {"height", [](int i) { gBlock[i].height = int16_t(gBlock[i].height + 40); }},
        {"terrain id", [](int i) { gTerId[i] = 483; }},
    };
    for (const Case& c : cases)
        EXPECT_DEATH(
            {
                SetGroundWritesChecked(true);
                DrawMiniMap(2, 0);
                c.write(HexIndex(40, 60));
                DrawMiniMap(2, 0);
                std::exit(0);
            },
            "ground written unmarked: mini-map colour at hex \\(40, 60\\)")
            << c.what;
}

TEST_F(MiniMap, StaysUndrawnUntilGameInitialisationTurnsItOn) {
    gMiniMapOff = 1;
    GfxFill(gPaneTable[kMiniMapPane], 77);
    gMiniOriginX = -5;
    DrawMiniMap(0, 1);
    EXPECT_EQ(BoxPixel(0, 0), 77);
    EXPECT_EQ(gMiniOriginX, -5);
}

TEST_F(MiniMap, TheOriginIsClampedToTheMap) {
    struct Case {
        int maxX, maxY, x, y, wantX, wantY;
    } cases[] = {
        {160, 200, 150, 190, 60, 120}, // the far corner of a full map
        {160, 200, -3, -4, 0, 0},
        {50, 60, 10, 10, -50, 0}, // narrower than the box: the map at the right
    };
    for (const Case& c : cases) {
        gMaxX = c.maxX;
        gMaxY = c.maxY;
        gMiniOriginX = int16_t(c.x);
        gMiniOriginY = int16_t(c.y);
        DrawMiniMap(2, 0);
        EXPECT_EQ(gMiniOriginX, c.wantX);
        EXPECT_EQ(gMiniOriginY, c.wantY);
    }
}

// A drawing that walks only the units kept as standing in the box shows
// what a drawing that walks every unit shows, after each kind of change a
// drawing reads: units moved, spotted, lost or chosen, the side, the view,
// the box, the objectives, the ground and the season. Each step is drawn
// with the kept units, then with the panels' check on, which walks every
// unit and stops on a kept list that differs.
TEST_F(MiniMap, AKeptDrawingShowsWhatAWholeDrawingShows) {
    gMaxX = 160;
    gMaxY = 200;
    gMiniOriginX = 9;
    gMiniOriginY = 10;
    gViewOriginX = gViewOriginY = 12;
    gPref[kPrefObjectiveFlags] = 1;
    gScenario.objectiveX[0] = 20;
    gScenario.objectiveY[0] = 14;
    for (int u = 0; u < gUnitCount; ++u)
        gUnit[u].formation = 5;
    gCurrentFormation = -1;
    const GfxPane* box = gPaneTable[kMiniMapPane];
    GfxWindow* window = box->window;
    if (window->drawnTiles.empty()) GfxKeepDrawnParts(window);
    auto picture = [&] {
        std::vector<int> p;
        for (int y = 0; y < GfxPaneHeight(box); ++y)
            for (int x = 0; x < GfxPaneWidth(box); ++x)
                p.push_back(GfxGetPixel(box, x, y));
        return p;
    };
    struct Step {
        const char* what;
        int side;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"the first drawing", 0, [] {}},
        {"nothing changed", 0, [] {}},
        {"no units shown", 2, [] {}},
        {"the units shown again", 0, [] {}},
        {"a unit moved in the box", 0, [] { gLoc[0].x = int16_t(gLoc[0].x + 3); }},
        {"a unit moved out of the box", 0, [] { gLoc[1].x = 150; }},
        {"a unit moved into the box", 0, [] { gLoc[1].x = 30; }},
        {"a hidden unit spotted", 0, [] { gLoc[8].hidden = 0; }},
        {"a unit lost where it stood", 0, [] { gUnit[5].status = 4; }},
        {"a unit out of use", 0, [] { gUnit[0].inUse = 0; }},
        {"a formation chosen", 0, [] { gCurrentFormation = 5; }},
        {"the other side", 1, [] {}},
        {"the view moved", 1, [] { gViewOriginX = int16_t(gViewOriginX + 2); }},
        {"the box moved", 1, [] { gMiniOriginY = int16_t(gMiniOriginY + 1); }},
        {"an objective moved", 1, [] { gScenario.objectiveX[0] = 25; }},
        {"objectives hidden", 1, [] { gPref[kPrefObjectiveFlags] = 0; }},
        {"a road laid", 1,
         [] {
             MutableHex(20, 20).flags = 0x4;
             MarkGroundWrite(HexIndex(20, 20));
         }},
        {"another season", 1, [] { gScenario.season = 2; }},
    };
    for (const Step& step : steps) {
        step.change();
        SetKeptPanelsChecked(false);
        GfxTakeDrawnBoxes(window);
        DrawMiniMap(int16_t(step.side), 0);
        const std::vector<int> kept = picture();
        const std::vector<zr::ScreenBox> keptBoxes = GfxTakeDrawnBoxes(window);
        SetKeptPanelsChecked(true);
        DrawMiniMap(int16_t(step.side), 0);
        EXPECT_EQ(kept, picture()) << step.what;
        const std::vector<zr::ScreenBox> wholeBoxes = GfxTakeDrawnBoxes(window);
        ASSERT_EQ(keptBoxes.size(), wholeBoxes.size()) << step.what;
        for (std::size_t i = 0; i < keptBoxes.size(); ++i)
            EXPECT_TRUE(keptBoxes[i].x0 == wholeBoxes[i].x0 &&
                        keptBoxes[i].y0 == wholeBoxes[i].y0 &&
                        keptBoxes[i].x1 == wholeBoxes[i].x1 && keptBoxes[i].y1 == wholeBoxes[i].y1)
                << step.what;
    }
    SetKeptPanelsChecked(false);
}

TEST_F(MiniMap, UnitsAreDrawnBySideFromTheOriginOn) {
    gMaxX = 160; // room to place the origin anywhere
    gMaxY = 200;
    gViewOriginX = gViewOriginY = 100; // the view frame out of the way
    gMiniOriginX = 9;
    gMiniOriginY = 10;
    for (int u = 0; u < gUnitCount; ++u)
        gUnit[u].formation = 5;
    gCurrentFormation = -1;
    DrawMiniMap(0, 0);
    // Units 0..2 of side 0 stand at (9, 12): the origin's column.
    EXPECT_EQ(BoxPixel(0, 2), 14);
    // Unit 5 of side 1 (17, 12): two pixels of colour 15.
    EXPECT_EQ(BoxPixel(8, 2), 15);
    EXPECT_EQ(BoxPixel(9, 2), 15);
    // Hidden unit 8 of side 1 at (19, 15) is not shown to side 0.
    EXPECT_NE(BoxPixel(10, 5), 15);
    // Side 1 sees its own hidden unit as one of its own.
    DrawMiniMap(1, 0);
    EXPECT_EQ(BoxPixel(10, 5), 14);
    // One column further right, the units at x = 9 are outside the box.
    gMiniOriginX = 10;
    DrawMiniMap(0, 0);
    EXPECT_NE(BoxPixel(-1 + 0, 2), 14);
    EXPECT_NE(BoxPixel(0, 2), 14);
    // The selected formation is drawn in four pixels of colour 10.
    gMiniOriginX = 9;
    gCurrentFormation = gUnit[0].formation;
    gUnit[1].formation = gUnit[2].formation = int16_t(gCurrentFormation + 1);
    gUnit[3].formation = gCurrentFormation;
    DrawMiniMap(0, 0);
    EXPECT_EQ(BoxPixel(6, 1), 10); // unit 3 at (15, 11)
    EXPECT_EQ(BoxPixel(7, 2), 10);
    // Side 2: terrain and frame, no unit.
    DrawMiniMap(2, 0);
    EXPECT_NE(BoxPixel(8, 2), 15);
    // In a bombardment phase on the computer's side, the other side's units.
    gBatchPhase = 1;
    gCompSide = 1;
    DrawMiniMap(1, 0);
    EXPECT_NE(BoxPixel(10, 5), 14);
    EXPECT_EQ(BoxPixel(6, 1), 10);
    gBatchPhase = 0;
}

// A unit's mark reaches into the box's last column and row and is cut
// there: four pixels for the chosen formation, one for another of the
// side's units, two across for a seen enemy; a hex further out shows
// nothing. Only the mark's pixels differ from the box drawn without it.
TEST_F(MiniMap, MarksAtTheBoxsEdgesAreCutToTheBox) {
    gMaxX = 160;
    gMaxY = 200;
    gViewOriginX = gViewOriginY = 150; // the view frame out of the box
    gMiniOriginX = gMiniOriginY = 0;
    const int w = GfxPaneWidth(gPaneTable[kMiniMapPane]);
    const int h = GfxPaneHeight(gPaneTable[kMiniMapPane]);
    for (int u = 0; u < gUnitCount; ++u)
        gLoc[u].x = -1;
    const auto box = [&] {
        std::vector<int> pixels;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                pixels.push_back(BoxPixel(x, y));
        return pixels;
    };
    DrawMiniMap(0, 0);
    const std::vector<int> ground = box();
    struct Mark {
        int x, y, colour;
    };
    const struct {
        const char* what;
        int x, y;
        bool chosen, enemy;
        std::vector<Mark> shown;
    } cases[] = {
        {"chosen, last column and row", w - 1, h - 1, true, false, {{w - 1, h - 1, 10}}},
        {"chosen, a hex inside",
         w - 2,
         h - 2,
         true,
         false,
         {{w - 2, h - 2, 10}, {w - 1, h - 2, 10}, {w - 2, h - 1, 10}, {w - 1, h - 1, 10}}},
        {"chosen, last column", w - 1, 3, true, false, {{w - 1, 3, 10}, {w - 1, 4, 10}}},
        {"chosen, last row", 3, h - 1, true, false, {{3, h - 1, 10}, {4, h - 1, 10}}},
        {"chosen, right of the box", w, 3, true, false, {}},
        {"chosen, below the box", 3, h, true, false, {}},
        {"own, last column and row", w - 1, h - 1, false, false, {{w - 1, h - 1, 14}}},
        {"own, below the box", w - 1, h, false, false, {}},
        {"enemy, last column", w - 1, 3, false, true, {{w - 1, 3, 15}}},
        {"enemy, a hex inside", w - 2, 3, false, true, {{w - 2, 3, 15}, {w - 1, 3, 15}}},
        {"enemy, right of the box", w, 3, false, true, {}},
    };
    for (const auto& c : cases) {
        const int u = c.enemy ? 5 : 0;
        gLoc[u].x = int16_t(c.x);
        gLoc[u].y = int16_t(c.y);
        gLoc[u].hidden = 0;
        gCurrentFormation = c.chosen ? gUnit[u].formation : int16_t(gUnit[u].formation + 1);
        DrawMiniMap(0, 0);
        std::vector<int> expected = ground;
        for (const Mark& m : c.shown)
            expected[std::size_t(m.y * w + m.x)] = m.colour;
        EXPECT_EQ(box(), expected) << c.what;
        gLoc[u].x = -1;
    }
}

TEST_F(MiniMap, AClickInTheBoxCentresTheViewOnItsHex) {
    gMaxX = 160;
    gMaxY = 200;
    const ScreenRect& box = gScreenRegions[kMiniMapRegion];
    struct Case {
        int px, py, originX, originY;
        uint8_t taken;
        int cursorX, cursorY;
    } cases[] = {
        {box.x0, box.y0, 40, 60, 1, 40, 60},
        {box.x0 + 10, box.y0 + 5, 40, 60, 1, 50, 65},
        {box.x1, box.y0 + 5, 40, 60, 0, 9, 12},
        {box.x0 + 5, box.y1, 40, 60, 0, 9, 12},
    };
    for (const Case& c : cases) {
        gCursorX = 9;
        gCursorY = 12;
        gMiniOriginX = int16_t(c.originX);
        gMiniOriginY = int16_t(c.originY);
        gPointerX = c.px;
        gPointerY = c.py;
        gLeftClick = 1;
        EXPECT_EQ(MiniMapClick(0, 1), c.taken);
        EXPECT_EQ(gCursorX, c.cursorX);
        EXPECT_EQ(gCursorY, c.cursorY);
        EXPECT_EQ(gLeftClick, 1); // left for the caller
        if (c.taken) {
            EXPECT_EQ(gLastPick.x, c.cursorX);
            EXPECT_EQ(gPickedUnit, -1);
        }
    }
    gLeftClick = 0;
    gPointerX = box.x0;
    gPointerY = box.y0;
    EXPECT_EQ(MiniMapClick(0, 1), 0);
}

TEST_F(MiniMap, ClickingLeftOfANarrowMapKeepsTheCursorOnTheMap) {
    // The fixture map is 50 columns: the box shows it at its right.
    DrawMiniMap(0, 0);
    ASSERT_EQ(gMiniOriginX, -50);
    const ScreenRect& box = gScreenRegions[kMiniMapRegion];
    gPointerX = box.x0 + 10;
    gPointerY = box.y0 + 4;
    gLeftClick = 1;
    EXPECT_EQ(MiniMapClick(0, 1), 1);
    EXPECT_EQ(gCursorX, 0);
    EXPECT_EQ(gCursorY, 4);
    EXPECT_GE(gViewOriginX, 0);
}

TEST_F(MiniMap, TheMiniMapBesideTheMapMatchesItsGoldenPicture) {
    gPref[kPrefObjectiveFlags] = 1;
    gScenario.objectiveX[0] = 20;
    gScenario.objectiveY[0] = 13;
    for (int u = 0; u < gUnitCount; ++u)
        gUnit[u].formation = int16_t(u < 3 ? 0 : 1); // the stack at the crossing selected
    gCurrentFormation = 0;
    CentreMapOn(18, 14, 1, 0);
    zrtest::ExpectGolden(zrtest::BackBufferPicture(0, 0, 640, 480), "minimap_beside_map.png");
}

} // namespace
