// The mission planner and its artillery list on the fixture map: a barrage
// plotted before the battle and the message saying so, the rows and pages of the list, the time a
// row shows, and the pick of an area-fire hex.
#include "orders/screens/missionplanner.h"

#include "combat/rules/targetrules.h"
#include "combat/screens/airpickers.h"
#include "common/pngfile.h"
#include "common/testsupport/goldenpicture.h"
#include "common/testsupport/testpaths.h"
#include "data/airmissions.h"
#include "data/battleworkblock.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "orders/screens/artillerymenu.h"
#include "orders/screens/widepanel.h"
#include "orders/tests/plannerscreentestsupport.h"
#include "platform/filehelpers.h"
#include "platform/mapview/mapview.h"
#include "platform/toolkit/buttonmenu.h"

#include <cstring>

namespace {

constexpr int kSpotter = 3; // side 0's tank at (15, 11)
constexpr int kGun = 2;     // side 0's unit at the crossing (9, 12)
constexpr int kHowitzer = 1;

class PlannerScreen : public PlannerScreens {
  protected:
    void SetUp() override {}
    // The battle before its first turn: side 0 assaults a defender.
    void Begin(const std::string& script) {
        // The pointer rests on the message pane, away from the scrolling edges.
        Start("move 200 460\n" + script);
        gScenario.turn = 0;
        gScenario.year = 44;
        gScenario.gameLength = 15;
        gScenario.mission[0] = 0;
        gScenario.mission[1] = 3;
        gBombardTurn = 0;
        gEntryTurn = 1;
        gWeaponCache[kHowitzer] = WeaponRecord{};
        gWeaponCache[kHowitzer].range = 150;
        gWeaponCache[kHowitzer].weaponClass = 7;
    }
    void TearDown() override {
        gWeaponCache[kHowitzer] = WeaponRecord{};
        PlannerScreens::TearDown();
    }
    // Unit u made a howitzer battery of side 0 in contact.
    static void MakeBattery(int u) {
        UnitRecord& r = gUnit[u];
        r.inUse = 1;
        r.side = 0;
        r.unitClass = 7;
        r.indirectFire = 1;
        r.carrier = -1;
        r.weapon[0] = kHowitzer;
        r.ammo[0][0] = 30;
        r.commandLink = 2;
        r.rateOfFire = 4;
        r.target = -1;
        r.status = 0;
        r.hexesMoved = 0;
        r.reinforceTurn = 0;
    }
};

TEST_F(PlannerScreen, ABarragePlottedBeforeTheBattleIsProgrammedForTheChosenTurn) {
    const std::string shot = ShotPath("planner_barrage.png").string();
    Begin("move 200 460\nclick " + HexPoint(33, 12, 32, 12) +
          "\nmove 200 460\npress #9000\npress #9000\n" + "press #9000\npress #" +
          std::to_string(2000 + kGun) + "\nmove 201 460\nshot " + shot + "\nkey x\n");
    MakeBattery(kGun);
    std::memcpy(gUnit[kGun].name, "Wespe 105mm    ", 15);
    std::memcpy(gUnit[kSpotter].name, "Observer Tank  ", 15);
    gUnit[kSpotter].missionX = 32;
    gUnit[kSpotter].missionY = 12;
    EXPECT_EQ(MissionPlannerScreen(kSpotter, 1), 2000);
    const UnitRecord& g = gUnit[kGun];
    EXPECT_EQ(+g.target, kOrderBombard);
    EXPECT_EQ(+g.missionDelay, 0);
    EXPECT_EQ(+g.missionX, 33);
    const uint8_t* programme = gExtraBlock + 25002 + 961 * kGun;
    EXPECT_EQ(+programme[0], 1);
    EXPECT_EQ(+programme[1 + 20 * 3 + 0], 3);
    EXPECT_EQ(+programme[1 + 20 * 3 + 1], 33);
    EXPECT_EQ(+programme[1 + 20 * 3 + 2], 12);
    EXPECT_EQ(+programme[1 + 20 * 3 + 3], 1);
    EXPECT_NE(Log().find("Bombardment Turn: 3"), std::string::npos);
    // The plot answers on the message pane with the unit and its hex.
    EXPECT_NE(Log().find("text 3 16 22 Fire mission plotted: Wespe 105mm at 33,12"),
              std::string::npos)
        << Log();
    const auto picture = zr::ReadPng(shot);
    ASSERT_TRUE(picture.has_value());
    zrtest::ExpectGoldenPicture(*picture, zrtest::SourceDir() /
                                              "game/orders/tests/golden/planner_barrage.png");
}

TEST_F(PlannerScreen, TwentyOneBatteriesFillAPageAndTheNextRepeatsTheLastRow) {
    Begin("");
    for (int u = 20; u < 42; ++u) {
        MakeBattery(u);
        gLoc[u].x = 5;
        gLoc[u].y = 5;
        gLoc[u].side = 0;
    }
    gUnitCount = 42;
    gUnit[kSpotter].missionX = 40;
    gUnit[kSpotter].missionY = 40;
    gUnit[20].target = kOrderSmokeMission;
    gUnit[20].missionDelay = 9;
    UseWideSidePanel();
    UseButtonSheet("newbut.shp");
    CreateButtonMenu(&gMenu, 14, 395, 0, "");
    gMenu.pane = 1;
    EXPECT_EQ(ArtilleryMissionMenu(kSpotter, 0, -1, 0), 21);
    EXPECT_NE(FindButton(&gMenu, kNextPageId), nullptr);
    EXPECT_EQ(FindButton(&gMenu, kFirstPageId), nullptr);
    EXPECT_NE(FindButton(&gMenu, 1040), nullptr);
    EXPECT_EQ(FindButton(&gMenu, 1041), nullptr);
    EXPECT_NE(Log().find(" 1.3"), std::string::npos) << "the smoke mission's time";
    EXPECT_EQ(FindButton(&gMenu, 3020)->state, kButtonSelected);

    CreateButtonMenu(&gMenu, 14, 395, 0, "");
    EXPECT_EQ(ArtilleryMissionMenu(kSpotter, 0, -1, 20), 2);
    EXPECT_NE(FindButton(&gMenu, 1040), nullptr) << "the last row of the first page comes again";
    EXPECT_NE(FindButton(&gMenu, kFirstPageId), nullptr);
    CloseButtonMenu(&gMenu);
    RestoreSidePanel();
}

TEST_F(PlannerScreen, MissionTimesAreTurnsAndSixths) {
    const struct {
        int sixths;
        const char* text;
    } cases[] = {{9, "1.3"}, {0, "0.0"}, {6, "1.0"}, {255, "42.3"}};
    for (const auto& c : cases) {
        char text[16];
        MissionTimeText(c.sixths, text);
        EXPECT_STREQ(text, c.text);
    }
}

TEST_F(PlannerScreen, AreaFireReturnsTheDistanceToAHexTheUnitCanReach) {
    Begin("move 200 460\nclick " + HexPoint(17, 11, 15, 11) + "\nkey x\n");
    gScenario.turn = 3;
    gUnit[kSpotter].vision = 30;
    gUnit[kSpotter].missionX = 15;
    gUnit[kSpotter].missionY = 11;
    UseWideSidePanel(); // area fire keeps the caller's layout
    CentreMapOn(15, 11, 0, 0);
    const int result = MissionPlannerScreen(kSpotter, 0);
    RestoreSidePanel();
    EXPECT_EQ(result, 2);
    EXPECT_EQ(+gUnit[kSpotter].missionX, 17);
}

} // namespace
