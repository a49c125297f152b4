// What the purchase screens share: the purchase mode their callers set, the
// side whose units they show, the unit list's backdrop switches, the stack
// of unit pages and the points arithmetic that must not wrap.
#pragma once

#include "purchase/rules/purchasestate.h" // SaturatingAdd

#include <cstdint>

// Set by the callers before PurchaseScreen (all 0 for a single battle).
extern uint8_t gNoPurchaseExit;    // the screen offers no EXIT (Esc still leaves)
extern uint8_t gExpandCoreMode;    // the rebuild menu's Expand Core
extern uint8_t gBuyingCoreForce;   // a campaign's first core force
extern uint8_t gOfferMapGenerator; // the map view offers the random map generator
// The unit list panel's backdrop: the buy list's, or the change menu's.
extern uint8_t gUnitListBuyBackdrop;
extern uint8_t gChangeUnitMode;

// The first units of the earlier unit pages, newest last. It keeps the
// newest 20: a push onto a full stack drops the oldest, and a pop of an
// empty stack gives -1.
struct UnitPageStack {
    static constexpr int kDepth = 20;
    int16_t units[kDepth];
    int depth = 0;
    void Clear() { depth = 0; }
    void Push(int16_t unit);
    int16_t Pop();
};

// The points the side may still spend: gAllowed - gSpent, 0 when spent out.
int32_t PointsLeft();
