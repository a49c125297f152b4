/*
 * Gives purchase rule tests a repeatable battle and an order of battle they fill themselves. SetUp
 * lays down default preferences, budget, date and random seed. AddUnit and AddFormation then write
 * into oob_, and Install saves that table as a nation's file, so entries have to be added before
 * it. ComputerPurchaseBattle swaps the default battle for one built around a chosen side, while
 * Buy and UnitsOf make a purchase and read back the units from the global table.
 */
#include "purchase/tests/purchasetestsupport.h"

#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/oobcache.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "purchase/rules/formationbuy.h"
#include "purchase/rules/purchasestate.h"

#include <cstdio>
#include <cstring>

void PurchaseTest::SetUp() {
    BattleTest::SetUp();
    gPref[kPrefCountryExp] = 1;
    gPref[kPrefTroopQuality0] = gPref[kPrefTroopQuality0 + 1] = 70;
    gCapturedMode = 0;
    gSupportDiscount = 0;
    gArtilleryCommandMode = 0;
    gBuyGarrison = 0;
    gAllowed = 60000;
    gSpent = 0;
    SetBattle(43, 6, 1, 3);
    SetRandomSeed(1234);
}

zr::OobUnitType& PurchaseTest::AddUnit(int n, int unitClass, int cost, int firstYear, int lastYear,
                                       int pickRule) {
    zr::OobUnitType& u = oob_->units[n];
    std::snprintf(u.name, sizeof u.name, "Type %d", n);
    u.unitClass = static_cast<uint8_t>(unitClass);
    u.cost = static_cast<uint16_t>(cost);
    u.firstYear = static_cast<uint8_t>(firstYear);
    u.lastYear = static_cast<uint8_t>(lastYear);
    u.firstMonth = 1;
    u.lastMonth = 12;
    u.nation = 1;
    u.crew = 5;
    // The pickRule argument is stored in the radioChance field.
    u.radioChance = static_cast<uint8_t>(pickRule);
    return u;
}

zr::OobFormationType& PurchaseTest::AddFormation(int n, int formType,
                                                 std::initializer_list<int> entries) {
    zr::OobFormationType& f = oob_->formations[n];
    std::snprintf(f.name, sizeof f.name, "Form %d", n);
    f.formType = static_cast<uint8_t>(formType);
    f.firstYear = 30;
    f.lastYear = 49;
    f.firstMonth = 1;
    f.lastMonth = 12;
    int j = 0;
    for (int e : entries)
        f.subunit[j++] = static_cast<uint16_t>(e);
    return f;
}

void PurchaseTest::Install(int nation) {
    WriteOob(nation, *oob_);
    gOobNation = -1; // read the file afresh
    gScenario.nation[0] = static_cast<uint8_t>(nation);
}

void PurchaseTest::SetBattle(int year, int month, int mission0, int mission1) {
    gScenario.year = static_cast<uint8_t>(year);
    gScenario.month = static_cast<uint8_t>(month);
    gScenario.mission[0] = static_cast<uint8_t>(mission0);
    gScenario.mission[1] = static_cast<uint8_t>(mission1);
}

void PurchaseTest::ComputerPurchaseBattle(int side, int nation, int enemy, int year, int month,
                                          int mission0, int mission1, int kind) {
    // Clearing comes first so that it cannot undo the values set below.
    ClearBattleState();
    SetBattle(year, month, mission0, mission1);
    gScenario.nation[side] = gOwnNation[side] = static_cast<uint8_t>(nation);
    // side ^ 1 is the opposing side: 0 gives 1 and 1 gives 0.
    gScenario.nation[side ^ 1] = gOwnNation[side ^ 1] = static_cast<uint8_t>(enemy);
    gScenario.visibility = 30;
    // Kind 4 changes only the season, to 2; it leaves the three terrain flags below at zero, and
    // deepWinter stays 0 for it too.
    gScenario.season = kind == 4 ? 2 : 1;
    gBeach = kind == 1;
    gWideRiver = kind == 2;
    gUrbanBattle = kind == 3;
    gLastGeneration.deepWinter = 0;
    gAirControl[side] = 2;
    gCompSide = 3;
    gAIAdjustPercent = 0;
    gSpent = 0;
    gMineBuy = 0;
    gBuyGarrison = 0;
}

int PurchaseTest::Buy(int slot, int side) {
    // The cost is taken before the purchase changes any state, and it is returned whether or not
    // the purchase went through. The two calls take slot and side in opposite order.
    const int cost = FormationCost(slot, side);
    BuyFormation(side, slot);
    return cost;
}

std::vector<int> PurchaseTest::UnitsOf(int side) const {
    std::vector<int> units;
    for (int u = 0; u < kMaxUnits; ++u)
        if (gUnit[u].inUse && gUnit[u].side == side) units.push_back(u);
    return units;
}
