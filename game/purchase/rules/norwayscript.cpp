// The purchase script of Norway: the army of 1940, the force raised abroad
// (7/40-12/45) and the post-war army; in 4/40-6/40 it buys some formations
// from France and Britain.
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "purchase/rules/nationscripts.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/rules/scriptconditions.h"

namespace {

constexpr int kFrance = 6;
constexpr int kBritain = 7;

// One set of counts for the whole run; a block that has grown its count tests it in later rounds.
struct NorwegianState {
    int antiAircraft = 0, infantry = 0, defence = 0, support = 0, armour = 0, artillery = 0;
    bool recceDone = false;
};

bool Army1940(PurchaseScript& s) {
    return s.Era(1, 30, 6, 40);
}
bool Abroad(PurchaseScript& s) {
    return s.Era(7, 40, 12, 45);
}

void Opening(PurchaseScript& s) {
    if (s.Defending() && s.Remaining() > 100) s.MineBuy();
    if (s.Remaining() > 1000 && !s.Beach()) {
        // Abroad the slot is 0, and Buy then only counts the points again, which returns the 20
        // that MineBuy has just taken off.
        const int slot = Abroad(s) ? 0 : 46;
        s.Buy(slot);
        if (s.Remaining() > 2500 && s.Draw(99) > 60) s.Buy(slot);
    }
}

// Buys the round's infantry and counts the round in c.infantry, which AlliesAndAir also tests as a
// sign of how far the force has grown. The short branch for 250 points or fewer returns before the
// count, so such rounds do not move those tests.
void Infantry(PurchaseScript& s, NorwegianState& c) {
    s.Garrison(1);
    if (s.Remaining() < 251) {
        int slot = 265;
        if (Army1940(s)) slot = 16;
        if (s.Era(1, 46, 12, 50)) slot = 179;
        s.Buy(slot);
        return;
    }
    int slot = 19;
    if (Army1940(s)) slot = 4;
    if (Army1940(s) && s.WinterSeason() && s.Remaining() > 400 && s.Draw(99) > 50) slot = 92;
    // The count is read before this round's increment, so slot 100 needs four full rounds behind
    // it, while AlliesAndAir, running after the increment, already passes the same test in the
    // fourth.
    if (s.Era(4, 40, 6, 40) && c.infantry > 3 && s.Remaining() > 1200 && s.Draw(99) > 85 &&
        s.Era(5, 40, 5, 40) && s.Draw(99) > 60)
        slot = 100;
    if (s.Era(1, 46, 12, 50)) slot = 183;
    s.Buy(slot);
    // A second buy of the same slot: in the first eight full rounds on an urban map, in the first
    // two elsewhere. Remaining() is read after the first buy, so that buy must leave more than
    // 250.
    if ((s.UrbanMap() && c.infantry < 8 && s.Remaining() > 250) ||
        (c.infantry < 2 && s.Remaining() > 250))
        s.Buy(slot);
    int second = 0;
    if (s.Defending()) second = Abroad(s) ? 93 : 62;
    if (s.Assaulting()) {
        if (Army1940(s) || s.Era(1, 46, 12, 49)) second = 17;
        if (s.WinterSeason() && s.Draw(99) > 50) second = 94;
    }
    s.Buy(second);
    ++c.infantry;
}

void AlliesAndAir(PurchaseScript& s, NorwegianState& c) {
    if (s.Era(4, 40, 6, 40) && c.infantry > 3 && s.Remaining() > 1200 && s.Draw(99) > 85) {
        if (s.Draw(99) < 26)
            s.AlliedBuy(kFrance, 6);
        else
            s.AlliedBuy(kBritain, 84);
    }
    if (gAirControl[s.Side()] > 0 && s.Visibility() >= 20 && s.Remaining() > 500) {
        int slot = 127;
        // The order of these lines matters: this one clears the slot from 6/40, but June 1940 lies
        // in the next window too, so a draw above 85 can still put 75 in.
        if (s.Era(6, 40, 12, 45)) slot = 0;
        if (s.Era(1, 40, 6, 40) && s.Draw(99) > 85) slot = 75;
        if (s.Year() > 45) slot = 197;
        if (slot != 0) {
            s.Buy(slot);
            // An air buy counts as three, enough to close the c.antiAircraft < 3 way into the next
            // block; from then on only a draw above 80 opens it.
            c.antiAircraft += 3;
        }
    }
    if ((c.antiAircraft < 3 || s.Draw(99) > 80) && s.Remaining() > 100 && s.Visibility() > 10 &&
        gSkipAntiAircraft == 0) {
        int slot = 22;
        if (s.Remaining() > 500) slot = 10;
        if (s.Era(6, 40, 12, 45)) slot = 0;
        if (s.Era(1, 46, 12, 50)) slot = 205;
        if (slot != 0) {
            s.Buy(slot);
            ++c.antiAircraft;
        }
    }
}

void Support(PurchaseScript& s, NorwegianState& c) {
    if (c.defence < s.Draw(4) + 1 && s.DelayOrDefend()) {
        int slot = 11;
        if (Abroad(s)) slot = 129;
        if (s.Era(1, 46, 12, 49)) slot = 212;
        s.Buy(slot);
        ++c.defence;
    }
    if (s.Era(1, 40, 6, 40))
        s.Buy(129);
    else if (s.Era(1, 46, 12, 49))
        s.Buy(212);
    if (c.support < s.Draw(7) && s.Remaining() > 100) {
        int slot = 23;
        if (s.Draw(99) > 60 && s.Remaining() > 500 && Army1940(s)) slot = 15;
        if (s.Era(1, 46, 12, 49)) slot = 210;
        if (Abroad(s)) slot = 18;
        s.Buy(slot);
        ++c.support;
    }
    if (s.Draw(99) < 10 && Army1940(s) && s.EvenRound() && s.Remaining() > 100) s.Buy(13);
}

// The armour choice of blocks 10 and 12.
int ArmourSlot(PurchaseScript& s, int early, int heavyAbove, bool allowLight) {
    int slot = 0;
    if (Army1940(s)) {
        slot = early;
        // The caller's early slot also picks its heavier replacement: 15 leads to 46, any other
        // value to 50. With early 46, heavyAbove 1500 and 1600 points left, a draw above 50 gives
        // 50; with 1400 left it stays 46, until the line below has its say.
        if (s.Remaining() > heavyAbove && s.Draw(99) > 50) slot = early == 15 ? 46 : 50;
        if (allowLight && s.Era(4, 40, 6, 40) && s.Remaining() > 1000 && s.Draw(99) > 80) slot = 79;
    } else if (Abroad(s)) {
        slot = allowLight ? 18 : 0;
    } else {
        slot = 46;
        if (allowLight && s.Remaining() > 1500 && s.Draw(99) > 50) slot = 50;
    }
    if (s.Beach() && s.Assaulting()) slot = 135;
    return slot;
}

void Armour(PurchaseScript& s, NorwegianState& c) {
    if ((s.Assaulting() || s.Defending()) &&
        (c.armour == 0 ||
         (s.RoundMultipleOf3() && s.Draw(450) < s.Remaining() && s.Remaining() > 300))) {
        s.Buy(ArmourSlot(s, 46, 1500, true));
        ++c.armour;
    }
    if ((s.Draw(300) < s.Remaining() && !s.SmallForce()) || s.DoubleBuy()) {
        int slot = 0;
        if (Army1940(s) && s.Attacking() && s.Draw(99) > 60) slot = 131;
        if (s.Era(4, 40, 6, 40) && s.Draw(99) > 80) {
            if (c.artillery < 3) {
                s.AlliedBuy(kFrance, 15);
                ++c.artillery;
            }
            // Clears a 131 chosen above even when the limit of three has stopped the French buy,
            // so this branch and slot 131 exclude each other.
            slot = 0;
        }
        if (s.Year() > 45) slot = 186;
        if (slot != 0) {
            s.Buy(slot);
            if (s.DoubleBuy() && s.Remaining() > 500) s.Buy(slot);
            ++c.artillery;
            if (slot != 131) s.RiverCrossingBuy();
        }
    }
    if (s.EvenRound() && s.Remaining() > 500 && s.Draw(99) > 60) {
        s.Buy(ArmourSlot(s, 15, 900, false));
        ++c.armour;
    }
}

void Closing(PurchaseScript& s, NorwegianState& c) {
    if (!c.recceDone && s.Attacking() && !s.SmallForce() && !s.Beach() && !s.RiverCrossing()) {
        int slot = 25;
        if (Abroad(s)) slot = 5;
        if (s.Era(1, 46, 12, 49)) slot = 200;
        s.Buy(slot);
        c.recceDone = true;
    }
    if (s.Remaining() > 100 && s.Remaining() < 2000) s.Buy(93);
}

} // namespace

void BuyForceNorway(int side) {
    ScriptProfile profile = ProfileFromAllowed(450, 150, true, 2);
    PurchaseScript script(side, profile);
    NorwegianState c;
    script.Run(Opening, [&](PurchaseScript& s) {
        // MineBuy adds 40 to gMineBuy, so from 0 the limit of 120 is met after three buys, the
        // opening's included. The 20 it takes off can also tip Infantry into its short branch: 260
        // left becomes 240, below 251.
        if (s.Defending() && s.Remaining() > 20 && gMineBuy < 120 && s.Draw(99) < 50) s.MineBuy();
        Infantry(s, c);
        AlliesAndAir(s, c);
        Support(s, c);
        Armour(s, c);
        Closing(s, c);
    });
}
