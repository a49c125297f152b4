// A new single battle from its set-up through its purchases, on the
// scripted back end in a copy of the starter installation.
#include "battle/screens/newbattle.h"

#include "ai/rules/goalhex.h"
#include "battle/rules/battlepoints.h"
#include "battle/screens/battledriver.h"
#include "battle/tests/assaultscript.h"
#include "combat/rules/combatflags.h"
#include "common/pngfile.h"
#include "common/testsupport/goldenpicture.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/preferences.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/unitslots.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/regiontables.h"
#include "platform/random.h"
#include "purchase/rules/artillerylimit.h"
#include "shell/tests/shelltestsupport.h"

#include <array>
#include <string>

namespace {

class NewBattleTest : public ShellGame {};

// The widest run of water hexes along a row.
int WidestRiverBed(int y) {
    int widest = 0, run = 0;
    for (int x = 0; x < gMaxX; ++x) {
        run = HexAt(x, y).height < 0 ? run + 1 : 0;
        if (run > widest) widest = run;
    }
    return widest;
}

} // namespace

// The battle driver builds the new battle and goes on after both purchases
// to the placement, the deployments and the turns; the battle ends in its
// report.
TEST_F(NewBattleTest, AnAssaultOverAWideRiverIsBuiltAndPlayed) {
    // Player 1 buys an infantry formation beside the headquarters, so the
    // defender's share pays for its own headquarters and more.
    zrtest::TempDir shots;
    const auto report = shots.path() / "new_battle_report.png";
    Start(zrtest::AssaultOverARiverScript(
        "press INFANTRY\npress #2\npress BUY\npress EXIT\npress DONE\n", report.string()));
    SetRandomSeed(1);
    // The main menu polled before BATTLE: the script paces itself on it.
    PollMenuInput(1);
    gScenario.phase = 0;
    BattleDriver();
    EXPECT_EQ(gInterruptFlag, 0);
    EXPECT_EQ(+gScenario.nation[0], 16);
    EXPECT_EQ(+gScenario.nation[1], 11);
    EXPECT_EQ(+gScenario.month, 1);
    EXPECT_EQ(+gScenario.year, 43);
    EXPECT_EQ(+gScenario.mission[0], 0);
    EXPECT_EQ(+gScenario.mission[1], 3);
    EXPECT_EQ(gMaxX, 80);
    EXPECT_EQ(gMaxY, 120);
    EXPECT_EQ(gBeach, 0);
    EXPECT_EQ(+gScenario.season, 2);
    // The battle location picker chose the place of the Eastern front for
    // the pair and the date, and named it; the set-up screen's river
    // crosses it.
    EXPECT_LE(+gScenario.location, 250);
    EXPECT_NE(gScenario.locationName[0], 0);
    // Player 2 (the computer, defending) got 36 % of what player 1 spent.
    EXPECT_EQ(gAllowed, uint16_t(SideCostTotal(0) * 36 / 100));
    EXPECT_GT(CountUnits(1), 0);
    EXPECT_EQ(+gScenario.mapEdge[0], 0);
    EXPECT_EQ(+gScenario.mapEdge[1], 1);
    EXPECT_GE(+gScenario.gameLength, 20);
    // The river runs north to south, four hexes wide (its bed below the
    // banks, frozen over in a Russian January).
    for (int y : {10, 60, 110})
        EXPECT_GE(WidestRiverBed(y), 4) << "row " << y;
    // Every objective is player 2's (the defender), on the map, with its flag.
    for (int i = 0; i < kObjectiveCount; ++i) {
        EXPECT_GE(+gScenario.objectiveX[i], 1);
        EXPECT_LE(+gScenario.objectiveX[i], gMaxX - 2);
        EXPECT_GE(+gScenario.objectiveY[i], 1);
        EXPECT_LE(+gScenario.objectiveY[i], gMaxY - 2);
        EXPECT_EQ(+gScenario.objectiveOwner[i], 1);
        EXPECT_EQ(+gLoc[kObjectiveFlagBase + i].x, +gScenario.objectiveX[i]);
    }
    const std::string log = Log();
    EXPECT_NE(log.find("How wide should the river be?"), std::string::npos);
    EXPECT_NE(log.find(" Germany  POINTS "), std::string::npos);
    EXPECT_NE(log.find("battle phase 7 turn 0"), std::string::npos);
    EXPECT_NE(log.find("battle phase 5 turn"), std::string::npos);
    EXPECT_NE(log.find("BATTLE REPORT"), std::string::npos);
    // The report of the battle: both nations, the losses and the scores.
    auto image = zr::ReadPng(report);
    ASSERT_TRUE(image.has_value());
    zrtest::ExpectGoldenPicture(*image, zrtest::SourceDir() /
                                            "game/battle/tests/golden/new_battle_report.png");
}

