// The purchase screen on the scripted back end: how it is left, its pages,
// the mines button, and the screen a player sees.
#include "purchase/screens/purchasescreen.h"

#include "battle/rules/forcestate.h"
#include "common/testsupport/goldenpicture.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/mapview/mapstatusline.h"
#include "platform/mapview/tests/golden.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/toolkit/startup.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/screens/purchasemode.h"
#include "purchase/tests/purchasescreentestsupport.h"

#include <cstdio>
#include <sstream>
#include <string>

namespace {

class PurchaseScreenTest : public PurchaseScreens {
  protected:
    // `n` platoons of one infantry unit in slots 10 onwards.
    void InfantryPlatoons(int n) {
        AddUnit(1, 1);
        for (int i = 0; i < n; ++i)
            AddFormation(10 + i, 1, {1});
    }
};

// A total at the foot of the screen as the log shows it: where its label
// and its value (the first text after the label on its line) were drawn.
struct TotalLine {
    int labelX = -1, valueX = -1;
    std::string value;
};
TotalLine TotalShown(const std::string& log, const char* label) {
    std::istringstream lines(log);
    std::string line;
    TotalLine t;
    int labelY = -1;
    while (std::getline(lines, line)) {
        int x = 0, y = 0, used = 0;
        if (std::sscanf(line.c_str(), "text 5 %d %d %n", &x, &y, &used) < 2 || used == 0) continue;
        const std::string text = line.substr(std::size_t(used));
        if (text == label) {
            t.labelX = x;
            labelY = y;
        } else if (y == labelY && t.labelX >= 0 && t.valueX < 0) {
            t.valueX = x;
            t.value = text;
        }
    }
    return t;
}

} // namespace

// EXIT and Esc (also where no EXIT button is offered) leave with 0 and end
// the campaign purchase; DONE leaves with 1.
TEST_F(PurchaseScreenTest, ExitAndEscReturnZeroAndDoneReturnsOne) {
    InfantryPlatoons(1);
    struct Case {
        const char* script;
        uint8_t noExit;
        uint8_t result;
        int16_t camp;
    } cases[] = {
        {"press EXIT\n", 0, 0, 0}, {"key Esc\n", 0, 0, 0},    {"key Esc\n", 1, 0, 0},
        {"press DONE\n", 0, 1, 2}, {"press DONE\n", 1, 1, 2},
    };
    for (const Case& c : cases) {
        Begin(c.script);
        gCamp = 2;
        gNoPurchaseExit = c.noExit;
        gForceBroken[0] = gForceBroken[1] = 1; // left by an earlier battle
        EXPECT_EQ(PurchaseScreen(0), +c.result) << c.script << int(c.noExit);
        EXPECT_EQ(gForceBroken[0] + gForceBroken[1], 0) << c.script;
        EXPECT_EQ(gCamp, +c.camp) << c.script << int(c.noExit);
        EXPECT_EQ(Shows("button 9999 "), c.noExit == 0) << c.script;
        EXPECT_TRUE(Shows("SUPPORT POINTS 5000"));
        EXPECT_EQ(+gScenario.nation[0], kFixtureNation);
        gNoPurchaseExit = 0;
        TearDown();
    }
}

TEST_F(PurchaseScreenTest, MoreThanTwentyFiveFormationsBringThePageButtons) {
    struct Case {
        int formations;
        bool paging;
        const char* pageText;
    } cases[] = {{25, false, ""}, {26, true, "Page 1 of 2"}, {50, true, "Page 1 of 2"}};
    for (const Case& c : cases) {
        oob_ = std::make_unique<zr::OobFile>();
        InfantryPlatoons(c.formations);
        Begin("press INFANTRY\npress DONE\n");
        PurchaseScreen(0);
        const std::string shown = LogAfter("press INFANTRY");
        EXPECT_EQ(shown.find("button 8001 ") != std::string::npos, +c.paging) << c.formations;
        EXPECT_EQ(shown.find("button 8002 ") != std::string::npos, +c.paging) << c.formations;
        if (c.paging) {
            EXPECT_NE(shown.find(c.pageText), std::string::npos);
        }
        EXPECT_NE(shown.find("button 26 "), std::string::npos) << c.formations;
        EXPECT_EQ(shown.find("button 27 "), std::string::npos) << c.formations;
        TearDown();
    }
}

