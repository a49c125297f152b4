// The purchase script of the Slovak Republic: a small army of infantry,
// mortars and light armour, crossing rivers with its own bridging slot 102.
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "mapgen/rules/mapgenstate.h"
#include "purchase/rules/nationscripts.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/rules/scriptconditions.h"

namespace {

// Tallies for one purchase run. They live outside the round function, so a limit such as three
// assault buys holds over the whole run and not per round.
struct SlovakCounts {
    int antiAircraft = 0, mortar = 0, support = 0, guns = 0, defence = 0, assault = 0;
};

void Opening(PurchaseScript& s) {
    if (s.Defending() && s.Remaining() > 100) s.MineBuy();
    if (s.Remaining() > 1000) {
        int slot = 28;
        if (s.Remaining() > 1500 && s.Draw(99) < 50) slot = 70;
        s.Buy(slot);
    }
}

void Infantry(PurchaseScript& s) {
    if (s.Defending() && s.Remaining() > 20 && gMineBuy < 160 && s.Draw(99) < 65) s.MineBuy();
    // A second chance at mines with a higher ceiling. It reads gMineBuy again after the first buy,
    // so from year 42 a defence can go on past 160 until it reaches 240.
    if (s.Defending() && s.Remaining() > 20 && s.Year() > 41 && gMineBuy < 240 && s.Draw(99) < 33)
        s.MineBuy();
    if (s.Draw(2) == 1 && s.Remaining() > 300) {
        s.Garrison(1);
        s.Buy(15);
    }
    s.Garrison(s.EvenRound() ? 0 : 1);
    // Chosen once from the points before the buy, so the repeat in the early rounds takes the same
    // slot.
    const int slot = s.Remaining() < 150 ? 5 : 6;
    s.Buy(slot);
    if (s.RoundNumber() <= 2 && s.Remaining() > 300) {
        if (s.Era(5, 41, 10, 43) && s.Remaining() > 1500 && s.Draw(99) < 20)
            s.Buy(13);
        else
            s.Buy(slot);
    }
    if (s.Defending()) s.Buy(167);
    if (s.Assaulting()) {
        s.Buy(23);
        if (s.Remaining() > 1000) s.Buy(23);
    }
}

void AirAndAntiAircraft(PurchaseScript& s, SlovakCounts& c) {
    if (gAirControl[s.Side()] > 0 && s.Remaining() > 300 && s.Visibility() > 19) {
        s.Buy(80);
        // Adding 3 fills the quota tested below, so after an air buy further anti-aircraft depends
        // on a draw under 33.
        c.antiAircraft += 3;
    }
    if (s.Remaining() > 100 && (c.antiAircraft < 3 || s.Draw(99) < 33) && s.Visibility() > 9 &&
        gSkipAntiAircraft == 0) {
        int slot = 54;
        if (s.Remaining() > 800 && s.Draw(99) < 50) slot = 55;
        // Overrides slot 55 while fewer than two are counted. With 1200 points and none counted,
        // draws of 30 and 40 give 55 and then 56.
        if (s.Remaining() > 1000 && s.Draw(99) < 50 && c.antiAircraft < 2) slot = 56;
        s.Buy(slot);
        ++c.antiAircraft;
    }
}

void Armour(PurchaseScript& s, SlovakCounts& c) {
    // The more points remain, the likelier the buy. The draw comes before the 350 point test, so
    // it is used up even when that test then fails.
    if (s.Draw(600) < s.Remaining() && s.Remaining() > 350) {
        int slot = 72;
        if (s.Remaining() > 1000 && s.Draw(99) < 50) {
            slot = 74;
            if (s.Draw(99) < 25) slot = 73;
        }
        s.Buy(slot);
    }
    // Having no mortar yet with more than 200 points passes whatever the draw says, and so does a
    // double buy. The Era test binds all three ways in.
    if ((s.Draw(450) < s.Remaining() || s.DoubleBuy() || (c.mortar == 0 && s.Remaining() > 200)) &&
        s.Era(9, 35, 12, 49)) {
        int slot = 38;
        if (s.Remaining() > 750) slot = 39;
        if ((s.Remaining() > 1500 && s.EvenRound() && s.Draw(99) < 50) || s.DoubleBuy()) slot = 40;
        s.Buy(slot);
        ++c.mortar;
        // The Slovak bridging slot stands in for the usual slot 150.
        if (s.RiverCrossing() && s.Attacking() && IsWinterBattle() == 0) s.Buy(102);
    }
    if (s.Draw(600) < s.Remaining() && (s.Assaulting() || AdvancingAgainstOther(s))) {
        int slot = 72;
        if (s.Remaining() > 1000 && s.Draw(99) < 50) slot = 73;
        // Later tests replace earlier picks. With 1800 points, a draw of 20 here gives 74, a 70
        // skips 76, a 40 gives 75 and a final 10 gives 77.
        if (s.Remaining() > 1000 && s.Draw(99) < 50) {
            slot = 74;
            if (s.Remaining() > 1500 && s.Draw(99) < 50 && s.Era(3, 41, 12, 45)) slot = 76;
            if (s.Remaining() > 1750 && s.Draw(99) < 50) {
                slot = 75;
                if (s.Draw(99) < 33) slot = 77;
            }
        }
        s.Buy(slot);
    }
}

void Support(PurchaseScript& s, SlovakCounts& c) {
    if (s.Remaining() > 150 && (c.support < 4 || s.Draw(200) < s.Remaining())) {
        s.Buy(s.Draw(99) < 33 ? 27 : 59);
        ++c.support;
    }
    s.Garrison(1);
    s.Buy(63);
    if (s.UrbanMap() || s.Remaining() > 500) s.Buy(63);
    // The chance shrinks with every gun bought and is gone at a count of 4, which Draw(4) cannot
    // exceed.
    if (c.guns < s.Draw(4)) {
        s.Buy(30);
        ++c.guns;
    }
    if (s.DelayOrDefend() && s.Remaining() > 150 && (c.defence < 3 || s.Draw(99) > 50)) {
        int slot = 48;
        if (s.Remaining() > 400 && s.Draw(99) > 66) slot = 49;
        s.Buy(slot);
        ++c.defence;
    }
    if (s.Era(1, 43, 10, 43) && s.Remaining() > 300) {
        s.Buy(41);
        if (s.DoubleBuy()) s.Buy(41);
    }
    if (s.Remaining() > 150 && s.RoundMultipleOf3() && s.Remaining() < 1000 && s.Draw(99) > 70)
        s.Buy(34);
}

// Slot 7, or 8 with more than 1500 points and an even draw.
int Slot7Or8(PurchaseScript& s) {
    return s.Remaining() > 1500 && s.Draw(99) < 50 ? 8 : 7;
}

void Attack(PurchaseScript& s, SlovakCounts& c) {
    if (s.Attacking() && s.Remaining() > 1000 && s.EvenRound()) {
        s.Garrison(0);
        s.Buy(Slot7Or8(s));
    }
    // The points are read again after the buy above: if 1100 fell to 900 there, this block takes
    // slot 44 and not 45.
    if (s.Attacking() && c.assault < 3 && s.Remaining() > 500 && s.EvenRound()) {
        s.Garrison(0);
        int slot = s.Remaining() > 1000 ? 45 : 44;
        if (s.Draw(99) < 25) slot = 20;
        s.Buy(slot);
        ++c.assault;
        // An extra buy that is not counted in c.assault. The last test can replace both 25 and 26
        // with slot 7 or 8.
        if (s.Draw(99) < 25) {
            slot = 25;
            if (s.Remaining() > 1500 && s.Draw(99) < 50) slot = 26;
            if (s.Draw(99) < 50) slot = Slot7Or8(s);
            s.Buy(slot);
        }
    }
}

void Closing(PurchaseScript& s) {
    // A defence's closing list: each slot is a buy of its own, not one
    // choice among them (a choice would never keep 63 or 48).
    if (s.DelayOrDefend() && s.Remaining() < 1000) {
        s.Garrison(1);
        s.Buy(63);
        if (s.Remaining() > 500) s.Buy(48);
        s.Buy(s.Remaining() < 100 ? 9 : 10);
        if (s.Remaining() > 200) s.Buy(18);
    }
    if (s.Remaining() > 100 && s.Remaining() < 1750 && s.Draw(99) < 33) s.Buy(23);
}

} // namespace

void BuyForceSlovakRepublic(int side) {
    ScriptProfile profile = ProfileFromAllowed(0, 0, false, 4);
    PurchaseScript script(side, profile);
    SlovakCounts c;
    // The counts are captured by reference so that they add up from round to round. The blocks
    // share one purse, so their order is their priority: Infantry spends first and Closing gets
    // what is left.
    script.Run(Opening, [&](PurchaseScript& s) {
        Infantry(s);
        AirAndAntiAircraft(s, c);
        Armour(s, c);
        Support(s, c);
        Attack(s, c);
        Closing(s);
    });
}
