/*
 * Looks up a leader's rank title and name; the name sits in one static buffer that the next call
 * overwrites.
 */
#include "orders/screens/hqtexts.h"

#include "data/leader.h"
#include "data/leadernames.h"

#include <cstdio>

const char* LeaderRankTitle(int unit) {
    if (!IsLeaderSlot(unit)) return "";
    return RankTitleOf(gLeader[unit]);
}

const char* LeaderName(int unit) {
    static char name[16];
    if (!IsLeaderSlot(unit)) return "";
    std::snprintf(name, sizeof name, "%.15s", gLeader[unit].name);
    return name;
}
