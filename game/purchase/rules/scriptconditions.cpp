/*
 * Buying steps and slot choices that several nation scripts share, working on the PurchaseScript
 * they are handed. Most steps buy through s.Buy, but the repeated list calls BuyFormation directly
 * and so has to work out the remaining points itself. ChineseAssaultGunSlot only picks a slot and
 * leaves the buying to its caller.
 */
#include "purchase/rules/scriptconditions.h"

#include "data/purchasetables.h"
#include "purchase/rules/formationbuy.h"
#include "purchase/rules/purchasestate.h"

void BuyPreparedListAgain(PurchaseScript& s, int slot) {
    if (gPurchaseTrace)
        gPurchaseTrace({s.Side(), slot, gScenario.nation[s.Side()], gScenario.month, gScenario.year,
                        s.RoundNumber()});
    BuyFormation(s.Side(), slot);
    // Subtracting as int lets an overspend show as negative: 500 allowed and 620 spent leaves
    // -120.
    s.SetRemaining(static_cast<int>(gAllowed) - static_cast<int>(gSpent));
}

void BuyFortifications(PurchaseScript& s) {
    bool fortify = s.Remaining() > 100 && s.Draw(99) > 30;
    if (s.UrbanMap() && s.Remaining() > 150 && s.Draw(99) > 10) fortify = true;
    if (s.Remaining() > 1000 && s.RoundNumber() < 6) fortify = true;
    if (fortify) s.Buy(999);
}

void BuyChineseGuardsAndSupport(PurchaseScript& s, int& guards, int guardRange, int& support,
                                int supportAbove) {
    if (guards < s.Draw(guardRange) && s.DelayOrDefend() && s.Remaining() > 99) {
        s.Garrison(1);
        s.Buy(29);
        ++guards;
    }
    if ((support < s.Draw(5) && s.DelayOrDefend()) || s.Draw(99) > supportAbove) {
        int slot = 26;
        if (s.Remaining() > 1000 && s.DelayOrDefend() && support < 2) slot = 23;
        s.Buy(slot);
        ++support;
    }
}

int ChineseAssaultGunSlot(PurchaseScript& s, bool heavyAllowed) {
    int slot = 42;
    if (heavyAllowed && s.Draw(99) > 75) slot = 46;
    if (s.Remaining() > 1250) {
        slot = 79;
        if (s.Remaining() > 1750 && s.Draw(99) > 50) slot = 91;
        // This draw overrides the choice of 91. With 1800 points, draws of 60, 85 and 50 give 91,
        // then 90, and 90 stays.
        if (s.Draw(99) > 80) {
            slot = 90;
            if (s.Draw(99) > 75) slot = 92;
        }
    }
    return slot;
}
