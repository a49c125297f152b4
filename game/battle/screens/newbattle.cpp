/*
 * Fills one side's force by script or by the player's own hand; a purchase screen that is left
 * returns false before gMineBuy2 is written, so this code then stores no pack count.
 */
#include "battle/screens/newbattle.h"

#include "data/purchasetables.h"
#include "data/unitslots.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/screens/purchasemode.h"
#include "purchase/screens/purchasescreen.h"
#include "purchase/screens/unitlistpanel.h"

bool BuySideForce(int side, bool byHand) {
    if (!byHand) {
        BuyForceByScript(side);
        UnitListPanel(true, FirstUnitOfSide(side), false, false, -1);
        return true;
    }
    gMineBuy = 0;
    BuyHeadquartersFormation(side);
    if (!PurchaseScreen(side)) return false;
    gMineBuy2[side] = int16_t(gMineBuy);
    return true;
}
