#include "campaign/rules/battlescore.h"

#include "battle/rules/battleend.h"
#include "campaign/rules/losscategories.h"
#include "combat/rules/destruction.h"
#include "combat/rules/firemissions.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/opfire.h"
#include "data/scenario.h"
#include "data/unitrecord.h"

#include <cstring>

namespace {

constexpr int kCrewClass = 54;
constexpr int kPbemCampaign = 5;
constexpr uint8_t kPbemCampaignKeepsLevels = 12;
constexpr int kPhaseSecondReport = 9;

// The side whose losses a unit counts in; -1 for a side field that names
// neither player.
int SideOf(int unit) {
    const int side = gLoc[unit].side;
    return side == 0 || side == 1 ? side : -1;
}

// Off the map: x at or beyond the map width, "no hex" (-1) read unsigned.
bool IsOffTheMap(int unit) {
    return uint16_t(gLoc[unit].x) >= gMaxX;
}

// A vehicle that drove off the map on its own counts for nothing: neither
// its damage nor its loss. Aircraft, off-board support and passengers do,
// and so does a destroyed vehicle whose wreck left the map: a boat sunk in
// deep water, a vehicle that fell with its bridge.
bool LeftTheMap(const UnitRecord& u, int unit) {
    return IsOffTheMap(unit) && !u.airborne && !u.offMapClass && u.vehicle && u.carrier < 0 &&
           u.status < kStatusDestroyed;
}

uint16_t Cost(const UnitRecord& u) {
    return uint16_t(u.cost);
}

// The men a unit lost, with its linked crew's; a crew and a unit without a
// type count none of their own.
int MenLostOf(const UnitRecord& u) {
    if (u.unitClass == kCrewClass || u.templateSlot < 0) return 0;
    int men = u.menLost;
    if (IsUnitSlot(u.crewLink)) men += gUnit[u.crewLink].menLost;
    return men;
}

void CountUnitLosses(int unit) {
    const UnitRecord& u = gUnit[unit];
    const int side = SideOf(unit);
    if (side < 0) return;
    const int other = 1 - side;
    const int category = LossCategoryOfClass(u.unitClass);
    const int men = MenLostOf(u);
    gScenario.battleMenLost[side] += men;
    gScenario.campaignMenLost[side] = uint16_t(gScenario.campaignMenLost[side] + men);
    if (u.status >= kStatusDestroyed) {
        gScenario.score[other] += Cost(u);
        ++gScenario.battleLosses[side][category];
        ++gScenario.campaignLosses[side][category];
    } else if (u.damage != 0) {
        gScenario.score[other] += uint16_t(u.damage);
    }
}

// The scores a forced result gives (player 1, player 2).
void ApplyForcedResult() {
    static constexpr uint32_t kForced[5][2] = {
        {2000, 0}, {2000, 500}, {0, 2000}, {500, 2000}, {1000, 1000}};
    if (gCheatMode != 1 || gForcedResult < 1 || gForcedResult > 5) return;
    gScenario.score[0] = kForced[gForcedResult - 1][0];
    gScenario.score[1] = kForced[gForcedResult - 1][1];
    gForcedResult = 0;
}

// The value of the objectives each player holds.
void SumHeldObjectives(uint32_t held[2]) {
    held[0] = held[1] = 0;
    for (int i = 0; i < kObjectiveCount; ++i) {
        const uint8_t owner = gScenario.objectiveOwner[i];
        if (owner <= 1) held[owner] += gScenario.objectiveValue[i];
    }
}

// Player 1 leads only with more than player 2 holds.
int LeaderOf(const uint32_t held[2]) {
    return held[0] > held[1] ? 0 : 1;
}

} // namespace

int ObjectiveLeader() {
    uint32_t held[2];
    SumHeldObjectives(held);
    return LeaderOf(held);
}

