// The edit screen's map work on the scripted back end: the selection zone
// with copy, cut and paste, ZAP and damage removal, the tool buttons and
// clicks, and the prompts of the keyboard commands.
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/gamefilekinds.h"
#include "data/maprecords.h"
#include "data/rules/gameload.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "mapeditor/editor/editcommands.h"
#include "mapeditor/editor/selectionzone.h"
#include "mapeditor/editor/undoring.h"
#include "mapgen/rules/buildings.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/streamline.h"
#include "mapgen/rules/streams.h"
#include "mapgen/rules/terraintools.h"
#include "mapgen/screens/mapedittools.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapview/mapcursor.h"
#include "platform/random.h"
#include "platform/toolkit/tests/screenfixture.h"
#include "platform/toolkit/waits.h"

namespace {

// Each test calls Open first, which starts the scripted back end and brings the shared globals to
// a known state; the helpers then fill hexes, mark a zone through the cursor and place objects.
class EditMap : public zrtest::ScreenFixture {
  protected:
    // The script holds the input the test's prompts will read. The fixed seed makes random choices
    // repeat, and a test may call this again to start its next case.
    void Open(const std::string& script = "", int width = 60, int height = 60) {
        Start(script);
        ClearBattleState();
        SetRandomSeed(5);
        gMaxX = width;
        gMaxY = height;
        gScenario.season = 1;
        gScenario.month = 6;
        gBaseGroundType = 1;
        gEditorMode = 1;
        ClearMap();
        // -1 is off the map, so only the objects a test puts down stand on it.
        for (int i = 0; i < kMaxObjects; ++i)
            gLoc[i].x = gLoc[i].y = -1;
        ResetUndoRing();
        ResetSelectionZone();
        ClearPasteBuffer();
    }
    // A distinct terrain id in every hex of the block, to follow it.
    static void Paint(int x0, int y0, int x1, int y1) {
        // Hex (10, 11) gets 1000 + 100 + 11 = 1111. Ids stay distinct only in blocks of at most
        // ten rows, since one column adds as much as ten rows.
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                gTerId[HexIndex(x, y)] = int16_t(1000 + x * 10 + y);
    }
    // Marks the zone as a user would, the anchor before the corner, and leaves the cursor at the
    // second hex.
    static void Zone(int x0, int y0, int x1, int y1) {
        gCursorX = int16_t(x0);
        gCursorY = int16_t(y0);
        SetSelectionAnchor();
        gCursorX = int16_t(x1);
        gCursorY = int16_t(y1);
        SetSelectionCorner();
    }
    static void PutObject(int entry, int x, int y) {
        gLoc[entry].x = int16_t(x);
        gLoc[entry].y = int16_t(y);
    }
};

// The copied block begins on odd row 11 and the target row 20 is even, so the paste moves to rows
// 21..25 in columns 40..43. Hex (40, 21) then holds 1111 from (10, 11).
TEST_F(EditMap, OddZoneIsPastedOnAnOddRowAndFillsItsColumnsAndRows) {
    Open();
    Paint(10, 11, 13, 15);
    Zone(10, 11, 13, 15);
    ASSERT_TRUE(CopySelectionToPasteBuffer(false));
    EXPECT_EQ(PasteBufferWidth(), 4);
    EXPECT_EQ(PasteBufferHeight(), 5);
    const int16_t before = gTerId[HexIndex(40, 20)];
    const int16_t right = gTerId[HexIndex(44, 23)];
    PasteAtHex(40, 20);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(gTerId[HexIndex(40 + c, 21 + r)], 1000 + (10 + c) * 10 + 11 + r)
                << c << "," << r;
    EXPECT_EQ(gTerId[HexIndex(40, 20)], before) << "the row above the moved target";
    EXPECT_EQ(gTerId[HexIndex(44, 23)], right);
    const std::string log = Log();
    EXPECT_NE(log.find("Y hex was ODD - can only paste to an ODD Y hex"), std::string::npos);
    EXPECT_NE(log.find("Y hex was out of synch - Target Y incremented"), std::string::npos);
}

// The block is five columns wide, so a paste at column 46 would reach 50, while the map ends at
// 49. The tables are larger than this map, so the hexes beyond its edge can still be read and
// compared.
TEST_F(EditMap, PasteIsClippedAtTheRightAndBottomEdges) {
    Open("", 50, 40);
    Paint(10, 10, 14, 13);
    Zone(10, 10, 14, 13);
    ASSERT_TRUE(CopySelectionToPasteBuffer(false));
    const int16_t beyondX = gTerId[HexIndex(50, 37)];
    const int16_t beyondY = gTerId[HexIndex(46, 40)];
    PasteAtHex(46, 36);
    EXPECT_EQ(gTerId[HexIndex(48, 37)], 1000 + 12 * 10 + 11);
    EXPECT_EQ(gTerId[HexIndex(50, 37)], beyondX) << "the column past the right edge";
    EXPECT_EQ(gTerId[HexIndex(46, 40)], beyondY) << "the row past the bottom edge";
}

TEST_F(EditMap, OneHexZoneStaysIncompleteAndCopiesNothing) {
    Open();
    Zone(12, 12, 12, 12);
    // The unary plus turns a byte into an int, so that a failure prints a number and not a
    // character.
    EXPECT_EQ(+gSelectionZone.complete, 0);
    EXPECT_FALSE(CopySelectionToPasteBuffer(false));
    PasteAtHex(20, 20); // an empty buffer pastes nothing
    EXPECT_EQ(PasteBufferWidth(), -1);
}

TEST_F(EditMap, CutLeavesBaseGroundWithoutOverlaysOrDamage) {
    Open();
    for (int x = 5; x <= 8; ++x)
        for (int y = 5; y <= 8; ++y) {
            const int i = HexIndex(x, y);
            // All five layers and two flags get a value, so that a layer the cut missed would
            // show.
            gRoad[i] = gRiver[i] = gField[i] = gPaved[i] = gSmoke[i] = 250;
            gBlock[i].flags = kHexCrater | kHexTrees;
        }
    PutObject(5000, 6, 6);
    Zone(5, 5, 8, 8);
    ASSERT_TRUE(CopySelectionToPasteBuffer(true));
    for (int x = 5; x <= 8; ++x)
        for (int y = 5; y <= 8; ++y) {
            const int i = HexIndex(x, y);
            // An empty layer holds -1, so five empty ones add up to -5.
            EXPECT_EQ(gRoad[i] + gRiver[i] + gField[i] + gPaved[i] + gSmoke[i], -5);
            EXPECT_EQ(gTerId[i], gBaseGroundType);
            EXPECT_EQ(+gBlock[i].flags, 0u);
        }
    EXPECT_EQ(+gLoc[5000].x, -1);
}

TEST_F(EditMap, ZapLeavesLowBareGroundAndKeepsTheUnits) {
    Open();
    for (int x = 20; x <= 25; ++x)
        for (int y = 20; y <= 25; ++y) {
            gBlock[HexIndex(x, y)].height = 30;
            gBlock[HexIndex(x, y)].flags = kHexWoodenBuilding;
        }
    PutObject(7, 21, 21);    // a unit
    PutObject(1100, 21, 22); // a unit's effect
    PutObject(1201, 22, 22); // the first object ZAP takes off
    PutObject(31999, 25, 25);
    PutObject(2000, 26, 26); // outside the zone
    // Anchor at the lower right, corner at the upper left: the zone must cover the same hexes
    // whichever corner is set first.
    Zone(25, 25, 20, 20);
    ZapSelection();
    for (int x = 20; x <= 25; ++x)
        for (int y = 20; y <= 25; ++y) {
            const HexRecord& h = HexAt(x, y);
            EXPECT_GE(+h.height, 0);
            EXPECT_LE(+h.height, 2);
            EXPECT_EQ(+h.flags, 0u);
        }
    EXPECT_EQ(+gLoc[7].x, 21);
    EXPECT_EQ(+gLoc[1100].x, 21);
    EXPECT_EQ(+gLoc[1201].x, -1);
    EXPECT_EQ(+gLoc[31999].x, -1);
    EXPECT_EQ(+gLoc[2000].x, 26);
}

TEST_F(EditMap, DamageRemovalReachesEveryRowOfTheLargestMap) {
    Open("", kMapMaxX, kMapMaxY);
    // The trees flag beside the damage shows that only damage flags are taken off.
    gBlock[HexIndex(10, 180)].flags = kHexCrater | kHexTrees;
    gBlock[HexIndex(150, 199)].flags = kHexRough | kHexTrees;
    gSmoke[HexIndex(150, 199)] = 77;
    PutObject(1300, 150, 199);
    gLoc[1300].sprite[0] = 1450; // a rough-ground object
    PutObject(7, 150, 199);      // units stay
    RemoveAllDamage();
    EXPECT_EQ(+HexAt(10, 180).flags, uint32_t(kHexTrees));
    EXPECT_EQ(+HexAt(150, 199).flags, uint32_t(kHexTrees));
    EXPECT_EQ(gSmoke[HexIndex(150, 199)], -1);
    EXPECT_EQ(+gLoc[1300].x, -1);
    // Entry 7 lies below 1000, where the objects this removal takes off begin.
    EXPECT_EQ(+gLoc[7].x, 150);
    // Its messages stand at (2, 2) of the message pane.
    const std::string log = Log();
    for (const char* line : {"text 3 2 2 Checking hex 149,000",
                             "text 3 2 2 Checking for surplus "
                             "trenches 30000 of 31000",
                             "text 3 2 2 Task completed!"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
}

TEST_F(EditMap, ToolButtonsSelectTheirToolCodes) {
    Open();
    const struct {
        // Buttons may share a tool, as 70, 71 and 72 do with 11, and several codes differ from the
        // button's id, such as tool 16 for button 75.
        int16_t id, tool;
    } cases[] = {{7, 7},    {8, 8},    {70, 11},  {71, 11},  {72, 11},  {13, 13},  {22, 22},
                 {74, 74},  {75, 16},  {30, 30},  {37, 37},  {101, 21}, {102, 23}, {103, 24},
                 {301, 48}, {307, 54}, {308, 55}, {309, 56}, {310, 59}, {311, 61}, {85, 85}};
    for (const auto& c : cases) {
        EditTools t;
        ASSERT_TRUE(SelectToolForId(t, c.id)) << c.id;
        EXPECT_EQ(+t.tool, +c.tool) << c.id;
    }
    EditTools t;
    // An unknown id returns false and leaves the tool as a new EditTools has it.
    EXPECT_FALSE(SelectToolForId(t, 333));
    EXPECT_EQ(+t.tool, kNoTool);
}

TEST_F(EditMap, CyclingButtonsComeRoundInTheirOrder) {
    Open();
    EditTools t;
    // Button 38 selects tool 37 and moves its hill level on; the header name follows the level
    // that the eleventh press reaches.
    for (int i = 0; i < 11; ++i)
        SelectToolForId(t, 38);
    EXPECT_EQ(+t.topHillLevel, 5);
    EXPECT_EQ(+t.tool, 37);
    EXPECT_STREQ(ToolHeaderName(t.tool), "Level 5 Hill");
    // From kind 0 the presses give 32, 33 and 34, and the fourth comes round to 31.
    gSpecialBuildingKind = 0;
    std::vector<int> specials;
    for (int i = 0; i < 4; ++i) {
        SelectToolForId(t, 31);
        specials.push_back(t.tool);
    }
    EXPECT_EQ(specials, (std::vector<int>{32, 33, 34, 31}));
    gBuildingPlacerMode = 1;
    SelectToolForId(t, 17);
    EXPECT_EQ(gBuildingPlacerMode, 2);
    SelectToolForId(t, 17);
    EXPECT_EQ(gBuildingPlacerMode, 1);
}

TEST_F(EditMap, RightClickPaintsSevenHexesExceptWithALineTool) {
    Open();
    gCursorX = 20;
    gCursorY = 20;
    EditTools t;
    // The tools call this hook before they change the map, so the push position counts the changes
    // made.
    t.beforeChange = PushUndoSnapshot;
    t.tool = 13; // trees
    ApplyToolAroundCursor(t);
    int planted = 0;
    for (int x = 15; x <= 25; ++x)
        for (int y = 15; y <= 25; ++y)
            planted += (HexAt(x, y).flags & kHexTrees) != 0;
    // The cursor hex and its six neighbours; the 11 by 11 area searched leaves room to notice
    // trees planted too far out.
    EXPECT_EQ(planted, 7);
    t.tool = kToolRailway;
    gCursorX = 40;
    ApplyToolAroundCursor(t);
    EXPECT_EQ(+HexAt(40, 20).flags & uint32_t(kHexRailway), 0u);
    // The trees moved the position from 0 to 1; a push for the railway would have made it 2.
    EXPECT_EQ(UndoPushPosition(), 1) << "only the trees pushed an undo copy";
}

TEST_F(EditMap, StreamToolLaysOneHexOrALineAndStartsAgainAtTheThirdClick) {
    Open();
    EditTools t;
    SelectToolForId(t, 16);
    gCursorX = 10;
    gCursorY = 10;
    // The first click only marks the start; a second on the same hex lays a stream of one hex and
    // takes the mark off.
    ApplyToolAtCursor(t);
    EXPECT_EQ(HexAt(10, 10).mark, 1);
    ApplyToolAtCursor(t);
    EXPECT_NE(HexAt(10, 10).flags & kHexStream, 0u);
    EXPECT_EQ(HexAt(10, 10).mark, 0);
    gCursorX = 20;
    ApplyToolAtCursor(t); // start
    gCursorX = 30;
    ApplyToolAtCursor(t); // end
    // Column 25 lies midway between 20 and 30, so finding a stream there shows that the line
    // between the clicks was laid.
    EXPECT_NE(HexAt(25, 10).flags & kHexStream, 0u);
    EXPECT_EQ(+t.startX, 30);
    // With the flag back at 0 the next click is a start again.
    EXPECT_EQ(+t.lineStarted[2], 0);
}

TEST_F(EditMap, FillRespectsTheToolAndTheRange) {
    Open();
    gCursorX = 30;
    gCursorY = 30;
    EditTools t;
    t.tool = kToolPavedRoad;
    FillWithCurrentTool(t);
    // Fill leaves the map alone with the paved road tool.
    EXPECT_EQ(+HexAt(30, 30).flags & uint32_t(kHexPavedRoad), 0u);
    t.tool = 13;
    t.fillRange = 5;
    FillWithCurrentTool(t);
    // A range of 5 from column 30 fills as far as 34, four hexes away, and stops before 35.
    EXPECT_NE(HexAt(34, 30).flags & kHexTrees, 0u);
    EXPECT_EQ(HexAt(35, 30).flags & kHexTrees, 0u);
}

TEST_F(EditMap, FillRangePromptKeepsTheRangeWhenCancelledOrBelowOne) {
    // Esc cancels; "0" and "-3" are refused; "12" is taken.
    Open("key Esc\nkey 0\nkey Enter\nkey -\nkey 3\nkey Enter\nkey 1\nkey 2\nkey Enter\n");
    EditTools t;
    t.fillRange = 7;
    // Each prompt reads the script up to its own Esc or Enter, so the answers fall to the four
    // calls in order.
    for (int expected : {7, 7, 7, 12}) {
        PromptFillRange(t);
        EXPECT_EQ(+t.fillRange, expected);
    }
}

TEST_F(EditMap, CancelledHexPromptsLeaveTheFieldsAsTheyWere) {
    Open("key Esc\nkey Esc\nkey Esc\nkey 4\nkey 2\nkey Enter\n");
    gCursorX = 12;
    gCursorY = 14;
    HexRecord& h = gBlock[HexIndex(12, 14)];
    h.height = 3;
    h.obstacleHeight = 4;
    h.density = 5;
    EditScreenState s;
    // Three keys open three prompts, each of which takes one Esc; the 42 is left for the fourth
    // prompt.
    for (int key : {'*', '<', '>'})
        RunEditKey(s, key);
    EXPECT_EQ(+h.height, 3);
    EXPECT_EQ(+h.obstacleHeight, 4);
    EXPECT_EQ(+h.density, 5);
    RunEditKey(s, '>');
    EXPECT_EQ(+h.density, 42);
}

TEST_F(EditMap, CancelledMapLocationLeavesLocationAndMapAlone) {
    Open("key Esc\n");
    gScenario.location = 12;
    const int16_t tile = gTerrain[HexIndex(20, 20)];
    EditScreenState s;
    RunEditCommand(s, 347);
    EXPECT_EQ(+gScenario.location, 12);
    EXPECT_EQ(gTerrain[HexIndex(20, 20)], tile);
}

TEST_F(EditMap, MapLocationAboveTheLastRegionIsLoweredToIt) {
    // 300, then "n" at the question of a new random map (the second the
    // region's name is shown for is not waited, so no key falls into it).
    Open("key 3\nkey 0\nkey 0\nkey Enter\nmove 5 5\nmove 6 6\nkey n\n");
    gDisplayDelays = 0;
    const int16_t tile = gTerrain[HexIndex(20, 20)];
    // 7 is neither the 300 typed nor the 249 expected, so a location left alone would fail the
    // check.
    gScenario.location = 7;
    EditScreenState s;
    RunEditCommand(s, 347);
    EXPECT_EQ(+gScenario.location, 249);
    EXPECT_EQ(gTerrain[HexIndex(20, 20)], tile) << "no map was generated";
}

TEST_F(EditMap, StreamConversionTakesItsWidthFromTheDigitTyped) {
    // Each answer against the conversion called with the width it stands
    // for; -1: the map is left alone. The moves stand where the screen
    // shows a message before it waits for the next key.
    const struct {
        const char* script;
        // The width is the digit plus one: 0 gives 1, 1 gives 2 and 4 gives 5. A key that is no
        // digit gives 2.
        int width;
    } cases[] = {{"move 5 5\nkey y\nmove 6 6\nkey x\n", 2},
                 {"move 5 5\nkey y\nmove 6 6\nkey 1\n", 2},
                 {"move 5 5\nkey y\nmove 6 6\nkey 4\n", 5},
                 {"move 5 5\nkey y\nmove 6 6\nkey 0\n", 1},
                 {"move 5 5\nkey n\n", -1}};
    // The same seed before each stream gives the same stream, and leaves the random sequence at
    // the same point for the conversion that follows.
    const auto layStream = [] {
        SetRandomSeed(9);
        ClearMap();
        BuildStream(10, 30, 50, 30, -1);
    };
    const auto tables = [] {
        std::vector<int32_t> v(gTerrain, gTerrain + kMapHexes);
        for (int i = 0; i < kMapHexes; ++i)
            v.push_back(int32_t(gBlock[i].flags));
        return v;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        Open(c.script);
        gDisplayDelays = 0;
        layStream();
        const std::vector<int32_t> before = tables();
        // The expected map is made by calling the conversion directly; the stream is then laid
        // afresh so that the command starts from the same map.
        if (c.width > 0) ConvertStreamsToRivers(c.width);
        const std::vector<int32_t> want = tables();
        layStream();
        EditScreenState s;
        RunEditCommand(s, 20);
        EXPECT_TRUE(tables() == want);
        // A refused question must leave the map as it was, and an accepted one must change it;
        // otherwise two untouched maps would also compare equal.
        EXPECT_EQ(tables() == before, c.width < 0);
    }
}

TEST_F(EditMap, MapWideQuestionsRedrawThePanelOnlyWhenAnsweredYes) {
    // Any other answer leaves the question on the message line until the
    // next redraw; a "y" changes the map, which the redraw shows.
    const struct {
        int16_t id;
        const char* script;
        bool redraw;
    } cases[] = {{20, "move 5 5\nkey y\nmove 6 6\nkey 3\n", true},
                 {20, "move 5 5\nkey n\n", false},
                 {351, "move 5 5\nkey y\n", true},
                 {352, "move 5 5\nkey y\n", true},
                 {352, "move 5 5\nkey n\n", false},
                 {353, "move 5 5\nkey y\n", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.script);
        Open(c.script);
        gDisplayDelays = 0;
        Zone(10, 10, 14, 14);
        EditScreenState s;
        // Cleared so that a true afterwards can come only from the command.
        s.redraw = false;
        RunEditCommand(s, c.id);
        EXPECT_EQ(s.redraw, c.redraw);
    }
}

TEST_F(EditMap, CancelledCityGridPlacesAGridOfSizeOne) {
    // The map of a cancelled prompt against the map of a typed 1.
    std::vector<int32_t> maps[2];
    const char* scripts[2] = {"key Esc\n", "key 1\nkey Enter\n"};
    for (int k = 0; k < 2; ++k) {
        Open(scripts[k]);
        gDisplayDelays = 0;
        // Both runs draw the same random numbers from here on, so any difference between the maps
        // comes from the answer to the prompt.
        SetRandomSeed(9);
        gCursorX = 30;
        gCursorY = 30;
        EditScreenState s;
        RunEditCommand(s, 23);
        EXPECT_EQ(+s.cityGridSize, 1) << scripts[k];
        maps[k].assign(gTerrain, gTerrain + kMapHexes);
        for (const HexRecord& h : gBlock)
            maps[k].push_back(int32_t(h.flags));
    }
    EXPECT_TRUE(maps[0] == maps[1]);
}

TEST_F(EditMap, MapLocationKeepsTheMapInTheUndoRingBeforeTheGenerator) {
    // 500 opens the map generator, which may replace the map: Undo must find
    // the map as it was.
    Open("key 5\nkey 0\nkey 0\nkey Enter\nawait 001\nkey Esc\n");
    // The generator's screen needs its button sheet, as in an installation.
    const std::filesystem::path sheet = "game data/graphics/newbut.shp";
    std::filesystem::create_directories(dir_.path() / sheet.parent_path());
    std::filesystem::copy_file(zrtest::GameDir() / sheet, dir_.path() / sheet);
    gDisplayDelays = 0;
    EditScreenState s;
    s.keep.beforeMapChange = PushUndoSnapshot; // as the screen opens
    RunEditCommand(s, 347);
    EXPECT_EQ(UndoPushPosition(), 1);
}

TEST_F(EditMap, EraseClearsTheMapAndTheRiverAndBeachBattles) {
    Open("move 5 5\nkey y\n");
    gWideRiver = 1;
    gBeach = 1;
    // A road value to be cleared; -1 is a hex without a road.
    gRoad[HexIndex(20, 20)] = 6000;
    EditScreenState s;
    RunEditCommand(s, 27);
    EXPECT_EQ(+gWideRiver, 0);
    EXPECT_EQ(+gBeach, 0);
    EXPECT_EQ(gRoad[HexIndex(20, 20)], -1);
}

TEST_F(EditMap, RandomMapLeavesEveryObjectiveFlagOnTheCornerHex) {
    Open();
    gScenario.location = 3;
    EditScreenState s;
    RunEditCommand(s, 348);
    for (int i = 0; i < kObjectiveCount; ++i) {
        // 222 lies off the 60 by 60 map opened here, so no objective stands on one of its hexes,
        // while the flag objects are at (0, 0).
        EXPECT_EQ(+gScenario.objectiveX[i], 222);
        EXPECT_EQ(+gScenario.objectiveY[i], 222);
        EXPECT_EQ(+gLoc[kObjectiveFlagBase + i].x, 0);
        EXPECT_EQ(+gLoc[kObjectiveFlagBase + i].y, 0);
    }
}

TEST_F(EditMap, RandomMapIsGeneratedWithTheScreensChoices) {
    Open();
    gScenario.location = 3;
    EditScreenState s;
    // The choices are set on the screen's options alone; finding them in gLastGeneration shows
    // that the command handed them to the generator.
    s.keep.options.arid = 1;
    s.keep.options.urbanisation = 4;
    s.keep.options.settlementOption = 255;
    RunEditCommand(s, 348);
    EXPECT_EQ(+gLastGeneration.arid, 1);
    EXPECT_EQ(+gLastGeneration.urbanisation, 4);
    EXPECT_EQ(+gLastGeneration.settlementOption, 255);
    EXPECT_EQ(+s.keep.options.arid, 1) << "taken back from what the generator recorded";
    EXPECT_EQ(+gArid, 0) << "the generator's one-shot options are used up";
}

TEST_F(EditMap, QuickSavedMapLoadsBackWithTheSameTables) {
    Open();
    std::filesystem::create_directories(dir_.path() / "maps");
    EditTools t;
    gCursorX = 20;
    gCursorY = 20;
    t.tool = 13;
    ApplyToolAtCursor(t);
    t.tool = 17;
    gCursorX = 30;
    ApplyToolAtCursor(t);
    ASSERT_TRUE(QuickSaveMap());
    const std::vector<int16_t> terrain(gTerrain, gTerrain + kMapHexes);
    const std::vector<int16_t> field(gField, gField + kMapHexes);
    // A copy, not a reference, since ClearMap wipes the record before the comparison.
    const HexRecord house = HexAt(30, 20);
    // After this only the file can bring the tables back, so equal tables prove both the save and
    // the load.
    ClearMap();
    const SaveChunkList list = MapLoadChunkList();
    ASSERT_EQ(ReadGameFile(kSaveKindMap, kQuickSaveSlot, 0, &list), 1);
    EXPECT_EQ(std::vector<int16_t>(gTerrain, gTerrain + kMapHexes), terrain);
    EXPECT_EQ(std::vector<int16_t>(gField, gField + kMapHexes), field);
    EXPECT_EQ(+HexAt(30, 20).flags, +house.flags);
    EXPECT_EQ(gMaxX, 60);
}

} // namespace
