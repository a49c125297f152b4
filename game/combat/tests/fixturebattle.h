// The battle rules of the tests that fire on the fixture map's screen:
// animations and the message pauses on, both sides spotting, hitting and
// taking hits at 100 per cent, visibility 20, turn 1 of 1944, both sides
// human; and a named weapon put into the cache.
#pragma once

#include "combat/rules/combatflags.h"
#include "data/battlestate.h"
#include "data/oobcache.h"
#include "data/playercontrol.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/mapview/animation.h"
#include "platform/toolkit/waits.h"

#include <algorithm>
#include <cstring>

namespace zrtest {

inline void SetFixtureBattleRules() {
    ClearCombatFlags();
    gPref[kPrefAnimations] = 1;
    gPref[kPrefSpot0] = gPref[kPrefSpot0 + 1] = 100;
    gPref[kPrefHit0] = gPref[kPrefHit0 + 1] = 100;
    gPref[kPrefInfTough0] = gPref[kPrefInfTough0 + 1] = 100;
    gDisplayDelays = 1;
    gScenario.visibility = 20;
    gScenario.turn = 1;
    gScenario.year = 44;
    gCompSide = 2;
}

// A weapon in cache slot `slot` that kills soft targets with `heKill`.
inline void PutWeapon(int slot, const char* name, int weaponClass, int accuracy, int range,
                      int warhead, int heKill) {
    WeaponRecord& w = gWeaponCache[slot];
    w = WeaponRecord{};
    w.inUse = 1;
    std::memcpy(w.name, name, std::min(std::strlen(name) + 1, sizeof w.name));
    w.weaponClass = uint8_t(weaponClass);
    w.accuracy = uint8_t(accuracy);
    w.range = uint8_t(range);
    w.warhead = uint8_t(warhead);
    w.kill[kAmmoHe] = uint8_t(heKill);
}

} // namespace zrtest
