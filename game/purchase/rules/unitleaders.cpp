#include "purchase/rules/unitleaders.h"

#include "data/leader.h"
#include "data/scenario.h"
#include "data/unitrecord.h"

#include <cstring>

int CreateUnitLeader(int side, int, int rank, int unit) {
    if (!IsUnitSlot(unit)) return -1;
    LeaderRecord& l = gLeader[unit];
    std::memset(&l, 0, sizeof l);
    l.unit = static_cast<int16_t>(unit);
    l.titleNation = side == 0 || side == 1 ? gScenario.nation[side] : 0;
    l.rank = static_cast<uint8_t>(rank);
    l.inUse = 1;
    return unit;
}
