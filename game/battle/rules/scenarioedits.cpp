/*
 * Puts the scenario header, the unit markers and the map generator's settings into the state the
 * scenario editor needs when it opens, changes and saves a scenario. Each function writes the
 * global tables directly and keeps no state of its own. StartScenarioEdit empties both forces and
 * resets most settings before it has the battle conditions and map sides decided, and
 * PrepareScenarioSave goes through SetUnitSeenBytes for the markers.
 */
#include "battle/rules/scenarioedits.h"

#include "battle/rules/battleconditions.h"
#include "battle/rules/sideremoval.h"
#include "data/battleoptions.h"
#include "data/maprecords.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/mapgenstate.h"
#include "orders/rules/autodeploy.h"
#include "platform/random.h"

#include <cstring>
#include <utility>

namespace {

constexpr uint8_t kEditorVisibility = 70;
constexpr uint8_t kEditorGameLength = 27;
constexpr int kDugInMarkerBase = 2221; // the dug-in marker of unit u is 2221 + u
constexpr uint8_t kFirstTurnPhase = 3; // player 1's turn

} // namespace

void StartScenarioEdit() {
    gScenario.wind = uint8_t(Random(6));
    gScenario.mission[0] = gScenario.mission[1] = kMissionAdvance;
    gScenario.visibility = kEditorVisibility;
    // Both forces of whatever ran before are gone.
    for (int side = 0; side < 2; ++side) {
        RemoveSideFormations(side);
        RemoveSideUnits(side);
    }
    gMineBuy2[0] = gMineBuy2[1] = 0;
    gScenario.preparedScenario = 1;
    std::memset(gScenario.objectiveX, 0, sizeof gScenario.objectiveX);
    std::memset(gScenario.objectiveY, 0, sizeof gScenario.objectiveY);
    gBaseGroundType = 1;
    gScenario.season = kSeasonSummer;
    gScenario.gameLength = kEditorGameLength;
    gUrbanisation = -1;
    gArid = gSavannah = gSavannahStart = gWinterMapFlag = 0;
    gTimedObjectiveValue = 0;
    gScenario.timedObjective = 0;
    gScenario.timedObjectivePoints[0] = gScenario.timedObjectivePoints[1] = 0;
    SetBattleConditions();
    DecideMapSides();
    std::memset(gScenario.locationName, 0, kLocationNameLength);
    ClearMap();
    gHomeNation[0] = gScenario.nation[0];
    gHomeNation[1] = gScenario.nation[1];
    gAlliedBuy = 0;
}

void SwapMapEdges() {
    // A second call puts the edges back as they were, but the lock stays set.
    std::swap(gScenario.mapEdge[0], gScenario.mapEdge[1]);
    gSidesLocked = 1;
}

void SetScenarioLocationName(const char* name) {
    // Exactly 30 bytes are copied, so name must point to at least that many, and a 30-character
    // name leaves no terminator among them.
    std::memcpy(gScenario.locationName, name, kLocationNameLength);
}

void SetUnitSeenBytes(uint8_t seen) {
    // The loop covers free slots too; for unit 5 it writes locations 5 and 2226.
    for (int unit = 0; unit < kMaxUnits; ++unit) {
        gLoc[unit].hidden = seen;
        gLoc[kDugInMarkerBase + unit].hidden = seen;
    }
}

void PrepareScenarioSave() {
    SetUnitSeenBytes(1);
    gScenario.turn = 0;
    gScenario.header472 = 0;
    gScenario.phase = kFirstTurnPhase;
    gScenario.preparedScenario = 1;
}
