// The campaign summary between battles and at the end, and the popups over
// the map between battles, on the scripted back end in a copy of the
// starter installation: their texts, the score, the CONTINUE button, the
// options cleared after the summary, and their pictures.
#include "campaign/rules/leaderpopup.h"
#include "campaign/rules/unitimproves.h"
#include "campaign/screens/campaignsummary.h"
#include "common/pngfile.h"
#include "common/testsupport/goldenpicture.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/campaigntables.h"
#include "data/formation.h"
#include "data/leader.h"
#include "data/scenario.h"
#include "data/uniticons.h"
#include "data/unitrecord.h"
#include "data/usercampaign.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/tests/golden.h"
#include "shell/tests/shelltestsupport.h"
#include "tests/layoutfaults.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

class CampaignSummaryTest : public ShellGame {
  protected:
    // A generated campaign in June 1944 after seven battles, the last a
    // marginal victory, with a river-crossing battle's options still set.
    static void SevenBattles() {
        ClearBattleState();
        ClearUserCampaign();
        gCampNum = 1;
        gMoney = 0;
        gScenario.month = 6;
        gScenario.year = 44;
        gScenario.battlesFought = 7;
        gScenario.decisiveDefeats[0] = 1;
        gScenario.marginalDefeats[0] = 2;
        gScenario.draws[0] = 1;
        gScenario.marginalVictories[0] = 2;
        gScenario.decisiveVictories[0] = 1;
        gScenario.resultLevel[0] = 1;
        gWideRiver = 1;
        gWideRiverRequest = 1;
        gUrbanisation = 2;
        gClimateCode = 96;
    }
    void TearDown() override {
        gCampNum = 0;
        gMoney = 0;
        ClearUserCampaign();
        ShellGame::TearDown();
    }
    bool Logged(const std::string& text) const { return Log().find(text) != std::string::npos; }
};

} // namespace

// Between battles: the title, the date, the six tallies, the score 3 + 4 + 1
// and the last result; CONTINUE closes it and the one-battle map options are
// cleared. The page with its two photograph columns is golden.
TEST_F(CampaignSummaryTest, BetweenBattlesShowsTheDateTalliesAndScore) {
    zrtest::TempDir shots;
    const auto shot = shots.path() / "campaign_summary.png";
    Start("shot " + shot.string() + "\npress CONTINUE\n");
    PollMenuInput(1);
    SevenBattles();
    ShowCampaignSummary(0);

    for (const char* text :
         {"CAMPAIGN SUMMARY", "Date: 6/1944", "Decisive Defeats", "Marginal Victories",
          "Battles Fought", "Campaign Score", "Last Result:", "Marginal victory",
          "help 1 Press this button to continue"})
        EXPECT_TRUE(Logged(text)) << text;
    EXPECT_FALSE(Logged("THE CAMPAIGN IS FINISHED"));
    EXPECT_FALSE(Logged("Campaign Result"));
    EXPECT_EQ(+gWideRiver, 0);
    EXPECT_EQ(gWideRiverRequest, 0);
    EXPECT_EQ(gUrbanisation, -1);
    EXPECT_EQ(gClimateCode, 0);
    EXPECT_EQ(zrtest::LayoutFaults(Log()), "");
    auto image = zr::ReadPng(shot);
    ASSERT_TRUE(image.has_value());
    zrtest::ExpectGoldenPicture(*image, zrtest::SourceDir() /
                                            "game/campaign/tests/golden/campaign_summary.png");
}

// The final summary of a user campaign: the closing title, the score with
// the campaign's points (250 over a divisor of 100 adds 2: 8 + 2 = 10) and
// the verdict from its thresholds, 10 being below the first. The longest
// verdict ends before the right column of photographs. The page is golden.
TEST_F(CampaignSummaryTest, TheFinalSummaryOfAUserCampaignGivesItsVerdict) {
    zrtest::TempDir shots;
    const auto shot = shots.path() / "campaign_final.png";
    Start("shot " + shot.string() + "\npress CONTINUE\n");
    PollMenuInput(1);
    SevenBattles();
    gCampNum = 3;
    gMoney = 250;
    gScenario.resultLevel[0] = 2;
    gUserCampaign.buyPointDivisor = 100;
    const uint16_t levels[4] = {12, 14, 16, 18};
    std::memcpy(gUserCampaign.levels, levels, sizeof levels);
    ShowCampaignSummary(1);

    for (const char* text : {"THE CAMPAIGN IS FINISHED !!", "Here is your final score:",
                             "Campaign Result", "Decisively beaten", "Decisive victory"})
        EXPECT_TRUE(Logged(text)) << text;
    EXPECT_FALSE(Logged("CAMPAIGN SUMMARY"));
    EXPECT_FALSE(Logged("Date:"));
    EXPECT_EQ(zrtest::LayoutFaults(Log()), "");
    auto image = zr::ReadPng(shot);
    ASSERT_TRUE(image.has_value());
    zrtest::ExpectGoldenPicture(*image, zrtest::SourceDir() /
                                            "game/campaign/tests/golden/campaign_final.png");
}

