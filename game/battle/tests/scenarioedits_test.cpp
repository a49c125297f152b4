// The scenario editor's steps with no screen: a fresh scenario forgets the
// forces and objectives of the battle before it, a scenario about to be
// written hides every unit's markers, and swapping the edges locks them.
#include "battle/rules/scenarioedits.h"

#include "data/battleoptions.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"

#include <cstring>

namespace {

constexpr int kDugInMarkerBase = 2221;

class ScenarioEdits : public BattleTest {};

TEST_F(ScenarioEdits, AFreshScenarioForgetsTheBattleBeforeIt) {
    MakeUnit(0, 1, 2, 2);
    MakeUnit(1, 1, 5, 5);
    gScenario.objectiveX[3] = 4;
    gScenario.timedObjective = 20;
    std::strcpy(gScenario.locationName, "Arnhem");
    StartScenarioEdit();
    EXPECT_EQ(CountUnits(0), 0);
    EXPECT_EQ(CountUnits(1), 0);
    EXPECT_EQ(gScenario.objectiveX[3], 0);
    EXPECT_EQ(gScenario.timedObjective, 0);
    EXPECT_EQ(gScenario.locationName[0], '\0');
    EXPECT_EQ(gScenario.preparedScenario, 1);
    EXPECT_LT(gScenario.wind, 6);
}

TEST_F(ScenarioEdits, AScenarioAboutToBeWrittenHidesEveryMarker) {
    gScenario.phase = 6;
    gScenario.turn = 4;
    PrepareScenarioSave();
    for (int u = 0; u < kMaxUnits; ++u) {
        EXPECT_EQ(gLoc[u].hidden, 1) << u;
        EXPECT_EQ(gLoc[kDugInMarkerBase + u].hidden, 1) << u;
    }
    EXPECT_EQ(gScenario.phase, 3);
    EXPECT_EQ(gScenario.turn, 0);
    EXPECT_EQ(gScenario.preparedScenario, 1);
    // Back on the editor every marker shows again.
    SetUnitSeenBytes(0);
    for (int u = 0; u < kMaxUnits; ++u) {
        EXPECT_EQ(gLoc[u].hidden, 0) << u;
        EXPECT_EQ(gLoc[kDugInMarkerBase + u].hidden, 0) << u;
    }
}

TEST_F(ScenarioEdits, SwappingTheEdgesLocksTheSides) {
    gScenario.mapEdge[0] = 1;
    gScenario.mapEdge[1] = 0;
    gSidesLocked = 0;
    SwapMapEdges();
    EXPECT_EQ(gScenario.mapEdge[0], 0);
    EXPECT_EQ(gScenario.mapEdge[1], 1);
    EXPECT_EQ(gSidesLocked, 1);
}

} // namespace
