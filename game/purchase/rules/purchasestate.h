// The purchase work list and the switches that shape every formation bought,
// by a player on the purchase screens or by a computer purchase script.
#pragma once

#include <cstdint>

constexpr int kPurchaseListEntries = 60;

// One entry of the work list: the chosen unit type (0 none), the formation
// group it is bought into and the order-of-battle formation it came from
// (written for every entry of the bought formation and for the first entry
// of each nested formation).
struct PurchaseEntry {
    int16_t unit;
    int16_t group;
    int16_t formation;
};

extern PurchaseEntry gPurchaseList[kPurchaseListEntries];

extern uint8_t gBuyGarrison;          // garrison flag given to each bought unit
extern int8_t gBuyExperienceMod;      // "Exp Mod" of the formation being bought
extern int8_t gBuyMoraleMod;          // "Mor Mod" of the formation being bought
extern uint8_t gCapturedMode;         // 1: units of another nation take the side's own ratings
extern uint8_t gOwnNation[2];         // each side's own nation
extern uint8_t gSupportDiscount;      // 1: costs reduced by the artillery command mode
extern int16_t gArtilleryCommandMode; // 0 Under Command, 1 Direct Support, 2 General Support
extern uint8_t gSkipAntiAircraft;     // the computer skips its anti-aircraft buys
extern uint8_t gRebuildMenuUsed;      // 1 while the campaign rebuild menu runs

// value + add kept within 0..65535 (the purchase's 16-bit point counts).
uint16_t SaturatingAdd(uint16_t value, int32_t add);

// The buying state of a game just started: a nation's script leaves its last
// garrison flag, rating modifiers and modes behind, which the next battle
// bought in the same process would otherwise give its first units.
void ResetPurchaseState();

// Preference slots of the purchase.
constexpr int kPrefCountryExp = 16; // national ratings in use
constexpr int kPrefTroopQuality0 = 26;
constexpr int kPrefAiTankHeavy = 40; // "AI TANK HEAVY": scripts buy some formations twice

// The nation whose ratings and leader names a side's new units get.
int RatingsNation(int side);
// The side's troop quality preference.
int TroopQuality(int side);

// v x factor computed at extended precision from the double nearest the
// factor and truncated, as the prices were worked out: x 0.6, x 0.3 and
// x 0.15 of a whole decimal product give one less.
inline int32_t TruncatedProduct(int32_t v, double factor) {
    return static_cast<int32_t>(static_cast<long double>(v) * static_cast<long double>(factor));
}
