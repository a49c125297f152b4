// The battle map's small services: the hex marks, the ID tags of the units
// and an object placed with the move delay of the settings file.
#include "battle/rules/nationicons.h"
#include "battle/screens/mapbattleview.h"
#include "common/testsupport/tempdir.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"
#include "orders/rules/orderservices.h"
#include "platform/backends/scripted_backend.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mapview/mapcursor.h"
#include "platform/settings.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

class OrderServices : public BattleTest {
  protected:
    int Member(int side, int x, int y) {
        const int u = MakeUnit(side, 1, x, y);
        gUnit[u].side = uint8_t(side);
        gUnit[u].carrier = -1;
        gUnit[u].passenger = -1;
        return u;
    }
};

TEST_F(OrderServices, ClearsTheMarkOfEveryHexOfTheMap) {
    MutableHex(0, 0).mark = 1;
    MutableHex(39, 39).mark = 2;
    MutableHex(40, 40).mark = 3; // outside the 40 x 40 map
    ClearHexMarks();
    EXPECT_EQ(+HexAt(0, 0).mark, 0);
    EXPECT_EQ(+HexAt(39, 39).mark, 0);
    EXPECT_EQ(+gBlock[HexIndex(40, 40)].mark, 3);
}

TEST_F(OrderServices, TagsStandWithTheUnitsOnTheBattlefield) {
    gScenario.nation[0] = 7;
    gScenario.nation[1] = 11;
    const int onMap = Member(0, 5, 6);
    gUnit[onMap].artNation = 7;
    const int enemy = Member(1, 8, 9);
    gUnit[enemy].artNation = 11;
    const int carried = Member(0, 5, 6);
    gUnit[carried].carrier = int16_t(onMap);
    const int offMap = Member(0, 5, 6);
    gUnit[offMap].offMapNow = 1;
    const int edge = Member(0, 0, 6); // column 0 is no place for a tag
    RefreshUnitTagMarkers();
    const ObjectLocation& tag = gLoc[kIdTagBase + onMap];
    EXPECT_EQ(tag.x, 5);
    EXPECT_EQ(tag.y, 6);
    EXPECT_EQ(tag.side, 0);
    EXPECT_EQ(+tag.hidden, 1);
    EXPECT_EQ(tag.dir[0], 5);
    EXPECT_EQ(tag.sprite[1], -1);
    EXPECT_EQ(tag.sprite[0], int16_t(NationIconIndex(7, 2)));
    EXPECT_EQ(gLoc[kIdTagBase + enemy].side, 1);
    EXPECT_EQ(gLoc[kIdTagBase + enemy].sprite[0], int16_t(NationIconIndex(11, 2)));
    for (int u : {carried, offMap, edge}) {
        EXPECT_EQ(gLoc[kIdTagBase + u].x, -1);
        EXPECT_EQ(gLoc[kIdTagBase + u].sprite[0], -1);
    }
    // One nation on both sides: side 1 wears the mark of code 51.
    gScenario.nation[1] = 7;
    gUnit[enemy].artNation = 7;
    RefreshUnitTagMarkers();
    EXPECT_EQ(gLoc[kIdTagBase + enemy].sprite[0], int16_t(NationIconIndex(51, 2)));
    EXPECT_EQ(gLoc[kIdTagBase + onMap].sprite[0], int16_t(NationIconIndex(7, 2)));
    // In the scenario editor every tag shows.
    gEditorMode = 1;
    RefreshUnitTagMarkers();
    EXPECT_EQ(+gLoc[kIdTagBase + onMap].hidden, 0);
    gEditorMode = 0;
}

// Units crowded into a few hexes, with stack numbers gone stale, tags
// standing elsewhere, units carried, off the map or out of use: re-placing
// every tag leaves each unit the stack number and size that placing the tags
// one by one leaves.
TEST_F(OrderServices, TagsNumberTheStacksAsPlacingEachTagDoes) {
    std::mt19937 rng(5);
    std::vector<int> units;
    for (int i = 0; i < 90; ++i) {
        // The first ten are carried, in hexes that only tags leave.
        const bool left = i < 10;
        const int u = left ? Member(0, 10 + i % 3, 10)
                           : Member(int(rng() % 2), 1 + int(rng() % 4), 1 + int(rng() % 3));
        if (left) gUnit[u].carrier = 0;
        gLoc[u].stackIndex = uint8_t(rng() % 7);
        gLoc[u].stackSize = uint8_t(rng() % 7);
        const bool tagAway = rng() % 3 != 0;
        gLoc[kIdTagBase + u].x = int16_t(tagAway ? 10 + int(rng() % 3) : -1);
        gLoc[kIdTagBase + u].y = int16_t(tagAway ? 10 : -1);
        const unsigned roll = left ? 9 : rng() % 10;
        if (roll == 0) gUnit[u].inUse = 0;
        if (roll == 1) gUnit[u].offMapNow = 1;
        if (roll == 2) gUnit[u].carrier = int16_t(units.empty() ? -1 : units.back());
        if (roll == 3) gLoc[u].x = 0;
        units.push_back(u);
    }
    const std::vector<ObjectLocation> before(std::begin(gLoc), std::end(gLoc));
    // One tag at a time, as PlaceObject places them.
    for (int u : units) {
        const UnitRecord& r = gUnit[u];
        const bool wears =
            gLoc[u].x > 0 && gLoc[u].y > 0 && r.offMapNow == 0 && r.inUse != 0 && r.carrier < 0;
        PlaceObject(kIdTagBase + u, wears ? gLoc[u].x : -1, wears ? gLoc[u].y : -1);
    }
    const std::vector<ObjectLocation> expected(std::begin(gLoc), std::end(gLoc));
    std::copy(before.begin(), before.end(), gLoc);
    RefreshUnitTagMarkers();
    for (int u : units) {
        EXPECT_EQ(+gLoc[u].stackIndex, +expected[size_t(u)].stackIndex) << "unit " << u;
        EXPECT_EQ(+gLoc[u].stackSize, +expected[size_t(u)].stackSize) << "unit " << u;
        EXPECT_EQ(gLoc[kIdTagBase + u].x, expected[size_t(kIdTagBase + u)].x) << "unit " << u;
        EXPECT_EQ(gLoc[kIdTagBase + u].y, expected[size_t(kIdTagBase + u)].y) << "unit " << u;
    }
}

TEST_F(OrderServices, MoveDelayIsTheSettingAndAtLeastFiveMilliseconds) {
    struct DelayCase {
        const char* value;
        int ms;
    };
    for (const DelayCase c : {DelayCase{"0", 5}, DelayCase{"120", 120}}) {
        SCOPED_TRACE(c.value);
        dir_.Write("game data/QUILLGAME.INI", std::string("[graphics]\nUnitMoveDelay=") + c.value);
        LoadDisplaySettings();
        zr::ScriptedOptions options;
        options.log = dir_.path() / "log.txt";
        zr::SetBackend(zr::MakeScriptedBackend(options));
        const int u = Member(0, 3, 3);
        InstallMapBattleView();
        EXPECT_EQ(PlaceObjectWithDelay(1, u, 7, 8), 1);
        InstallSilentBattleView();
        zr::SetBackend(nullptr);
        EXPECT_EQ(gLoc[u].x, 7);
        EXPECT_EQ(gLoc[u].y, 8);
        EXPECT_EQ(gCursorX, 7);
        EXPECT_EQ(gCursorY, 8);
        const std::string log = zrtest::ReadText(dir_.path() / "log.txt");
        EXPECT_NE(log.find("wait " + std::to_string(c.ms) + "\n"), std::string::npos) << log;
    }
}

} // namespace
