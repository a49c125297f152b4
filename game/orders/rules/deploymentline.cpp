/*
 * Works out how far forward a side may set up and judges placement clicks against it.
 * DeploymentLimitsOf gathers map edge, mission and map width into one struct, and the tests read
 * the line, edge and editor switch from there, so the struct must be rebuilt when those globals
 * change. IsWaterRefused is a test of its own that CheckPlacement does not repeat. The last two
 * functions bound typed answers.
 */
#include "orders/rules/deploymentline.h"

#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/hexflags.h"

#include <algorithm>

namespace {

constexpr int kDemolitionClass = 228;
constexpr int kUserCampaignKind = 3;

bool IsAttackingMission(int side) {
    return gScenario.mission[side & 1] <= 1;
}

} // namespace

int DeploymentOffset(int side) {
    if (!IsAttackingMission(side)) return 0;
    // On a map 100 columns wide the half is 50 and the offset 20, so an attacker's line is column
    // 30 from the low edge and column 70 from the high one.
    return int(double(gMaxX / 2) * 0.4);
}

int DeploymentLineOf(int side, int offset) {
    side &= 1;
    const int half = gMaxX / 2;
    int line = gScenario.mapEdge[side] == 0 ? half - offset : half + offset;
    // The stored line replaces the computed one whole, so neither the offset nor the map edge
    // shifts it.
    if (gCampNum == kUserCampaignKind && gScenario.userCampaignBattle[side] != 0)
        line = gScenario.userCampaignBattle[side];
    return line;
}

DeploymentLimits DeploymentLimitsOf(int side) {
    DeploymentLimits limits;
    limits.side = side & 1;
    limits.edge = gScenario.mapEdge[limits.side] == 0 ? 0 : 1;
    limits.halfWidth = gMaxX / 2;
    limits.offset = DeploymentOffset(limits.side);
    limits.line = DeploymentLineOf(limits.side, limits.offset);
    limits.beachAttacker = gBeach == 1 && IsAttackingMission(limits.side);
    limits.editor = gEditorMode == 1;
    return limits;
}

DeploymentColumns DeploymentAreaColumns(const DeploymentLimits& limits) {
    // The inner max keeps the bounds in order on a very narrow map: std::clamp is undefined when
    // its low bound exceeds its high one.
    const int line = std::clamp(limits.line, 1, std::max(1, gMaxX - 2));
    if (limits.edge == 0) return {1, line};
    return {line, std::max(line, gMaxX - 2)};
}

bool IsBehindDeploymentLine(const DeploymentLimits& limits, int x) {
    if (limits.editor) return true;
    return limits.edge == 0 ? x < limits.line : x > limits.line;
}

bool IsOnDemolitionHalf(const DeploymentLimits& limits, int x) {
    if (limits.editor) return true;
    return limits.edge == 0 ? x <= limits.halfWidth : x >= limits.halfWidth;
}

bool IsWaterRefused(const DeploymentLimits& limits, int unit, int x, int y) {
    if (!IsUnitSlot(unit) || !IsHexInTables(x, y)) return false;
    if (gTerId[HexIndex(x, y)] != kTerIdOpenWater) return false;
    if (HexAt(x, y).flags & (kHexWoodenBridge | kHexStoneBridge)) return false;
    if (limits.beachAttacker) return false;
    const UnitRecord& u = gUnit[unit];
    if (UnitClassMobility[u.unitClass] > kMobTracked || u.swimSpeed != 0) return false;
    return x >= 1 && x < gMaxX - 1 && y >= 1 && y < gMaxY - 1;
}

PlacementRefusal CheckPlacement(const DeploymentLimits& limits, int unit, int x, int y) {
    const UnitRecord& u = gUnit[unit];
    if (!limits.editor && u.auxStatus == 2 && gScenario.turn == 0)
        return PlacementRefusal::kFixedAuxiliary;
    if (u.carrier >= 0) return PlacementRefusal::kRidesCarrier;
    if ((HexAt(x, y).flags & (kHexStoneBuilding | kHexWoodenBuilding)) &&
        UnitClassMobility[u.unitClass] != kMobFoot)
        return PlacementRefusal::kBuilding;
    // Outside the editor the unit must stand for the screen's side, whichever
    // edge the side deploys from.
    if (!limits.editor && LocationOf(unit).side != limits.side)
        return PlacementRefusal::kOutsideLine;
    const bool demolitionHalf = u.unitClass == kDemolitionClass && IsOnDemolitionHalf(limits, x);
    if (!demolitionHalf && !IsBehindDeploymentLine(limits, x))
        return PlacementRefusal::kOutsideLine;
    if (u.offMapClass != 0 || u.status >= 4) return PlacementRefusal::kNotOnBoard;
    return PlacementRefusal::kNone;
}

int GameLengthFromAnswer(int answer) {
    if (answer < 0) return -1;
    if (answer == 0) return 1;
    return answer > 90 ? 90 : answer;
}

int VisibilityFromAnswer(int answer) {
    if (answer < 0) return -1;
    return answer > 90 ? 90 : answer;
}
