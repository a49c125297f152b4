/*
 * Holds the globals that shape each purchase; a value set for one force stays for the next until
 * ResetPurchaseState or another write changes it.
 */
#include "purchase/rules/purchasestate.h"

#include "data/battlestate.h"
#include "data/scenario.h"

PurchaseEntry gPurchaseList[kPurchaseListEntries];
uint8_t gBuyGarrison = 0;
int8_t gBuyExperienceMod = 0;
int8_t gBuyMoraleMod = 0;
uint8_t gCapturedMode = 0;
uint8_t gOwnNation[2] = {0, 0};
uint8_t gSupportDiscount = 0;
int16_t gArtilleryCommandMode = 0;
uint8_t gSkipAntiAircraft = 0;
uint8_t gRebuildMenuUsed = 0;

int RatingsNation(int side) {
    const int s = side & 1;
    return gCapturedMode == 1 ? gOwnNation[s] : gScenario.nation[s];
}

int TroopQuality(int side) {
    return gPref[kPrefTroopQuality0 + (side & 1)];
}

// The work list, gOwnNation and gRebuildMenuUsed keep their values.
void ResetPurchaseState() {
    gBuyGarrison = 0;
    gBuyExperienceMod = gBuyMoraleMod = 0;
    gCapturedMode = gSupportDiscount = gSkipAntiAircraft = 0;
    gArtilleryCommandMode = 0;
}

// Summing in 32 bits first lets 65530 + 10 clamp to 65535 and 10 - 30 to 0.
uint16_t SaturatingAdd(uint16_t value, int32_t add) {
    const int32_t sum = int32_t(value) + add;
    return uint16_t(sum < 0 ? 0 : sum > 65535 ? 65535 : sum);
}
