/*
 * Works out both sides' campaign points as a chain of adjustments held in 64 bits and capped to 32
 * on return. The missions, river, beach and special-battle state are read from globals and must be
 * set before the call. The order of the steps matters, since a percentage scales only what was
 * added before it.
 */
#include "battle/rules/campaignpoints.h"

#include "battle/rules/battlepoints.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/preferences.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "data/usercampaign.h"
#include "platform/random.h"
#include "purchase/rules/purchasestate.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kUserCampaign = 3, kPbemCampaign = 5;
constexpr int32_t kMostDefenderForce = 26000, kMostDelayerForce = 32500;

bool Attacks(int mission) {
    return mission < kMissionDelay;
}

bool MeetingOfAdvances() {
    return gScenario.mission[0] == kMissionAdvance && gScenario.mission[1] == kMissionAdvance;
}

} // namespace

int32_t CampaignMinimumPoints() {
    switch (gScenario.difficulty) {
    case -3:
        return 2500;
    case -2:
        return 2000;
    case -1:
        return 1750;
    default:
        return 1500;
    }
}

int32_t SideCoreCost(int side) {
    int32_t total = 0;
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u)
        if (gUnit[u].inUse && gUnit[u].coreUnit && gUnit[u].side == side) total += gUnit[u].cost;
    return total;
}

int32_t PlayerOneCampaignPoints(int32_t coreCost) {
    const int32_t least = CampaignMinimumPoints();
    const int mission = gScenario.mission[0], enemy = gScenario.mission[1];
    // A tenth of the core force, but at least 200: a core of 5000 gives 500.
    int64_t p = std::max<int32_t>(coreCost / 10, 200);
    p += 2 * gScenario.decisiveVictories[0] + gScenario.marginalVictories[0];
    if (gSpecialBattle == 1 || gSpecialBattle == 2) p /= 2;
    // From 500 points an assault makes 1390 and a defence 180; the additions below are not scaled.
    if (!MeetingOfAdvances()) p = p * MissionShare(mission) / 100;
    if (gBeach && Attacks(mission))
        p += 3000;
    else if (gWideRiver && Attacks(mission))
        p += 1500;
    if (mission == kMissionAssault) p += 3000 + Random(1000);
    if (enemy == kMissionDelay || enemy == kMissionDefend) p = std::max<int64_t>(p, least);
    if (gScenario.difficulty < 0 && gScenario.difficulty >= -3) p += -100 * gScenario.difficulty;
    p += Random(150);
    // This lower floor holds whatever the enemy's mission: with a least of 1500 it is 750 for an
    // attacker and 500 for a holding side.
    p = std::max<int64_t>(p, Attacks(mission) ? least / 2 : least / 3);
    const int64_t most = mission == kMissionDefend  ? kMostDefenderForce
                         : mission == kMissionDelay ? kMostDelayerForce
                                                    : INT64_MAX;
    // Support over the cap is dropped whole, not trimmed: a defending core of 25500 with 600
    // points makes 26100, so p becomes 0.
    if (coreCost > most || coreCost + p > most) p = 0;
    if (gCampNum == kUserCampaign) {
        const int node = gScenario.userCampaignNode;
        int32_t v = 0;
        if (node >= 0 && node < kUserCampaignNodes) v = gUserCampaign.supportPoints[node];
        const int64_t magnitude = v < 0 ? -int64_t(v) : v;
        // A positive node value only lowers p (300 replaces 500, 800 does not), a negative one
        // sets its magnitude whatever p is, and 0 leaves p alone.
        if ((v != 0 && magnitude < p) || v < 0) p = magnitude;
    }
    return int32_t(std::min<int64_t>(p, INT32_MAX));
}

int32_t PlayerTwoCampaignPoints(int32_t forceCost) {
    const int mission = gScenario.mission[1];
    int64_t p = forceCost;
    // A force of 2000 against a defender gives 720 + 100 = 820, and the defender's bonus below
    // makes it 870.
    if (!MeetingOfAdvances()) p = int64_t(forceCost) * MissionShare(mission) / 100 + 100;
    p = std::max<int64_t>(p, 150);
    if (mission == kMissionDefend) p += 50;
    if (Attacks(mission)) {
        if (gBeach)
            p += 100;
        else if (gWideRiver)
            p += 50;
    }
    if (gSpecialBattle > 0 && gCampNum != kPbemCampaign) p = TruncatedProduct(int32_t(p), 1.15);
    // The preference comes last and overrides every step above.
    if (gPref[kPrefPoint1] > 0) p = gPref[kPrefPoint1];
    return int32_t(std::min<int64_t>(p, INT32_MAX));
}
