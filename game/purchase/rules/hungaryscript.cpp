// The purchase script of Hungary: infantry with its mission slot, light
// armour of its own from 1942, assault guns from 8/42.
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "purchase/rules/nationscripts.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/rules/scriptconditions.h"

namespace {

// Chooses Hungary's buys from the date, the mission, the points left and random draws. Opening is
// the first step given to Run; the second calls Infantry, AirAndAntiAircraft, Armour and Support
// in turn. HungaryCounts is shared by those four and lasts for the whole run, so its limits apply
// to the force and not to a single round. Within a choice, slots are assigned in sequence and the
// last matching test wins, so the order of the lines matters.
struct HungaryCounts {
    int infantry = 0, antiAircraft = 0, armour = 0, mg = 0, mortars = 0, antiTank = 0, attack = 0;
};

// Slot 48, or 49 above `points` on an even draw.
int Slot48Or49(PurchaseScript& s, int points) {
    return s.Remaining() > points && s.Draw(99) < 50 ? 49 : 48;
}

void Opening(PurchaseScript& s) {
    if (s.Defending() && s.Remaining() > 100) s.MineBuy();
    if (s.Remaining() > 1000) s.Buy(Slot48Or49(s, 1500));
}

void Infantry(PurchaseScript& s, HungaryCounts& c) {
    if (s.Defending() && s.Remaining() > 20 && gMineBuy < 160 && s.Draw(99) < 65) s.MineBuy();
    if (s.Draw(2) == 1 && s.Remaining() > 300) {
        s.Garrison(1);
        s.Buy(43);
    }
    // With 9 points or less the block does nothing, the garrison flag included.
    if (s.Remaining() <= 9) return;
    s.Garrison(s.EvenRound() ? 0 : 1);
    int slot = 5;
    if (s.Era(7, 41, 12, 45) && s.Draw(99) < 50) slot = 6;
    if (s.Era(10, 44, 5, 45) && s.Draw(99) < 10 && s.Remaining() > 800) slot = 132;
    // Stands last so that a balance under 150 overrides the date choices. Slot 132 above needs
    // more than 800, so the two cannot collide.
    if (s.Remaining() < 150) slot = 39;
    s.Buy(slot);
    if (s.UrbanMap() && c.infantry < 8 && s.Remaining() > 100) s.Buy(slot);
    // c.infantry rises only at the end, so the first two passes may buy the slot a second time, or
    // a third on an urban map, each needing more than 100 points still left.
    if (c.infantry < 2 && s.Remaining() > 100) s.Buy(slot);
    if (s.Defending()) s.Buy(63);
    if (s.Assaulting()) s.Buy(41);
    ++c.infantry;
}

void AirAndAntiAircraft(PurchaseScript& s, HungaryCounts& c) {
    if (gAirControl[s.Side()] > 0 && s.Remaining() > 300 && s.Visibility() > 19) {
        s.Buy(89);
        c.antiAircraft += 3;
    }
    if (s.Remaining() > 100 && (c.antiAircraft < 3 || s.Draw(99) < 33) && s.Visibility() > 9 &&
        gSkipAntiAircraft == 0) {
        // In 1943, 120 points keep 86, 400 give 19, and 900 give 19 or, on a draw below 25, 18.
        int slot = 86;
        if (s.Era(1, 30, 1, 42) && s.Remaining() > 200) slot = 87;
        if (s.Era(1, 30, 12, 49) && s.Remaining() > 350) slot = 19;
        if (s.Era(2, 42, 12, 45) && s.Remaining() > 800 && s.Draw(99) < 25) slot = 18;
        s.Buy(slot);
        ++c.antiAircraft;
    }
}

void Armour(PurchaseScript& s, HungaryCounts& c) {
    if (s.Draw(600) < s.Remaining()) s.Buy(Slot48Or49(s, 1000));
    // The first armour needs only more than 200 points; later buys depend on the draw or on
    // DoubleBuy.
    if ((s.Draw(450) < s.Remaining() || s.DoubleBuy() || (c.armour == 0 && s.Remaining() > 200)) &&
        s.Era(9, 35, 12, 49)) {
        int slot = 8;
        if (s.Era(1, 42, 12, 49) && s.Remaining() > 300 && s.Draw(99) < 50) {
            slot = 10;
            if (s.Era(3, 42, 12, 49) && s.Remaining() > 800 && s.Draw(99) < 33) slot = 11;
        }
        // This group overwrites the one above, so on an even round with more than 1500 points 2 or
        // 3 can replace 10 or 11.
        if (s.Remaining() > 1500 && s.EvenRound() && s.Draw(99) < 50 && s.Era(1, 42, 12, 49)) {
            slot = 2;
            if (s.Era(3, 42, 12, 49) && s.Remaining() > 1500 && s.Draw(99) < 33) slot = 3;
        }
        s.Buy(slot);
        ++c.armour;
        s.RiverCrossingBuy();
    }
    if (s.Draw(600) < s.Remaining() && (s.Assaulting() || AdvancingAgainstOther(s))) {
        int slot = 48;
        if (s.Remaining() > 1000 && s.Draw(99) < 50) slot = 52;
        // A success here discards 52: at 1800 points, draws of 40, 20 and 30 go through 52 and 49
        // to 54, while 40 and then 70 leave 52.
        if (s.Remaining() > 1000 && s.Draw(99) < 50) {
            slot = 49;
            if (s.Remaining() > 1750 && s.Draw(99) < 50) slot = 54;
        }
        s.Buy(slot);
    }
}

void Support(PurchaseScript& s, HungaryCounts& c) {
    if (s.Remaining() > 150 && (c.mg < 4 || s.Draw(200) < s.Remaining())) {
        s.Buy(33);
        ++c.mg;
    }
    if (s.Year() > 38 && (s.DelayOrDefend() || s.Draw(99) > 70 || s.Remaining() < 140))
        s.Buy(s.Era(1, 46, 12, 49) ? 156 : 38);
    // The count is tested against a fresh draw, so a buy here lowers the chance of the next one.
    if (c.mortars < s.Draw(3)) {
        s.Buy(35);
        ++c.mortars;
    }
    if (s.DelayOrDefend() && s.Remaining() > 150 && (c.antiTank < 3 || s.Draw(99) > 50)) {
        int slot = 29;
        if (s.Remaining() > 400 && s.Draw(99) > 66) slot = 32;
        s.Buy(slot);
        ++c.antiTank;
    }
    if (s.Era(8, 42, 12, 49) && s.Draw(99) < 50 && s.Remaining() > 300) {
        int slot = 15;
        if (s.Remaining() > 750 && s.Draw(99) < 66) slot = 13;
        if (s.Remaining() > 1500 && s.Draw(99) < 33) slot = 14;
        s.Buy(slot);
    }
    // The limit of 3 counts the main buy only; the extra slot 12 below does not add to it.
    if (s.Attacking() && c.attack < 3 && s.Remaining() > 500 && s.EvenRound()) {
        s.Garrison(0);
        int slot = 43;
        if (s.Era(6, 33, 12, 41)) slot = 60;
        if (s.Era(1, 42, 12, 49)) slot = 129;
        if (s.Era(10, 43, 12, 45) && s.Draw(99) < 25) slot = 83;
        s.Buy(slot);
        ++c.attack;
        if (s.Era(7, 41, 12, 45) && s.Draw(99) < 25) s.Buy(12);
    }
}

} // namespace

void BuyForceHungary(int side) {
    ScriptProfile profile = ProfileFromAllowed(0, 0, false, 4);
    PurchaseScript script(side, profile);
    HungaryCounts c;
    // Opening uses no counters and is passed directly, while the second step needs a lambda to
    // reach c.
    script.Run(Opening, [&](PurchaseScript& s) {
        Infantry(s, c);
        AirAndAntiAircraft(s, c);
        Armour(s, c);
        Support(s, c);
    });
}
