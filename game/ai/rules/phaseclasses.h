// The class lists the computer's orders phase decides by.
#pragma once

#include "data/unitclass.h"

// Scouts, snipers, observers and light armour: their formations are released
// as soon as the side attacks.
inline bool IsEarlyReleaseClass(int c) {
    return ClassIn(c,
                   {2,   11,  12,  29,  32,  45,  58,  63,  82,  88,  94,  101, 108, 131, 132, 143,
                    147, 150, 164, 165, 168, 210, 212, 214, 215, 216, 230, 240, 247, 248, 249});
}
// The armoured cars (108, the heavy one, where a rule says so).
inline bool IsArmouredCarClass(int c) {
    return ClassIn(c, {11, 32, 230, 240});
}
// Aircraft and gliders that never take part in the fire sweeps (44 never
// acts at all).
inline bool IsSweepFlyingClass(int c) {
    return ClassIn(c, {44, 47, 50, 60, 61, 255});
}
inline bool IsSupportSquadClass(int c) {
    return ClassIn(c, {73, 77, 84, 95, 97, 119, 192, 195});
}
// The classes the armour rule of the move rounds leaves out: artillery,
// anti-aircraft and rocket vehicles.
inline bool IsArmourRuleExcludedClass(int c) {
    return ClassIn(c, {21, 22, 29, 38, 128, 130, 137, 181});
}