void ScoreBattleRecords() {
    std::memset(gScenario.battleMenLost, 0, sizeof gScenario.battleMenLost);
    std::memset(gScenario.battleLosses, 0, sizeof gScenario.battleLosses);
    // The objectives held open the scores and name the leader.
    uint32_t held[2];
    SumHeldObjectives(held);
    gScenario.score[0] = held[0];
    gScenario.score[1] = held[1];
    const int leader = LeaderOf(held);
    // Damage counts up to the unit's cost, and the loser's abandoned
    // vehicles become losses of full value. Free slots take no part.
    for (int unit = 0; unit < gUnitCount && unit < kMaxUnits; ++unit) {
        UnitRecord& u = gUnit[unit];
        if (!u.inUse) continue;
        if (uint16_t(u.damage) > Cost(u)) u.damage = u.cost;
        if (u.status == kStatusAbandoned && gLoc[unit].side != leader) DestroyUnit(unit, 1, -1);
    }
    for (int unit = 0; unit < gUnitCount && unit < kMaxUnits; ++unit) {
        const UnitRecord& u = gUnit[unit];
        if (!u.inUse || LeftTheMap(u, unit)) continue;
        CountUnitLosses(unit);
    }
    ApplyForcedResult();
}

void AddReportBonuses() {
    // Points of timed objectives that are off are cleared before they count,
    // not only before they are shown: the total is the sum of the lines.
    if (gScenario.timedObjective == 0)
        gScenario.timedObjectivePoints[0] = gScenario.timedObjectivePoints[1] = 0;
    gScenario.score[0] +=
        uint32_t(gScenario.artilleryPenalty[1]) + uint32_t(gScenario.timedObjectivePoints[0]);
    gScenario.score[1] +=
        uint32_t(gScenario.artilleryPenalty[0]) + uint32_t(gScenario.timedObjectivePoints[1]);
}

int VictoryLevel(uint32_t total1, uint32_t total2) {
    // Twice and eight times a 32-bit total need more than 32 bits.
    const int64_t t1 = total1, t2 = total2;
    if (double(t1) > 7.99 * double(t2)) return kDecisiveVictory;
    if (t1 > 2 * t2) return kMarginalVictory;
    if (8 * t1 < t2) return -kDecisiveVictory;
    if (2 * t1 < t2) return -kMarginalVictory;
    return kDraw;
}

void DecideVictoryLevels() {
    if (gCampNum == kPbemCampaign && gScenario.phase == kPbemCampaignKeepsLevels) return;
    const int level = VictoryLevel(gScenario.score[0], gScenario.score[1]);
    gScenario.resultLevel[0] = int16_t(level);
    gScenario.resultLevel[1] = int16_t(-level);
}

int ResultTextLevel() {
    if (gCompSide == 0) return gScenario.resultLevel[1];
    if ((gCompSide == 2 || gCompSide == 3) && gCampNum == 0)
        return gScenario.phase == kPhaseSecondReport ? gScenario.resultLevel[1]
                                                     : gScenario.resultLevel[0];
    return gScenario.resultLevel[0];
}

int CampaignResultClass() {
    const int level = gScenario.resultLevel[0];
    if (level >= kDecisiveVictory) return 3;
    return level == kMarginalVictory ? 2 : 1;
}

void ResetBattleState() {
    for (int unit = 0; unit < kMaxUnits; ++unit) {
        UnitRecord& u = gUnit[unit];
        if (!u.inUse) continue;
        const int16_t first = u.weapon[0];
        if (first >= 500) {
            u.maxFireRange = 1;
        } else {
            const WeaponRecord* w = WeaponAt(first);
            u.maxFireRange = w ? w->range : 0;
        }
    }
    for (FormationRecord& f : gForm)
        if (f.inUse) f.rallyX = f.rallyY = 0;
    ClearAllOpFireFilters();
}

void CancelPendingMissions() {
    for (int unit = 0; unit < kMaxUnits; ++unit)
        if (uint8_t* plan = MissionPlanOf(unit)) plan[0] = 0;
}

void DecideBattleReport(uint32_t standard[2]) {
    ResetBattleState();
    CancelPendingMissions();
    standard[0] = gScenario.score[0];
    standard[1] = gScenario.score[1];
    AddReportBonuses();
    DecideVictoryLevels();
}

BattleResultReport DecideBattleResult() {
    BattleResultReport report;
    report.scored = true;
    if (gQuitBattle == 1 && gCheatMode == 0) return report;
    report.decided = true;
    DecideBattleReport(report.standard);
    return report;
}

BattleResultReport ScoreBattleResult() {
    if (gGameAbandoned == 1) return {};
    ScoreBattleRecords();
    return DecideBattleResult();
}
