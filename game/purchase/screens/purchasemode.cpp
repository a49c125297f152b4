/*
 * Defines the switches the purchase screens share, all off at start, with their page stack and
 * points arithmetic; a push onto a full stack shifts the entries down before writing the last.
 */
#include "purchase/screens/purchasemode.h"

#include "data/purchasetables.h"

uint8_t gNoPurchaseExit = 0;
uint8_t gExpandCoreMode = 0;
uint8_t gBuyingCoreForce = 0;
uint8_t gOfferMapGenerator = 0;
uint8_t gUnitListBuyBackdrop = 0;
uint8_t gChangeUnitMode = 0;

void UnitPageStack::Push(int16_t unit) {
    if (depth == kDepth) {
        for (int i = 1; i < kDepth; ++i)
            units[i - 1] = units[i];
        --depth;
    }
    units[depth++] = unit;
}

int16_t UnitPageStack::Pop() {
    return depth > 0 ? units[--depth] : int16_t(-1);
}

int32_t PointsLeft() {
    return gAllowed > gSpent ? int32_t(gAllowed) - int32_t(gSpent) : 0;
}
