// A generated campaign between two battles in the scripted game: a game saved
// after a battle's scoring is started from the main menu and resumes at the
// core force's rebuild menu; one damaged tank is fixed, Continue leaves for
// the next battle's purchase, whose EXIT goes back to the main menu.
#include "campaign/rules/campaignbattlecourse.h"
#include "campaign/rules/generatedcourse.h"
#include "common/pngfile.h"
#include "common/testsupport/goldenpicture.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/leader.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "game/tests/savedgameslot.h"
#include "game/tests/scriptedrun.h"
#include "mapgen/rules/mapgenerator.h"
#include "platform/gamefolder.h"
#include "platform/mempool.h"
#include "platform/random.h"
#include "purchase/rules/formationbuy.h"
#include "tests/layoutfaults.h"

#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr const char* kTitle = "Campaign after Prokhorovka";
constexpr int kRebuildSlot = 6;
constexpr int kGermany = 16, kRussia = 11;
constexpr int kHqFormation = 1;  // the battalion headquarters
constexpr int kTankPlatoon = 11; // five PzIV H
constexpr int kDamage = 60;      // fixed for 30 points
// The platoon's second tank, damaged: the list's third row.
constexpr const char* kDamagedRow = "button 3 200 108 386 120 - B1 PzKpfw IV H     Fix Cost  30";

// A copy of the installation with a generated campaign saved in slot 6 on
// the save screen after its first battle (phase 5): Germany's core force of
// the battalion headquarters and a PzIV H platoon, one tank damaged, won
// marginally against Russia in July 1943; 100 points are left from before.
// The leaders stand at ranks and the units at experience that the update
// after the battle neither promotes nor improves to a new band.
struct CampaignBetweenBattles {
    zrtest::TempDir folder;
    CampaignBetweenBattles() {
        std::filesystem::copy(zrtest::GameDir(), folder.path(),
                              std::filesystem::copy_options::recursive);
        SetGameFolder(folder.path());
        if (!PoolExists()) PoolCreate(40000000);
        ClearBattleState();
        SetRandomSeed(7);
        gMaxX = 20;
        gMaxY = 20;
        gScenario.nation[0] = kGermany;
        gScenario.nation[1] = kRussia;
        for (int i = 0; i < 4; ++i)
            gScenario.campaignChoice[i] = kRussia;
        gScenario.campaignChoice[0] = kGermany;
        gScenario.month = 7;
        gScenario.year = 43;
        gScenario.season = 1;
        gScenario.location = 0;
        gScenario.mapEdge[1] = 1;
        GenerateMapForRegion(0);
        EXPECT_NE(LoadNationOob(kGermany), nullptr);
        gCamp = 1;
        gCampNum = kGeneratedCampaign;
        gAllowed = 60000;
        for (int slot : {kHqFormation, kTankPlatoon}) {
            EXPECT_GT(FormationCost(slot, 0), 0) << slot;
            BuyFormation(0, slot);
        }
        const int16_t platoon = gUnit[gUnitCount - 1].formation;
        for (int u = 0; u < gUnitCount; ++u) {
            if (gUnit[u].formation == platoon && gUnit[u].formPosition == 1)
                gUnit[u].damage = kDamage;
            gUnit[u].experience = 60;
            gLoc[u].x = int16_t(3 + u);
            gLoc[u].y = 5;
        }
        for (LeaderRecord& l : gLeader)
            if (l.inUse) {
                l.rank = 7;
                l.campaignCounter = 0;
            }
        gScenario.campaignRunning = 1;
        gScenario.phase = kCampaignBattleScored;
        gScenario.turn = 14;
        gScenario.gameLength = 24;
        gScenario.resultLevel[0] = 1;
        gScenario.resultLevel[1] = -1;
        gScenario.campaignStartMonth = 7;
        gScenario.campaignStartYear = 43;
        gScenario.campaignEndMonth = 5;
        gScenario.campaignEndYear = 45;
        gScenario.campaignBattles = 10;
        gScenario.dateStep = 100;
        gMoney = 100;
        gCompSide = 1;
        zrtest::WriteSavedGameSlot(kRebuildSlot, kTitle);
    }
};

// The number after "Points: " in the n-th heading of the rebuild menu.
int PointsShown(const std::string& log, int n) {
    const std::string heading = "SELECT UNIT TO REBUILD     Points: ";
    std::size_t at = 0;
    for (int i = 0; i <= n; ++i) {
        at = log.find(heading, i == 0 ? 0 : at + 1);
        if (at == std::string::npos) return -1;
    }
    return std::stoi(log.substr(at + heading.size()));
}

} // namespace

TEST(RebuildRun, ASavedCampaignResumesAtTheRebuildMenuAndFixesOneTank) {
    CampaignBetweenBattles campaign;
    zrtest::TempDir dir;
    const auto shot = dir.path() / "rebuild_run.png";
    const std::string script =
        std::string("press SAVED GAMES\npress ") + kTitle + "\npress START\nawait CONTINUE\n" +
        zrtest::Pause(2) + "press CONTINUE\nawait Fix All\n" + zrtest::Pause(2) + "press #3\n" +
        zrtest::Pause(3) + "shot " + shot.string() + "\npress Continue\nawait DONE\n" +
        zrtest::Pause(2) + "press EXIT\n" + zrtest::Pause(2) + "press EXIT\n";
    const zrtest::RunResult run = zrtest::RunScripted(dir, script, "", campaign.folder.path());
    zrtest::KeepShots(dir, run, "rebuild_run.log", std::array{"rebuild_run.png"});
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 3000 ? run.log.size() - 3000 : 0);
    const std::string& log = run.log;
    const auto start = log.find("input press START");
    ASSERT_NE(start, std::string::npos);
    const auto fix = log.find("input press #3", start);
    ASSERT_NE(fix, std::string::npos);
    // The menu's commands, the date moved on by a month, and the list.
    const std::string menu = log.substr(start, fix - start);
    for (const char* text :
         {"- Fix All", "- Fix\n", "- Change", "- Review", "- Encyclopaedia", "- Continue",
          "help 102 Exit the Rebuild Menu", "Timeline: August 1943",
          "A0 Stab            Fix Cost   0", "B0 PzKpfw IV H     Fix Cost   0", kDamagedRow})
        EXPECT_NE(menu.find(text), std::string::npos) << text;
    // The fix costs its 30 points, the row shows no cost left, and Continue
    // leads to the next battle's purchase, whose EXIT goes back to the main
    // menu.
    for (const char* text : {"B1 PzKpfw IV H     Fix Cost   0", "input press Continue", " DONE\n",
                             "input press EXIT", "Closing Down"})
        EXPECT_NE(log.find(text, fix), std::string::npos) << text;
    // The campaign summary, the rebuild menu and the next battle's purchase
    // keep their texts in place: every caption inside its button
    // ("MAP/Preferences" the longest), the summary's tallies apart and the
    // purchase's support points inside their box.
    EXPECT_EQ(zrtest::LayoutFaults(log.substr(start)), "");
    const int before = PointsShown(log, 0), after = PointsShown(log, 1);
    EXPECT_GT(before, 100);
    EXPECT_EQ(after, before - kDamage / 2);
    const auto picture = zr::ReadPng(shot);
    ASSERT_TRUE(picture.has_value());
    zrtest::ExpectGoldenPicture(*picture,
                                zrtest::SourceDir() / "game/tests/golden/rebuild_run.png");
}
