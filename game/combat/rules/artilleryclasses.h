// The unit classes the bombardment and fire-mission rules tell apart.
#pragma once

#include "data/unitclass.h"

// Rocket launchers and the rocket landing craft: wide salvoes.
inline bool IsRocketClass(int unitClass) {
    return ClassIn(unitClass, {31, 43, 137, 151});
}
inline bool IsMortarClass(int unitClass) {
    return ClassIn(unitClass, {5, 38, 133, 152, 153, 200, 201, 202, 242});
}
