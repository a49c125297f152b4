#include "purchase/rules/scriptconditions.h"

#include "data/purchasetables.h"
#include "purchase/rules/formationbuy.h"
#include "purchase/rules/purchasestate.h"

void BuyPreparedListAgain(PurchaseScript& s, int slot) {
    if (gPurchaseTrace)
        gPurchaseTrace({s.Side(), slot, gScenario.nation[s.Side()], gScenario.month, gScenario.year,
                        s.RoundNumber()});
    BuyFormation(s.Side(), slot);
    s.SetRemaining(static_cast<int>(gAllowed) - static_cast<int>(gSpent));
}
