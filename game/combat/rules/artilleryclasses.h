// The unit classes the bombardment and fire-mission rules tell apart.
#pragma once

#include "data/unitclass.h"

// Fighter-bombers, ground-attack aircraft and level bombers: they fly over
// the hex they bomb.
inline bool IsBombingAircraftClass(int unitClass) {
    return ClassIn(unitClass, {44, 62, 243});
}
// Rocket launchers and the rocket landing craft: wide salvoes.
inline bool IsRocketClass(int unitClass) {
    return ClassIn(unitClass, {31, 43, 137, 151});
}
inline bool IsMortarClass(int unitClass) {
    return ClassIn(unitClass, {5, 38, 133, 152, 153, 200, 201, 202, 242});
}
