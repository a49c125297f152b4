/*
 * Runs the purchase of one side: the headquarters first, then an opening, then rounds until
 * points, units or rounds run out. A nation's script supplies the opening and the round as
 * callbacks, which call back into this object to test the scenario and to buy. Their thresholds
 * read remaining_, which buys bring up to date from the shared gAllowed and gSpent. Other
 * settings, such as the garrison flag, are globals that hold until set again.
 */
#include "purchase/rules/purchasescript.h"

#include "data/battlestate.h"
#include "data/preferences.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/random.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/rules/formationbuy.h"
#include "purchase/rules/purchasestate.h"

#include <algorithm>

std::function<void(const BuyAttempt&)> gPurchaseTrace;

PurchaseScript::PurchaseScript(int side, const ScriptProfile& profile)
    : side_(side & 1), profile_(profile) {}

void PurchaseScript::Run(const std::function<void(PurchaseScript&)>& opening,
                         const std::function<void(PurchaseScript&)>& round) {
    auto smallForceDraw = [&] {
        smallForce_ =
            gBeach == 1 || gAllowed < profile_.smallForceBase + Draw(profile_.smallForceRange);
    };
    if (profile_.smallForceBeforeHq) smallForceDraw();
    if (!profile_.remainingAfterHq) Recompute();
    Trace(1, gScenario.nation[side_]);
    BuyHeadquartersFormation(side_);
    SetSkipAntiAircraftFlag(side_);
    // Wipes the cost of the headquarters. With remainingAfterHq the first figure is all of
    // gAllowed, whatever gSpent holds, until the next Recompute.
    if (profile_.freeHq) gSpent = 0;
    if (profile_.remainingAfterHq) remaining_ = gAllowed;
    if (!profile_.smallForceBeforeHq) smallForceDraw();
    int cap = kMaxUnitsPerSide;
    if (!profile_.fixedUnitCap && Assaulting()) {
        // A river crossing's 400 holds also when the assault starts from
        // a beach.
        if (gBeach == 1) cap = 350;
        if (gWideRiver == 1) cap = 400;
    }
    opening(*this);
    for (round_ = 0;; ++round_) {
        round(*this);
        gSpent = static_cast<uint16_t>(gSpent + profile_.roundCharge);
        Recompute();
        // Tested only after a round, so at least one round runs, and the 101st, with round_ at
        // 100, is the last possible.
        if (remaining_ <= 5 || round_ >= 100 || CountUnits(side_) >= cap || gUnitCount >= 1000)
            break;
    }
    // The charge each round made brought the end of the rounds nearer when
    // little was bought; it bought nothing, so it is taken back: the side has
    // spent only what its units cost, never above its points.
    const int charged = (round_ + 1) * profile_.roundCharge;
    // Ten rounds at a charge of 2 give back 20. The sum is made in int and held at 0 or more
    // because gSpent is unsigned.
    gSpent = static_cast<uint16_t>(std::max(0, int(gSpent) - charged));
}

void PurchaseScript::Recompute() {
    // An overspent side gets a negative figure: 1000 allowed and 1010 spent gives -10, and the
    // round loop stops.
    remaining_ = static_cast<int>(gAllowed) - static_cast<int>(gSpent);
}

int PurchaseScript::Year() const {
    return gScenario.year;
}

int PurchaseScript::EnemyNation() const {
    return gScenario.nation[side_ ^ 1];
}

int PurchaseScript::MapRegion() const {
    return gScenario.location;
}

void PurchaseScript::Trace(int slot, int nation) const {
    if (gPurchaseTrace)
        gPurchaseTrace({side_, slot, nation, gScenario.month, gScenario.year, round_});
}

void PurchaseScript::Buy(int slot) {
    if (slot == 0) {
        // A choice that found no slot buys nothing, but the points are
        // counted again as after any buy: a mine buy's 20 come back.
        Recompute();
        return;
    }
    Trace(slot, gScenario.nation[side_]);
    FormationCost(slot, side_);
    BuyFormation(side_, slot);
    Recompute();
}

void PurchaseScript::AlliedBuy(int nation, int slot) {
    Trace(slot, nation);
    remaining_ = BuyAlliedFormation(slot, nation, side_);
}

// The result tells whether the crossing conditions held, not whether anything was bought; Poland's
// Artillery chains a second buy on it.
bool PurchaseScript::RiverCrossingBuy(int slot) {
    if (gWideRiver != 1 || !Attacking() || IsWinterBattle() != 0) return false;
    Buy(slot);
    return true;
}

void PurchaseScript::DiscountBuy(int slot, int mode) {
    // Both globals hold for this one buy and must be cleared after it, or later buys would run
    // with them still set.
    gSupportDiscount = 1;
    gArtilleryCommandMode = static_cast<int16_t>(mode);
    Buy(slot);
    gSupportDiscount = 0;
    gArtilleryCommandMode = 0;
}

void PurchaseScript::MineBuy() {
    // gSpent is left alone, so the 20 lowers the figure only until the next Recompute: 110 left
    // reads as 90 and fails a test for more than 100.
    gMineBuy = static_cast<uint16_t>(gMineBuy + 40);
    remaining_ -= 20;
}

void PurchaseScript::Garrison(int flag) {
    gBuyGarrison = static_cast<uint8_t>(flag);
}

bool PurchaseScript::Era(int m1, int y1, int m2, int y2) const {
    return IsDateBetween(m1, y1, m2, y2);
}

bool PurchaseScript::Attacking() const {
    return gScenario.mission[side_] <= 1;
}

bool PurchaseScript::Assaulting() const {
    return gScenario.mission[side_] == 0;
}

bool PurchaseScript::Advancing() const {
    return gScenario.mission[side_] == 1;
}

bool PurchaseScript::Defending() const {
    return gScenario.mission[side_] == 3;
}

bool PurchaseScript::DelayOrDefend() const {
    return gScenario.mission[side_] == 2 || gScenario.mission[side_] == 3;
}

bool PurchaseScript::MeetingEngagement() const {
    return gScenario.mission[0] == 1 && gScenario.mission[1] == 1;
}

bool PurchaseScript::Beach() const {
    return gBeach == 1;
}

bool PurchaseScript::RiverCrossing() const {
    return gWideRiver == 1;
}

bool PurchaseScript::UrbanMap() const {
    return gUrbanBattle == 1;
}

bool PurchaseScript::WinterSeason() const {
    return gScenario.season == 2;
}

bool PurchaseScript::DoubleBuy() const {
    return gPref[kPrefAiTankHeavy] == 1;
}

int PurchaseScript::Visibility() const {
    return gScenario.visibility;
}

bool PurchaseScript::WinterTest() {
    // The draw stands before the date test, so a winter battle with enough points uses up a random
    // number at any date.
    return WinterSeason() && remaining_ > 550 && Draw(99) > 60 && Era(1, 42, 12, 49);
}

int PurchaseScript::Draw(int n) {
    return Random(n);
}

int PurchaseScript::Die(int n) {
    return RollDie(n);
}