// A campaign with no battle fought shows every tally 0, score 0 and a draw;
// a date past 1999 is written 20yy; Esc closes the page like CONTINUE.
TEST_F(CampaignSummaryTest, NoBattleFoughtAndADatePast1999) {
    Start("key Esc\n");
    PollMenuInput(1);
    ClearBattleState();
    gCampNum = 1;
    gScenario.month = 3;
    gScenario.year = 101;
    ShowCampaignSummary(0);
    EXPECT_TRUE(Logged("Date: 3/2001"));
    EXPECT_TRUE(Logged("Draw"));
    EXPECT_FALSE(Logged("Campaign Result"));
}

namespace {

// The popups over the fixture map, drawn by the map view's battle view.
class CampaignPopupScreens : public zrtest::FixtureScreenTest {
  protected:
    static constexpr int kTank = 3;
    static constexpr int kIcon = 4003;
    void SetUp() override {
        FixtureScreenTest::SetUp();
        InstallMapBattleView();
        icon_[0] = gIconSlotTable[kIcon][0];
        icon_[1] = gIconSlotTable[kIcon][1];
        gIconSlotTable[kIcon][0] = int16_t(zrtest::FixtureSprite(1));
        gIconSlotTable[kIcon][1] = int16_t(zrtest::FixtureSprite(2));
        // The tank of the force's second formation ("B"), third in it, led
        // by a German captain.
        FormationRecord& f = gForm[1];
        f.inUse = 1;
        f.side = 0;
        f.number = 1;
        UnitRecord& u = gUnit[kTank];
        std::snprintf(u.name, sizeof u.name, "%s", "Panzer IV H");
        u.formation = 1;
        u.formPosition = 3;
        u.leader = kTank;
        u.icon = kIcon;
        u.armour[0][1] = 80;
        u.armour[1][1] = 30;
        u.armour[2][1] = 30;
        u.armour[3][1] = 20;
        LeaderRecord& l = gLeader[kTank];
        std::snprintf(l.name, sizeof l.name, "%s", "Brandt");
        l.inUse = 1;
        l.unit = kTank;
        l.titleNation = 16;
        l.rank = 4;
        l.rally = 62;
        l.infantryCommand = 48;
        l.artilleryCommand = 35;
        l.armourCommand = 71;
        l.kills = 9;
        RedrawMap(1, 0);
    }
    void TearDown() override {
        gIconSlotTable[kIcon][0] = icon_[0];
        gIconSlotTable[kIcon][1] = icon_[1];
        InstallSilentBattleView();
        FixtureScreenTest::TearDown();
    }
    int16_t icon_[2] = {};
};

} // namespace

// The promotion of the commander of formation B, named by the index 222 the
// core force's update passes: a framed box over the map with his rank,
// ratings and kills. The map pane is golden.
TEST_F(CampaignPopupScreens, ALeaderPromotionOverTheMap) {
    ShowLeaderChangePopup(kTank, 1, 222, kLeaderPromoted);
    zrtest::ExpectGoldenPicture(zrtest::MapPanePicture(),
                                zrtest::SourceDir() /
                                    "game/campaign/tests/golden/leader_popup.png");
}

// The tank reaching experience 80: its name, "veteran", its experience and
// its leader's kills, its icon panel and the veteran's badge. The map pane
// is golden.
TEST_F(CampaignPopupScreens, AUnitThatBecomesVeteranWithItsBadge) {
    gUnit[kTank].experience = 80;
    ShowUnitImprovesPopup(kTank);
    zrtest::ExpectGoldenPicture(zrtest::MapPanePicture(),
                                zrtest::SourceDir() /
                                    "game/campaign/tests/golden/unit_improves_popup.png");
}
