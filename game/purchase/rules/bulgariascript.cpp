// The purchase script of Bulgaria: infantry by era, anti-aircraft guns from
// 1939 in every round, and German-supplied armour from 1943.
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "purchase/rules/nationscripts.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/rules/scriptconditions.h"

namespace {

// Spends the points of a Bulgarian force by handing an opening and a round routine to the purchase
// script. A round goes through infantry, air and anti-aircraft, artillery, armour and support in
// that order, asking for the remaining points again at each test. The counters live for one call
// of BuyForceBulgaria and carry over from round to round, which is what makes the caps and falling
// odds work. Where a block chooses a slot by date, points or draw, it usually sets a default first
// and lets later tests overwrite it, so the order of those tests matters.
struct BulgariaCounts {
    int antiAircraft = 0, armour = 0, mg = 0, assaultGuns = 0, guns = 0, antiTank = 0, attack = 0;
};

void Opening(PurchaseScript& s) {
    if (s.Defending() && s.Remaining() > 100) s.MineBuy();
    if (s.Remaining() > 1000) {
        s.Buy(34);
        if (s.Remaining() > 2000) s.Buy(34);
    }
}

int InfantrySlot(PurchaseScript& s) {
    if (s.Era(1, 30, 12, 36)) return 2;
    if (s.Era(1, 37, 12, 41)) return 4;
    if (s.Era(1, 42, 12, 45)) return 6;
    if (s.Era(1, 46, 12, 49)) return 8;
    return 0;
}

void Infantry(PurchaseScript& s) {
    if (s.Defending() && s.Remaining() > 20 && gMineBuy < 120 && s.Draw(99) < 65) s.MineBuy();
    s.Garrison(1);
    // A poor round ends the infantry block here, without the dated slot or the defence and assault
    // extras. The other blocks of the round still run.
    if (s.Remaining() < 301) {
        s.Buy(s.Era(1, 42, 12, 49) ? 40 : 39);
        return;
    }
    const int slot = InfantrySlot(s);
    s.Buy(slot);
    if (s.RoundNumber() <= 4 && s.Remaining() > 300) s.Buy(slot);
    if (s.Defending())
        s.Buy(63);
    else if (s.Assaulting() && s.RoundNumber() == 0)
        s.Buy(41);
}

void AirAndAntiAircraft(PurchaseScript& s, BulgariaCounts& c) {
    if (gAirControl[s.Side()] > 0 && s.Visibility() > 19 && s.Remaining() > 500 && s.Year() > 36) {
        s.Buy(46);
        ++c.antiAircraft; // the air block counts 1 here
    }
    // Two purchases satisfy the counter. After that only a draw above 80 buys more, and poor
    // visibility or the skip flag still blocks it.
    if ((c.antiAircraft < 2 || s.Draw(99) > 80) && s.Visibility() > 10 && gSkipAntiAircraft == 0) {
        s.Buy(s.Remaining() < 150 ? 36 : 30);
        ++c.antiAircraft;
    }
}

void Artillery(PurchaseScript& s) {
    if ((s.Assaulting() || s.Defending()) && s.Remaining() > 750) {
        int slot = 48;
        if (s.Draw(99) < 67 && s.Remaining() > 1200) slot = 50;
        // This draw is independent of the one above and overwrites its result. With 1600 points
        // the slot can end as 48, 50, 49 or 51; with 800 it stays 48.
        if (s.Remaining() > 900 && s.Draw(99) > 80) {
            slot = 49;
            if (s.Remaining() > 1500 && s.Draw(99) > 70) slot = 51;
        }
        s.Buy(slot);
    }
    if ((s.EvenRound() || s.Assaulting()) && s.Remaining() > 500) {
        int slot = 48;
        if (s.Remaining() > 1000 && s.Draw(99) > 80) slot = 50;
        s.Buy(slot);
    }
}

int ArmourSlot(PurchaseScript& s) {
    if (s.Era(1, 37, 6, 40)) return 87;
    if (s.Era(7, 40, 7, 43)) return 89;
    if (s.Era(8, 43, 2, 45)) return 11;
    if (s.Era(3, 45, 12, 49)) return 21;
    return 0;
}

// The third block's slot; none in 3/45-4/45.
int ReconSlot(PurchaseScript& s) {
    if (s.Era(3, 35, 6, 40)) return 84;
    if (s.Era(7, 40, 2, 42)) return 82;
    if (s.Era(3, 42, 10, 43)) return 111;
    if (s.Era(11, 43, 2, 45)) return 104;
    if (s.Era(5, 45, 12, 49)) return 93;
    return 0;
}

void Armour(PurchaseScript& s, BulgariaCounts& c) {
    if ((s.Draw(200) < s.Remaining() || s.DoubleBuy()) && s.Remaining() > 300 &&
        s.Era(1, 37, 12, 49)) {
        int slot = ArmourSlot(s);
        // The alternative slots cover 8/43-2/45 and 6/45-12/49 only, so from 3/45 to 5/45 the
        // regular slot 21 stands even when this test passes.
        if (c.armour < 3 && !s.SmallForce() && s.Remaining() > 2000 && s.Draw(99) > 50) {
            if (s.Era(8, 43, 2, 45)) slot = 3;
            if (s.Era(6, 45, 12, 49)) slot = 29;
        }
        s.Buy(slot);
        ++c.armour;
        if (s.DoubleBuy() && s.Remaining() > 500) {
            s.Buy(slot);
            ++c.armour;
        }
        s.RiverCrossingBuy();
    }
    // The counter already includes this round's armour, so the purchase that brings it to three
    // also closes this block, unless DoubleBuy holds. The dates open in 3/35, before the armour
    // above starts in 1/37.
    if (((s.Draw(200) < s.Remaining() && s.Attacking() && c.armour < 3) || s.DoubleBuy()) &&
        s.Era(3, 35, 12, 49))
        s.Buy(ReconSlot(s));
}

void Support(PurchaseScript& s, BulgariaCounts& c) {
    if (s.Year() > 38) s.Buy(22); // every round, whatever the points
    if (!s.Assaulting() && c.mg < 5 && s.EvenRound() && s.Remaining() > 100 &&
        s.Draw(200) < s.Remaining()) {
        s.Buy(31);
        ++c.mg;
    }
    if (s.Draw(300) < s.Remaining() && s.Era(8, 43, 2, 45) && s.Remaining() > 300) {
        int slot = 13;
        if (c.assaultGuns == 0 && s.Remaining() > 2000 && !s.SmallForce()) slot = 12;
        s.Buy(slot);
        ++c.assaultGuns;
    }
    // The count is compared with a new draw each time, so every purchase lowers the chance of the
    // next. The draw stands first and is therefore taken in odd rounds too.
    if (c.guns < s.Draw(6) && s.EvenRound()) {
        s.Buy(105);
        ++c.guns;
    }
    if (c.antiTank < s.Draw(6) && s.DelayOrDefend()) {
        int slot = 32;
        if (s.Remaining() > 250 && s.Era(7, 43, 12, 49) && s.Draw(99) > 50) slot = 205;
        // Overrides the draw above: 600 points in 10/43 give 205 for certain, while 300 points
        // give it only on a draw above 50.
        if (s.Remaining() > 550 && s.Era(7, 43, 12, 44)) slot = 205;
        s.Buy(slot);
        ++c.antiTank;
    }
    // Comes on top of the assault gun block and leaves its counter alone, so a small force can buy
    // slot 13 twice in one round.
    if (s.SmallForce() && s.Draw(400) < s.Remaining() && s.Remaining() > 300 &&
        s.Era(8, 43, 12, 49))
        s.Buy(13);
    if (s.Attacking() && !s.SmallForce() && s.Remaining() > 500 && s.EvenRound() && c.attack < 3) {
        int slot = 78;
        if (s.Draw(99) > 70) slot = 80;
        if (s.Era(8, 43, 12, 49) && s.Draw(99) > 60) slot = 19;
        s.Buy(slot);
        ++c.attack;
    }
}

} // namespace

void BuyForceBulgaria(int side) {
    ScriptProfile profile = ProfileFromAllowed(450, 150, false, 2);
    PurchaseScript script(side, profile);
    BulgariaCounts c;
    script.Run(Opening, [&](PurchaseScript& s) {
        Infantry(s);
        AirAndAntiAircraft(s, c);
        Artillery(s);
        Armour(s, c);
        Support(s, c);
    });
}