// The page buttons turn the pages and come round at both ends.
TEST_F(PurchaseScreenTest, PageButtonsWrapAtBothEnds) {
    InfantryPlatoons(60);
    Begin("press INFANTRY\npress #8002\npress #8001\npress #8001\npress DONE\n");
    PurchaseScreen(0);
    EXPECT_TRUE(ShowsAfter("press #8002", "Page 3 of 3"));
    const std::string afterNext = LogAfter("press #8001");
    EXPECT_NE(afterNext.find("Page 2 of 3"), std::string::npos);
    EXPECT_NE(afterNext.find("Form 35"), std::string::npos);
}

TEST_F(PurchaseScreenTest, ADefenderWithTenPointsLeftBuysMinesOnce) {
    InfantryPlatoons(1);
    Begin("press #2001\npress DONE\n");
    gAllowed = 10;
    EXPECT_EQ(PurchaseScreen(0), 1);
    EXPECT_EQ(gSpent, 10);
    EXPECT_EQ(gMineBuy, 5);
    EXPECT_FALSE(ShowsAfter("press #2001", "button 2001 "));
    TearDown();
    // Nine points left, or an attacker: no mines.
    for (int mission : {3, 0}) {
        Begin("press DONE\n", mission);
        gAllowed = mission == 3 ? 9 : 5000;
        PurchaseScreen(0);
        EXPECT_FALSE(Shows("button 2001 ")) << mission;
        TearDown();
    }
}

// Max Points, offered in a single battle before anything is bought, sets
// the allowance to the most the first player's mission allows.
TEST_F(PurchaseScreenTest, MaxPointsSetsTheMissionsMostBeforeAnyBuy) {
    InfantryPlatoons(1);
    struct Case {
        int mission;
        int16_t camp;
        const char* script;
        bool offered;
        uint16_t allowed; // after the screen
    } cases[] = {
        {3, 0, "press #103\npress DONE\n", true, 26000},
        {2, 0, "press #103\npress DONE\n", true, 32500},
        {0, 0, "press #103\npress DONE\n", true, 65000},
        {3, 2, "press DONE\n", false, 5000},             // a campaign battle
        {3, 0, "press #2001\npress DONE\n", true, 5000}, // mines bought: gone after
    };
    for (const Case& c : cases) {
        Begin(c.script, c.mission);
        gCamp = c.camp;
        gAllowed = 5000;
        PurchaseScreen(0);
        EXPECT_EQ(Shows("button 103 "), c.offered) << c.script << c.mission;
        EXPECT_EQ(+gAllowed, +c.allowed) << c.script << c.mission;
        if (std::string(c.script).find("#2001") != std::string::npos) {
            EXPECT_FALSE(ShowsAfter("press #2001", "button 103 "));
        }
        TearDown();
    }
}

// Use Repair Points trades 1000 campaign repair points for 750 build points,
// only for player 1 after the first campaign battle, outside Expand Core and
// below the mission's ceiling.
TEST_F(PurchaseScreenTest, RepairPointsBuyBuildPointsInALaterCampaignBattle) {
    InfantryPlatoons(1);
    // The battles fought count, not the battle limit chosen at set-up.
    struct Case {
        int16_t battles;
        int16_t battleLimit;
        int32_t money;
        uint8_t expandCore;
        uint16_t allowed;
        bool offered;
    } cases[] = {
        {1, 0, 2500, 0, 5000, true},   {0, 20, 2500, 0, 5000, false},  {1, 20, 999, 0, 5000, false},
        {1, 20, 2500, 1, 5000, false}, {1, 20, 2500, 0, 25250, false}, {3, 3, 2500, 0, 5000, true},
    };
    for (const Case& c : cases) {
        Begin(c.offered ? "press #105\npress DONE\n" : "press DONE\n");
        gCamp = 2;
        gScenario.battlesFought = c.battles;
        gScenario.campaignBattles = c.battleLimit;
        gMoney = c.money;
        gExpandCoreMode = c.expandCore;
        gAllowed = c.allowed;
        PurchaseScreen(0);
        EXPECT_EQ(Shows("button 105 "), c.offered) << c.battles << " " << c.money;
        EXPECT_EQ(+gMoney, c.offered ? c.money - 1000 : c.money);
        EXPECT_EQ(+gAllowed, c.offered ? c.allowed + 750 : +c.allowed);
        gExpandCoreMode = 0;
        TearDown();
    }
}

