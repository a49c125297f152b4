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

#include <gtest/gtest.h>
#include <string>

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