// A generated battle's map is one run of the generator over the region's
// eight values: its objectives are the ones the generator placed, and the
// draws after the map go on from the generator's last.
TEST_F(NewBattleTest, AGeneratedMapKeepsTheObjectivesTheGeneratorPlaced) {
    Start("");
    gMaxX = 60;
    gMaxY = 60;
    gCustomMap = 0;
    gScenario.location = 21;
    gScenario.season = 1;
    using Objectives = std::array<int, 3 * kObjectiveCount + 1>;
    const auto objectivesAndNextDraw = [] {
        Objectives o{};
        for (int i = 0; i < kObjectiveCount; ++i) {
            o[3 * i] = gScenario.objectiveX[i];
            o[3 * i + 1] = gScenario.objectiveY[i];
            o[3 * i + 2] = gScenario.objectiveValue[i];
        }
        o.back() = Random(1 << 30);
        return o;
    };
    SetRandomSeed(7);
    MakeGeneratedBattleMap();
    const Objectives battle = objectivesAndNextDraw();
    SetRandomSeed(7);
    const int16_t* w = RegionWordsOf(21);
    LoadRegionLevels(21);
    GenerateRandomMap(w[kRegionStreams], w[kRegionHillDensity], w[kRegionUrbanisation],
                      w[kRegionTreeLevel], w[kRegionMaxHillHeight], w[kRegionHillBaseSize],
                      w[kRegionGrass], w[kRegionRough]);
    EXPECT_EQ(battle, objectivesAndNextDraw());
}

TEST_F(NewBattleTest, ExitOnTheSetUpScreenCancelsTheBattle) {
    Start("press EXIT\n");
    PollMenuInput(1);
    gAllowed = 7;
    gScenario.phase = 0;
    BattleDriver();
    EXPECT_EQ(gInterruptFlag, 1);
    EXPECT_EQ(gAllowed, 7);
    EXPECT_EQ(+gScenario.phase, 0);
}

// A goal hex chosen in an earlier battle of the run never carries over to
// the new battle's map.
TEST_F(NewBattleTest, ANewBattleStartsWithoutGoalHexes) {
    Start("press EXIT\n");
    PollMenuInput(1);
    gGoalX[0] = 40;
    gGoalY[0] = 41;
    gGoalX[1] = 20;
    gGoalY[1] = 21;
    gScenario.phase = 0;
    BattleDriver();
    EXPECT_EQ(gInterruptFlag, 1);
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(gGoalX[side], -1);
        EXPECT_EQ(gGoalY[side], -1);
    }
}

// Player 1's points: the preference when set, else a random amount by the
// year; a defender's and a delayer's are capped.
TEST_F(NewBattleTest, PlayerOnePointsTakeThePreferenceAndTheMissionCaps) {
    Start("");
    struct Case {
        int points, mission;
        uint16_t allowed;
    } cases[] = {{2000, 0, 2000}, {65000, 3, 26000}, {65000, 2, 32500}, {65000, 1, 65000}};
    gScenario.year = 43;
    for (const Case& c : cases) {
        gPref[kPrefPoint0] = int16_t(uint16_t(c.points));
        gScenario.mission[0] = uint8_t(c.mission);
        SavePreferences();
        EXPECT_EQ(PlayerOnePoints(), +c.allowed) << c.points << " " << c.mission;
    }
}

TEST_F(NewBattleTest, WithoutBattlePointsPlayerOneGetsARandomAmountByTheYear) {
    Start("");
    gPref[kPrefPoint0] = 0;
    SavePreferences();
    gScenario.mission[0] = 1;
    gScenario.year = 43;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SetRandomSeed(seed);
        const int points = PlayerOnePoints();
        EXPECT_GE(points, 1800);
        EXPECT_LT(points, 4300);
    }
}
