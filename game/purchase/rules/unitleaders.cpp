#include "purchase/rules/unitleaders.h"

#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/leader.h"
#include "data/leadernames.h"
#include "data/unitrecord.h"
#include "platform/debuglog.h"
#include "platform/random.h"
#include "purchase/rules/nationratings.h"
#include "purchase/rules/purchasestate.h"

#include <cstring>

namespace {

constexpr int kNameRows = sizeof gNameUsed / sizeof gNameUsed[0];
// Draws of a free leader name: about a thousand when all are in use.
constexpr int kMostNameDraws = 20000;
constexpr int kFreshNameRows = 18;

// Ratings stop at 0 and 255: a poor nation's leader would otherwise wrap
// round to the best rally or command in the game.
uint8_t ClampByte(int v) {
    return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

// A command rating: full for the leader's own branch (or every branch above
// 2), a quarter otherwise, then spread by two draws.
uint8_t CommandRating(int base, bool ownBranch) {
    const int value = ownBranch ? base : base / 4;
    const int up = Random(20);
    const int down = Random(10);
    return ClampByte(value + up - down);
}

} // namespace

int CreateUnitLeader(int side, int branch, int rank, int unit) {
    if (!IsUnitSlot(unit)) return -1;
    const int nation = RatingsNation(side);
    const int band = BattleYearBand();
    PickLeaderName(side, unit);
    LeaderRecord& l = gLeader[unit];
    l.inUse = 1;
    l.rallyUsed = 0;
    l.titleNation = static_cast<uint8_t>(nation);
    l.rank = static_cast<uint8_t>(rank);
    int rallyBase, commandBase;
    if (gPref[kPrefCountryExp] == 1) {
        rallyBase = NationMorale(nation, band);
        commandBase = (NationExperience(nation, band) & 0xff) - 5;
    } else {
        rallyBase = TroopQuality(side);
        commandBase = rallyBase - 10;
    }
    int rally = (Random(rallyBase) + 5) / 2 + (rallyBase + 5) / 2;
    rally += Random(6);
    rally -= Random(6);
    l.rally = ClampByte(rally);
    l.campaignCounter = 0;
    l.kills = 0;
    l.infantryCommand = CommandRating(commandBase, branch == 0 || branch > 2);
    l.artilleryCommand = CommandRating(commandBase, branch == 1 || branch > 2);
    l.armourCommand = CommandRating(commandBase, branch == 2 || branch > 2);
    if (gUnit[unit].unitClass == 55) // a headquarters directs the guns
        l.artilleryCommand = ClampByte(l.artilleryCommand + 15 + Random(12));
    return unit;
}

void PickLeaderName(int side, int leader) {
    if (!IsLeaderSlot(leader)) return;
    const int nation = RatingsNation(side);
    // A code without names of its own takes the first nation's names.
    const int namesRow = nation < kLeaderNations ? nation : 0;
    const int usedRow = nation < kNameRows ? nation : 0;
    int i = Random(100);
    // With every name in use only the one-in-a-thousand draw ends the
    // search; the cap ends it should the draws never allow.
    for (int draws = 1; gNameUsed[usedRow][i] != 0 && Random(2000) > 1; ++draws) {
        if (LoopCapReached("PickLeaderName", draws, kMostNameDraws)) break;
        i = Random(100);
    }
    char* name = gLeader[leader].name;
    std::memset(name, 0, 15);
    std::memcpy(name, gLeaderNames[namesRow][i], 15);
    gNameUsed[usedRow][i] = 1;
}

void ResetUsedLeaderNames() {
    // The first 18 nation codes start afresh; the names given to the higher
    // codes stay given for the rest of the run.
    std::memset(gNameUsed, 0, sizeof gNameUsed[0] * kFreshNameRows);
}
