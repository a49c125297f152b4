#include "campaign/rules/pbemrecovery.h"

#include <algorithm>
#include <iterator>

#include "campaign/rules/battlescore.h"
#include "data/formation.h"
#include "data/leader.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "orders/rules/coreforce.h"

// The same steps as the generated campaign's update of player 1's force,
// for either side and without a special battle's extra points: a PBEM
// campaign has no special battles.
void ApplyBetweenBattleRecovery(int side) {
    if (side != 0 && side != 1) return;
    ResetBattleState();
    const int result = gScenario.resultLevel[side];
    for (int unit = 0; unit < kMaxUnits; ++unit) {
        const UnitRecord& u = gUnit[unit];
        if (u.inUse && u.side == side && u.coreUnit) UpdateCoreUnit(unit, result, false);
    }
    // A leader belongs to the side of the unit of his own slot number.
    for (int leader = 0; leader < kMaxLeaders && leader < kMaxUnits; ++leader)
        if (gLeader[leader].inUse && gUnit[leader].side == side)
            UpdateCoreLeader(leader, result, false);
    std::fill(std::begin(gFormCon), std::end(gFormCon), uint8_t(0));
    const int first = NextFormationOfSide(-1, side);
    for (int j = 0; j < kMaxFormations; ++j)
        if (gForm[j].inUse && gForm[j].side == side) PromoteFormationCommander(j, first, false);
}
