// Small helpers for the tests of reaction fire and close assault: a unit
// ready to fight in the open, and plain armour all round.
#pragma once

#include "data/maprecords.h"
#include "data/unitrecord.h"

namespace zrtest {

// Visible to the enemy, steady, ten men with a fair rate of fire, a fire
// range and vision that reach far.
inline void MakeReadyToFight(int u) {
    UnitRecord& r = gUnit[u];
    r.morale = 80;
    r.rateOfFire = 6;
    r.men = 10;
    r.maxFireRange = 60;
    r.vision = 20;
    gLoc[u].hidden = 0;
}

// Every armour location of every ammunition type: the hull front `front`,
// the top `top`, the rest `other`.
inline void ArmourAllRound(int u, int front, int other, int top) {
    for (int loc = 0; loc < kArmourLocations; ++loc)
        for (int type = 0; type < 4; ++type)
            gUnit[u].armour[loc][type] = uint8_t(loc == 0 ? front : loc == 8 ? top : other);
}

} // namespace zrtest
