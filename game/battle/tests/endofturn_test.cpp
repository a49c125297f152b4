// The order of the end of a turn: which steps run, for which side, and which
// units take the last look round.
#include "battle/rules/endofturn.h"
#include "battle/screens/mapbattleview.h"
#include "data/battleview.h"

#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"
#include "platform/mapview/mapcursor.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::string> gTrace;

void Note(const char* step, int a = -9, int b = -9, int c = -9) {
    std::string line = step;
    for (int v : {a, b, c})
        if (v != -9) line += " " + std::to_string(v);
    // Every step after the cursor goes out sees it hidden.
    if (gCursorHidden) line += " *";
    gTrace.push_back(line);
}

const EndOfTurnSteps kTraced = {
    [] { Note("LayOutScreen"); },
    [](int side) { Note("ProcessAirLandings", side); },
    [](int side) { Note("ResolveLandingCasualties", side); },
    [](int side) { Note("MoraleRecovery", side); },
    [] { Note("OverrunAbandonedVehicles"); },
    [] { Note("UpdateWreckEffects"); },
    [] { Note("DrownUnitsInDeepWater"); },
    [] { Note("DriftSmoke"); },
    [](int side) { Note("RunBombardmentPhase", side); },
    [](int side) { Note("CounterBatteryFire", side); },
    [](int side) { Note("SurrenderPhase", side); },
    [](int side, int unit) { Note("RoutPhase", side, unit); },
    [](int side) { Note("EngineersClearMines", side); },
    [](int side) { Note("EngineersClearDragonTeeth", side); },
    [](int side) { Note("EngineersClearWire", side); },
    [](int side) { Note("ResolveDemolitions", side); },
    [](int side) { Note("UpdateCommandLinks", side); },
    [](int side) { Note("ResupplyFromAmmoCarriers", side); },
    [](int side) { Note("ShowTurnScore", side); },
    [](int side) { Note("HalveSavedShots", side); },
    [](int side) { Note("ResetFireCounters", side); },
    [](int side) { Note("ResetUnitTurnCounters", side); },
    [](int unit, int mode, int routed) { Note("UpdateSpotting", unit, mode, routed); },
    [](int unit) { Note("DetectMines", unit); },
};

class EndOfTurnOrder : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        gTrace.clear();
        // The trace marks the steps the map view runs with its cursor hidden.
        InstallMapBattleView();
    }
    void TearDown() override {
        InstallSilentBattleView();
        BattleTest::TearDown();
    }
    // A unit with men, Ready, on the map.
    int Unit(int side, int x) {
        const int u = MakeUnit(side, 1, x, 5);
        gUnit[u].men = 5;
        return u;
    }
    EndOfTurnStepsScope traced_{kTraced};
};

TEST_F(EndOfTurnOrder, StepsRunInTheirOrderForTheRightSide) {
    gScenario.turn = 4;
    const int a = Unit(1, 5);
    const int b = Unit(0, 6);
    EndOfTurn(1);
    const std::vector<std::string> expected = {
        "LayOutScreen",
        "ProcessAirLandings 1",
        "ResolveLandingCasualties 1",
        "MoraleRecovery 1 *",
        "OverrunAbandonedVehicles *",
        "UpdateWreckEffects *",
        "DrownUnitsInDeepWater *",
        "DriftSmoke *",
        "RunBombardmentPhase 0 *", // the side about to move
        "CounterBatteryFire 1 *",
        "SurrenderPhase 1 *",
        "RoutPhase 1 -1 *",
        "EngineersClearMines 1 *",
        "EngineersClearDragonTeeth 1 *",
        "EngineersClearWire 1 *",
        "ResolveDemolitions 1 *",
        "UpdateCommandLinks 1 *",
        "ResupplyFromAmmoCarriers 1 *",
        "ShowTurnScore 1 *",
        "HalveSavedShots 1 *",
        "ResetFireCounters 0 *",
        "ResetUnitTurnCounters 0 *",
        "UpdateSpotting " + std::to_string(a) + " 3 1 *",
        "DetectMines " + std::to_string(a) + " *",
        "UpdateSpotting " + std::to_string(b) + " 3 1 *",
        "DetectMines " + std::to_string(b) + " *",
    };
    EXPECT_EQ(gTrace, expected);
    EXPECT_EQ(+gCursorHidden, 0);
}

TEST_F(EndOfTurnOrder, SmokeDriftsFromTurnThree) {
    struct Case {
        int turn;
        bool drifts;
    };
    for (const Case& c :
         {Case{0, false}, Case{1, false}, Case{2, false}, Case{3, true}, Case{30, true}}) {
        gTrace.clear();
        gScenario.turn = uint8_t(c.turn);
        EndOfTurn(0);
        const bool drifted =
            std::find(gTrace.begin(), gTrace.end(), "DriftSmoke *") != gTrace.end();
        EXPECT_EQ(drifted, c.drifts) << "turn " << c.turn;
    }
}

TEST_F(EndOfTurnOrder, OnlyUnitsThatCanActTakeTheLastLook) {
    struct Case {
        const char* what;
        int status, men, reinforceTurn, offMap;
        bool looks;
    };
    const Case cases[] = {
        {"ready", kStatusReady, 5, 0, 0, true},
        {"pinned", kStatusPinned, 5, 0, 0, true},
        {"retreating", kStatusRetreating, 5, 0, 0, false},
        {"no men", kStatusReady, 0, 0, 0, false},
        {"off the map", kStatusReady, 5, 0, 1, false},
        {"reinforcement not yet arrived", kStatusReady, 5, 7, 0, false},
    };
    std::vector<int> units;
    for (const Case& c : cases) {
        const int u = Unit(0, 5 + int(units.size()));
        gUnit[u].status = uint8_t(c.status);
        gUnit[u].men = uint8_t(c.men);
        gUnit[u].reinforceTurn = uint8_t(c.reinforceTurn);
        gUnit[u].offMapNow = uint8_t(c.offMap);
        units.push_back(u);
    }
    EndOfTurn(0);
    for (std::size_t i = 0; i < units.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        const std::string look = "DetectMines " + std::to_string(units[i]) + " *";
        EXPECT_EQ(std::find(gTrace.begin(), gTrace.end(), look) != gTrace.end(), cases[i].looks);
    }
    // The waiting reinforcement is marked off the map.
    EXPECT_EQ(+gUnit[units[5]].offMapNow, 1);
    EXPECT_EQ(+gUnit[units[0]].offMapNow, 0);
}

// The game's own table runs the real rules: a quiet battle's end of turn
// sets the counters of the side about to move back.
class EndOfTurnGame : public BattleTest {};

TEST_F(EndOfTurnGame, ResetsTheCountersOfTheSideAboutToMove) {
    const int mover = MakeUnit(0, 1, 5, 5);
    const int next = MakeUnit(1, 1, 20, 20);
    for (int u : {mover, next}) {
        gUnit[u].hexesMoved = 4;
        gUnit[u].movesUsed = 7;
        gUnit[u].lastStepDir = 2;
    }
    gScenario.turn = 0;
    EndOfTurn(0);
    EXPECT_EQ(+gUnit[next].movesUsed, 0);
    EXPECT_EQ(+gUnit[next].hexesMovedLast, 4);
    EXPECT_EQ(+gUnit[next].lastStepDir, 9);
    EXPECT_EQ(+gUnit[mover].movesUsed, 7); // its own counters wait for its next turn
    EXPECT_EQ(+gCursorHidden, 0);
}

} // namespace
