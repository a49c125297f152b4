#include "campaign/rules/campaignbattle.h"

#include "campaign/rules/pickdraws.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/random.h"
#include "purchase/rules/artillerylimit.h"

#include <algorithm>

namespace {

constexpr int kUserCampaign = 3;
constexpr int kPbemCampaign = 5;
// Player 1's force value from which a defending or delaying player is more
// often sent forward instead.
constexpr int32_t kLargeDefendingForce = 26000;
constexpr int32_t kLargeDelayingForce = 32500;

// The missions of both players for a roll r: a high roll sends player 1
// into the attack, a low one puts him on the defence.
void SetMissionsFromRoll(int r) {
    uint8_t own = kMissionDefend, enemy = kMissionAssault;
    if (r > 85) {
        own = kMissionAssault;
        enemy = kMissionDefend;
    } else if (r >= 66) {
        own = kMissionAdvance;
        enemy = kMissionDelay;
    } else if (r >= 31) {
        own = kMissionAdvance;
        enemy = kMissionAdvance;
    } else if (r >= 16) {
        own = kMissionDelay;
        enemy = kMissionAdvance;
    }
    gScenario.mission[0] = own;
    gScenario.mission[1] = enemy;
}

// Rolls that stand for the whole range when the die replaces the roll.
int DieRoll() {
    constexpr int kRolls[5] = {99, 75, 50, 25, 5};
    return kRolls[RollDie(5) - 1];
}

// A large force is seldom left to sit still: a defending player 1 with a
// force of 26,000 points or more, or a delaying one with 32,500 or more,
// rolls again on a die that favours the attack.
int LargeForceRoll(int r) {
    const int32_t value = SideCostTotal(0);
    if (gScenario.mission[0] == kMissionDefend && value >= kLargeDefendingForce) {
        constexpr int kRolls[7] = {99, 99, 75, 75, 25, 50, 50};
        return kRolls[RollDie(7) - 1];
    }
    if (gScenario.mission[0] == kMissionDelay && value >= kLargeDelayingForce) {
        constexpr int kRolls[7] = {99, 99, 75, 50, 50, 50, 50};
        return kRolls[RollDie(7) - 1];
    }
    return r;
}

} // namespace

void RollCampaignMissions() {
    int r = Random(100) + gMissionBias;
    gSpecialBattle = 0;
    const bool requested = gBeachRequest != 0 || gWideRiverRequest != 0;
    if (!requested && Random(99) < 10) r = DieRoll();
    SetMissionsFromRoll(r);
    if (gBeachRequest == 1) gWideRiver = 0;
    if (gWideRiverRequest == 1) gWideRiver = 1;
    const bool campaign = gCampNum != 0 && gCampNum != kUserCampaign;
    if (campaign) {
        r = LargeForceRoll(r);
        SetMissionsFromRoll(r);
    }
    // The first battles of a campaign are meeting battles (the first four
    // of a PBEM campaign), unless the picker asked for a crossing or a
    // landing.
    const int meetingBattles = gCampNum == kPbemCampaign ? 3 : 1;
    if (!requested && campaign && uint16_t(gScenario.battlesFought) <= meetingBattles) {
        gScenario.mission[0] = gScenario.mission[1] = kMissionAdvance;
        gWideRiver = 0;
    }
    gSpecialBattle = 0;
}

int IsForceHeadquartersLost(int side) {
    // A side without a unit has no headquarters left to lead it.
    const int hq = FirstUnitOfSide(side);
    if (hq < 0) return 1;
    const UnitRecord& u = gUnit[hq];
    if (u.status < kStatusAbandoned || u.status > kStatusBurning) return 0;
    // The headquarters lives on in the crew that bailed out of its vehicle.
    if (u.vehicle) {
        const int crew = u.crewLink;
        if (IsLiveUnit(crew) && gUnit[crew].status < kStatusAbandoned) return 0;
    }
    return 1;
}

void ClearCampaignMap() {
    ClearMap();
}

uint16_t FirstPurchasePoints(int startYear) {
    // Before 1937 the formula falls below nothing; the points stay in the
    // range the purchase screen counts in.
    const int points = Random(250) + 50 * (startYear - 46) + 450;
    return uint16_t(std::clamp(points, 0, 65000));
}
