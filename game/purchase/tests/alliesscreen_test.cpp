// The allies screen: which flags a date shows, what EXIT and CONTINUE leave
// in the battle, the captured toggle, the own nation's button, the
// purchase screen listing the ally, and the screen a player sees.
#include "purchase/screens/alliesscreen.h"

#include "common/testsupport/goldenpicture.h"
#include "data/scenario.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/screens/purchasemode.h"
#include "purchase/screens/purchasescreen.h"
#include "purchase/tests/purchasescreentestsupport.h"
#include "shell/screens/nationbuttons.h"

#include <string>

namespace {

class Allies : public PurchaseScreens {};

bool Shown(int nation) {
    for (const NationButton& b : kNationButtons)
        if (b.nation == nation) return IsNationButtonShown(b);
    return false;
}

} // namespace

TEST_F(Allies, FlagsFollowTheBattleDate) {
    Begin("");
    enum { kVichy = 8, kRsi = 4, kCzech = 37, kSlovak = 1, kUsa = 12 };
    struct Case {
        int month, year, nation;
        bool shown;
    } cases[] = {
        {6, 41, kVichy, true},   {6, 41, kRsi, false},    {11, 43, kVichy, false},
        {11, 43, kRsi, true},    {3, 39, kCzech, true},   {4, 39, kCzech, false},
        {12, 41, kCzech, false}, {1, 42, kCzech, true},   {3, 39, kSlovak, false},
        {4, 39, kSlovak, true},  {10, 43, kSlovak, true}, {11, 43, kSlovak, false},
        {1, 30, kUsa, true},
    };
    for (const Case& c : cases) {
        gScenario.month = uint8_t(c.month);
        gScenario.year = uint8_t(c.year);
        EXPECT_EQ(Shown(c.nation), +c.shown) << c.nation << " in " << c.month << "/" << c.year;
    }
}

TEST_F(Allies, TheScreenShowsTheFlagsOfItsDate) {
    Begin("press EXIT\n");
    gScenario.month = 6;
    gScenario.year = 41;
    AlliesScreen(0);
    EXPECT_TRUE(Shows("help 10 Vichy France"));
    EXPECT_FALSE(Shows("help 6 Italian Social Republic"));
    EXPECT_TRUE(Shows("help 1000 Player 1 nationality is"));
}

// Germany then EXIT keeps the nation; Germany then CONTINUE keeps Germany;
// the own nation's button changes nothing.
TEST_F(Allies, ExitRestoresTheNationAndContinueKeepsThePick) {
    struct Case {
        const char* script;
        int nation;
    } cases[] = {
        {"press #2\npress EXIT\n", kFixtureNation},
        {"press #2\npress CONTINUE\n", 16},
        {"press #1000\npress CONTINUE\n", kFixtureNation},
    };
    for (const Case& c : cases) {
        Begin(c.script);
        EXPECT_EQ(AlliesScreen(0), +c.nation) << c.script;
        EXPECT_EQ(+gScenario.nation[0], +c.nation) << c.script;
        TearDown();
    }
}

TEST_F(Allies, TheCapturedToggleChangesTextCaptionAndHelpAtOnce) {
    Begin("press #200\npress CONTINUE\n");
    AlliesScreen(0);
    EXPECT_EQ(gCapturedMode, 1);
    const std::string after = LogAfter("press #200");
    EXPECT_NE(after.find("CAPTURED"), std::string::npos);
    EXPECT_NE(after.find("SET ALLIED"), std::string::npos);
    EXPECT_NE(after.find("as captured units and return to purchase menu"), std::string::npos);
    gCapturedMode = 0;
}

// After ALLIES the purchase screen heads and lists the ally; leaving it puts
// the own nation back.
TEST_F(Allies, ThePurchaseScreenListsTheAllyAndRestoresTheOwnNation) {
    AddUnit(1, 1);
    AddFormation(3, 1, {1});
    Begin("press ALLIES\npress #2\npress CONTINUE\npress INFANTRY\npress DONE\n");
    EXPECT_EQ(PurchaseScreen(0), 1);
    const std::string after = LogAfter("press CONTINUE");
    EXPECT_NE(after.find("Germany  POINTS"), std::string::npos);
    EXPECT_EQ(after.find("Form 3"), std::string::npos);
    EXPECT_NE(after.find("button 2 "), std::string::npos);
    EXPECT_EQ(+gScenario.nation[0], kFixtureNation);
    EXPECT_EQ(gCapturedMode, 0);
}

// The Mission box stands over ALLIES: a click made on it while it shows is
// the box's, and the allies screen does not open once the box has gone.
TEST_F(Allies, TheClickOnTheMissionBoxDoesNotOpenTheAlliesUnderIt) {
    AddUnit(1, 1);
    AddFormation(3, 1, {1});
    // The wait lets the box's time run out; CONTINUE would leave an allies
    // screen opened by mistake, on the purchase screen it does nothing.
    Begin("press Mission\npress ALLIES\nwait 3000\npress? CONTINUE\npress DONE\n");
    EXPECT_EQ(PurchaseScreen(0), 1);
    EXPECT_TRUE(ShowsAfter("press Mission", "Mission: "));
    EXPECT_FALSE(Shows("help 1000 Player 1 nationality is"));
}

TEST_F(Allies, GoldenAlliesScreen) {
    const std::string shot = (dir_.path() / "allies_screen.png").string();
    Begin("move 10 470\nshot " + shot + "\npress EXIT\n");
    AlliesScreen(0);
    const auto picture = zr::ReadPng(shot);
    ASSERT_TRUE(picture.has_value());
    zrtest::ExpectGoldenPicture(*picture, zrtest::SourceDir() /
                                              "game/purchase/tests/golden/allies_screen.png");
}
