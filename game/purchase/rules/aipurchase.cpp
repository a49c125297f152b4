/*
 * Runs one side's computer purchase: it scales the budget, hands it to the script of the side's
 * nation and stores the artillery penalty afterwards. The scripts lean on the smaller functions
 * here, and both work on shared globals: gAllowed and gSpent for the points, gScenario.nation for
 * whose formations are bought. The budget has to be settled before the script starts, because what
 * remains is gAllowed less gSpent. The nation is changed only for the length of one allied buy.
 */
#include "purchase/rules/aipurchase.h"

#include "battle/rules/forcestate.h"
#include "data/battlecursor.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/entry.h"
#include "platform/settings.h"
#include "purchase/rules/artillerylimit.h"
#include "purchase/rules/formationbuy.h"
#include "purchase/rules/nationscripts.h"
#include "purchase/rules/purchasestate.h"

namespace {

struct ScriptEntry {
    int nation;
    PurchaseScriptFunction script;
};

// The nations with scripts of their own; every other code buys through the
// generic script.
// clang-format off
constexpr ScriptEntry kScripts[] = {
    {1, BuyForceSlovakRepublic},
    {2, BuyForcePoland},
    {4, BuyForceRsi},
    {5, BuyForceJapan},
    {6, BuyForceFrance},
    {7, BuyForceBritain},
    {8, BuyForceVichyFrance},
    {9, BuyForceLwp},
    {11, BuyForceRussia},
    {12, BuyForceUsa},
    {13, BuyForceUsmc},
    {14, BuyForceChineseCommunists},
    {15, BuyForceAnzac},
    {16, BuyForceGermany},
    {18, BuyForceIndia},
    {19, BuyForceBulgaria},
    {20, BuyForceYugoslavia},
    {21, BuyForceNationalistChina},
    {27, BuyForceBelgium},
    {28, BuyForceNetherlands},
    {29, BuyForceNorway},
    {30, BuyForceCanada},
    {31, BuyForceGreece},
    {32, BuyForceRepublicanSpain},
    {33, BuyForceNationalistSpain},
    {34, BuyForceItaly},
    {35, BuyForceFinland},
    {36, BuyForceSweden},
    {37, BuyForceCzechoslovakia},
    {38, BuyForceHungary},
    {39, BuyForceRomania},
    {41, BuyForceThailand},
    {43, BuyForceRedForce},
};
// clang-format on

bool ComputerControlled(int side) {
    return gCompSide == static_cast<uint16_t>(side) || gCompSide == 3;
}

} // namespace

PurchaseScriptFunction PurchaseScriptOf(int nation) {
    // A code missing from the table, such as 3, falls through to the generic script, so the result
    // can be called without a null test.
    for (const ScriptEntry& e : kScripts)
        if (e.nation == nation) return e.script;
    return BuyForceGenericNation;
}

void AiPurchase(int side) {
    side &= 1;
    // The side buys as the active side, under the hourglass, and starts its
    // force unbroken.
    gActiveSide = int16_t(side);
    SetMouseCursor(kCursorHourglass);
    gForceBroken[side] = 0;
    if (ComputerControlled(side) && gAIAdjustPercent > 0) {
        // The percentage times the double nearest 0.01, then held at single
        // precision: 10 % of 1000 points is 100, not 99.
        volatile float factor = static_cast<float>(gAIAdjustPercent * 0.01L);
        volatile float v = static_cast<float>(gAllowed) * factor;
        // gAllowed holds 16 bits, so the product is capped before the conversion: 50000 points at
        // 150 % make 75000 and are stored as 65000.
        if (v > 65000.0f) v = 65000.0f;
        gAllowed = static_cast<uint16_t>(v);
    }
    gArtilleryCommandMode = 0;
    gSupportDiscount = 0;
    PurchaseScriptOf(gScenario.nation[side])(side);
    int32_t penalty = 0;
    ArtilleryOverloadPoints(side, penalty);
    gScenario.artilleryPenalty[side] = penalty;
}

void BuyHeadquartersFormation(int side) {
    FormationCost(1, side);
    BuyFormation(side, 1);
}

int BuyAlliedFormation(int slot, int nation, int side) {
    side &= 1;
    const auto remaining = [] { return static_cast<int>(gAllowed) - static_cast<int>(gSpent); };
    // A nation that differs from gOwnNation means an allied buy is already under way, so a nested
    // call only reports the points. The restore at the end lets the next one through.
    if (gScenario.nation[side] != gOwnNation[side]) return remaining();
    const uint8_t own = gScenario.nation[side];
    gScenario.nation[side] = static_cast<uint8_t>(nation);
    gCapturedMode = 0;
    FormationCost(slot, side);
    BuyFormation(side, slot);
    gScenario.nation[side] = own;
    return remaining();
}

void SetSkipAntiAircraftFlag(int side) {
    // Later tests override earlier ones: side 0 ends with 1 only at visibility below 7, side 1
    // also when no enemy airborne unit is counted.
    gSkipAntiAircraft = 0;
    if (CountEnemyAirborneUnits(side) == 0) gSkipAntiAircraft = 1;
    if ((side & 1) == 0) gSkipAntiAircraft = 0;
    if (gScenario.visibility < 7) gSkipAntiAircraft = 1;
}

int CountEnemyAirborneUnits(int side) {
    int count = 0;
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u)
        if (gUnit[u].inUse && gUnit[u].side != side && gUnit[u].airborne != 0) ++count;
    return count;
}