// The artillery mode steps round its three settings, and the support
// discount is on only while ARTILLERY or MISC is shown.
TEST_F(PurchaseScreenTest, TheArtilleryModeStepsRound) {
    InfantryPlatoons(1);
    Begin("press #106\npress #106\npress #106\npress #106\npress DONE\n");
    PurchaseScreen(0);
    EXPECT_TRUE(Shows("Arty - Direct Support"));
    EXPECT_TRUE(Shows("Arty - General Support"));
    EXPECT_TRUE(ShowsAfter("press #106", "Arty - Direct Support"));
    EXPECT_EQ(gArtilleryCommandMode, 0);
    EXPECT_EQ(gSupportDiscount, 0);
}

// The totals at the foot of the screen: every value stands right of its
// label as the value font draws it, the longest label ("Remaining Air
// Strikes") too, and inside the totals box.
TEST_F(PurchaseScreenTest, TheTotalsNumbersStandClearOfTheirLabels) {
    InfantryPlatoons(1);
    Begin("press DONE\n");
    gAirControl[0] = 12;
    PurchaseScreen(0);
    SetCurrentFont(gFontValue);
    const char* labels[] = {"Units", "Formations", "Mines/DT/Trench/BW", "Remaining Air Strikes"};
    for (const char* label : labels) {
        SCOPED_TRACE(label);
        const TotalLine t = TotalShown(Log(), label);
        ASSERT_GE(t.labelX, 0);
        ASSERT_GE(t.valueX, 0);
        EXPECT_GT(t.valueX, t.labelX + TextWidth(label));
        EXPECT_LE(t.valueX + TextWidth(t.value.c_str()), 421); // the box's inner right edge
    }
}

// "Remaining Air Strikes" shows the strikes the side has left, also in
// Expand Core, which lifts the side's count to 99 while it runs.
TEST_F(PurchaseScreenTest, RemainingAirStrikesAreTheSidesOwnAlsoInExpandCore) {
    InfantryPlatoons(1);
    struct Case {
        uint8_t expandCore;
        uint8_t strikes;
    } cases[] = {{0, 0}, {0, 3}, {1, 0}, {1, 3}};
    for (const Case& c : cases) {
        Begin("press DONE\n");
        gCamp = 1;
        gExpandCoreMode = c.expandCore;
        gAirControl[0] = c.strikes;
        PurchaseScreen(0);
        gExpandCoreMode = 0;
        EXPECT_EQ(TotalShown(Log(), "Remaining Air Strikes").value, std::to_string(c.strikes))
            << int(c.expandCore);
        TearDown();
    }
}

// The screen a player sees: Germany's infantry of June 1943 with its
// headquarters and one formation bought: a rifle company, listed below
// the air transports.
TEST_F(PurchaseScreenTest, GoldenPurchaseScreen) {
    const std::string shot = (dir_.path() / "purchase_screen.png").string();
    Begin("press INFANTRY\npress #5\npress BUY\npress EXIT\nmove 140 100\nkey z\nshot " + shot +
          "\npress DONE\n");
    gScenario.nation[0] = gOwnNation[0] = 16;
    InstallMapStatusLine();
    SetRandomSeed(7);
    BuyHeadquartersFormation(0);
    EXPECT_EQ(PurchaseScreen(0), 1);
    EXPECT_GT(gSpent, 0);
    EXPECT_TRUE(Shows("Germany  POINTS"));
    const auto picture = zr::ReadPng(shot);
    ASSERT_TRUE(picture.has_value());
    zrtest::ExpectGoldenPicture(*picture, zrtest::SourceDir() /
                                              "game/purchase/tests/golden/purchase_screen.png");
}
