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

// A defence's fortifications, one choice of three tests made in turn: more
// than 100 points and Random (99) > 30; an urban map, more than 150 points
// and Random (99) > 10; more than 1000 points before round 6. Slot 999 is
// bought once when any of them holds.
void BuyFortifications(PurchaseScript& s);

// The guard and support blocks of the two Chinese scripts: (garrison flag 1)
// slot 29 while the guard count is below Random (guardRange), defending or
// delaying with more than 99 points; then slot 26 (23 with more than 1000
// points, defending or delaying, before two buys) when the support count is
// below Random (5) in a defence or delay, or on a draw above supportAbove.
void BuyChineseGuardsAndSupport(PurchaseScript& s, int& guards, int guardRange, int& support,
                                int supportAbove);

// The artillery slot of both Chinese scripts' assault block: 42, or 46 on a
// draw above 75 (drawn only when `heavyAllowed`); with more than 1250 points
// 79, 91 with more than 1750 on a draw above 50, and on a draw above 80 slot
// 90, or 92 on a draw above 75.
int ChineseAssaultGunSlot(PurchaseScript& s, bool heavyAllowed);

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
