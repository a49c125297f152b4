// Conditions several nation scripts share: the enemy's nation among a list,
// the two sides' missions.
#pragma once

#include "data/scenario.h"
#include "purchase/rules/purchasescript.h"

#include <initializer_list>

inline bool EnemyIsOneOf(const PurchaseScript& s, std::initializer_list<int> nations) {
    for (int n : nations)
        if (s.EnemyNation() == n) return true;
    return false;
}

// The two sides' missions differ (not a meeting or a mirrored battle).
inline bool MissionsDiffer() {
    return gScenario.mission[0] != gScenario.mission[1];
}

// Advancing against a side with another mission.
inline bool AdvancingAgainstOther(const PurchaseScript& s) {
    return s.Advancing() && MissionsDiffer();
}

// The slot's prepared work list bought a second time: BuyFormation once
// more without FormationCost preparing it again.
void BuyPreparedListAgain(PurchaseScript& s, int slot);

// The profile of a script whose points remaining start as gAllowed after the
// headquarters buy. A range of 0 makes no small-force draw (flag not used).
inline ScriptProfile ProfileFromAllowed(int smallBase, int smallRange, bool drawBeforeHq,
                                        int roundCharge, bool freeHq = false) {
    ScriptProfile profile;
    profile.smallForceBase = smallBase;
    profile.smallForceRange = smallRange;
    profile.smallForceBeforeHq = drawBeforeHq;
    profile.remainingAfterHq = true;
    profile.roundCharge = roundCharge;
    profile.freeHq = freeHq;
    return profile;
}
