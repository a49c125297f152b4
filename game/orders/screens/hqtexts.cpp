#include "orders/screens/hqtexts.h"

#include "data/leader.h"
#include "platform/toolkit/startup.h"

#include <cstdio>

const char* LeaderRankTitle(int unit) {
    if (!IsLeaderSlot(unit)) return "";
    const LeaderRecord& l = gLeader[unit];
    return l.titleNation < kRankNations && l.rank < kRanks ? gRankTitles[l.titleNation][l.rank]
                                                           : "";
}

const char* LeaderName(int unit) {
    static char name[16];
    if (!IsLeaderSlot(unit)) return "";
    std::snprintf(name, sizeof name, "%.15s", gLeader[unit].name);
    return name;
}
