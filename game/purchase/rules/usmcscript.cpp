// The purchase script of the USMC: rifle battalions, the landing force's
// amphibious tractors and tanks, and the Marine artillery.
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "purchase/rules/nationscripts.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/rules/scriptconditions.h"

namespace {

// Buys in rounds of seventeen blocks, grouped into five functions that BuyForceUsmc's round
// callback calls in a fixed order after a mine purchase. Infantry and Artillery limit their
// repeats by the round number, while the other three keep counts in a UsmcState that lives through
// all rounds. A slot is usually set to a default and then overwritten by narrower tests on date,
// points, draws or terrain, so the last test that holds decides. Infantry comes first and has
// first call on the points, and the tanks and engineers take what is left.
constexpr int kJapan = 5;

struct UsmcState {
    // The numbered counters belong to the blocks of the same number and rise once per run of the
    // block, not per unit bought.
    int antiAircraft = 0, seven = 0, eight = 0, nine = 0, eleven = 0, fifteen = 0, sixteen = 0;
};

bool AgainstJapan(PurchaseScript& s) {
    return s.EnemyNation() == kJapan;
}

bool BeachAssault(PurchaseScript& s) {
    return s.Assaulting() && s.Beach();
}

void Infantry(PurchaseScript& s) {
    s.Garrison(1);
    if (s.Remaining() < 301) {
        s.Buy(87);
        return;
    }
    int slot = 74;
    if (s.Era(6, 44, 12, 49)) {
        slot = 86;
        if (s.Draw(99) > 60) slot = 92;
    }
    // Tested last, so it can replace 74, 86 or 92 alike.
    if (s.Era(1, 42, 12, 49) && s.Draw(6) == 1 && s.Remaining() > 750) slot = 141;
    s.Buy(slot);
    // The same slot can be bought three times in one round. Round 0 on a beach adds a third
    // without testing the points, while the second needs more than 500 left after the first.
    if ((s.UrbanMap() || s.RoundNumber() < 8) && s.Remaining() > 500) s.Buy(slot);
    if (s.RoundNumber() == 0 && s.Beach()) s.Buy(slot);
    if (s.Defending() && s.Remaining() > 500) s.Buy(54);
    if (s.Assaulting()) {
        s.Buy(33);
        if (s.Remaining() > 500 && s.RoundNumber() < 3) s.Buy(33);
    }
}

void AirAndAntiAircraft(PurchaseScript& s, UsmcState& u) {
    if (gAirControl[s.Side()] > 0 && s.Visibility() > 19 && s.Remaining() > 500) {
        s.Buy(41);
        if (s.Remaining() > 750) s.Buy(41);
        // Adding 3 lifts the count past the limit of 2 at once, so from then on the anti-aircraft
        // purchase below needs a draw over 80.
        u.antiAircraft += 3;
    }
    if ((u.antiAircraft < 2 || s.Draw(99) > 80) && s.Visibility() > 10 && gSkipAntiAircraft == 0) {
        s.Buy(s.Era(1, 37, 12, 49) && s.Remaining() > 300 ? 65 : 67);
        ++u.antiAircraft;
    }
}

void SupportBlocks(PurchaseScript& s, UsmcState& u) {
    // Block 5.
    if (s.Assaulting() && s.Era(1, 44, 12, 49) && s.Remaining() > 1000 && s.Draw(99) > 60)
        s.Buy(s.Draw(99) > 50 ? 14 : 13);
    // Block 6.
    if (!s.SmallForce() && !s.Beach() && !s.Assaulting() && s.Remaining() > 900 && s.Year() >= 43 &&
        s.Draw(99) > 70)
        s.Buy(70);
    // Block 7.
    if (u.seven < s.Draw(6) + 1 && !s.Attacking() && s.EvenRound() && s.Remaining() > 150 &&
        s.Year() >= 38) {
        int slot = 8;
        if (AgainstJapan(s) && s.Draw(99) > 60) slot = 157;
        // Over 300 points this replaces both earlier picks. Against Japan with a draw of 70, 200
        // points give 157 and 400 points give 158.
        if (s.Remaining() > 300) slot = AgainstJapan(s) ? 158 : 31;
        s.Buy(slot);
        ++u.seven;
    }
    // Block 8.
    if (u.eight < s.Draw(4) && s.EvenRound() && s.Remaining() > 500) {
        int slot = 28;
        if (s.Era(10, 43, 12, 49) && s.Draw(3) == 1) slot = 15;
        if (!s.Attacking() && s.Era(12, 43, 12, 49) && s.Draw(99) > 80) slot = 113;
        s.Buy(slot);
        ++u.eight;
    }
    // Block 9.
    if ((s.Draw(99) > 50 || u.nine < 2) && s.Year() >= 43) {
        s.Buy(26);
        ++u.nine;
    }
    // Block 10.
    if (s.Draw(99) < 10 && !s.Attacking() && s.Remaining() > 150) s.Buy(170);
    // Block 11.
    if (BeachAssault(s) && s.Year() >= 44 && s.Remaining() > 1000 && u.eleven < 4) {
        s.Buy(57);
        // The count is raised after this test, so slot 61 can accompany only the first two
        // purchases of 57, which itself stops after four.
        if (s.Remaining() > 1250 && u.eleven < 2) s.Buy(61);
        ++u.eleven;
    }
}

void Artillery(PurchaseScript& s) {
    // Block 12: the second test of the pair is made again with a new draw.
    if (s.Assaulting() || s.Defending() || s.Remaining() > 500) {
        int slot = 42;
        // The floor moves with the draw: a draw of 300 asks for more than 1550 points.
        if (s.Assaulting() && s.Draw(500) + 1250 < s.Remaining()) slot = 44;
        if (s.Era(5, 42, 12, 49) && s.Remaining() > 750) {
            slot = 43;
            if (s.Assaulting() && s.Draw(500) + 1250 < s.Remaining()) slot = 45;
        }
        // On a beach assault this overrides all the choices above, whatever the date or the
        // points.
        if (BeachAssault(s)) slot = s.Draw(5) + 48;
        s.Buy(slot);
    }
    // Block 13.
    if (s.Assaulting() && s.Remaining() > 1500 && s.RoundNumber() < 4) {
        int slot = 44;
        if (s.Era(5, 42, 12, 49)) slot = 45;
        if (s.Beach()) slot = s.Draw(5) + 48;
        s.DiscountBuy(slot, 2);
    }
}

void Armour(PurchaseScript& s, UsmcState& u) {
    // Block 14.
    if ((s.Draw(99) > 50 || s.DoubleBuy() || !AgainstJapan(s)) && s.Remaining() > 200) {
        int slot = 0;
        // From 4/40 the tests run from general to special: 57 comes last and needs no draw at a
        // river crossing or on a beach, so there it replaces even 95 from 1/44.
        if (s.Era(4, 40, 12, 49)) {
            slot = 5;
            if (s.Remaining() > 400) slot = 4;
            if (s.Era(1, 43, 4, 44) && s.Draw(99) > 70) slot = 95;
            if (s.Era(1, 44, 12, 49) && (s.Draw(99) > 60 || s.RiverCrossing() || s.Beach()))
                slot = 57;
        } else if (s.Remaining() > 1000) {
            if (s.Era(1, 30, 12, 35)) slot = 181;
            if (s.Era(3, 37, 3, 40)) slot = 186;
        }
        s.Buy(slot);
        // Read after the first buy, so the pair is completed only if more than 500 points are
        // still left.
        if (s.DoubleBuy() && s.Remaining() > 500) s.Buy(slot);
        s.RiverCrossingBuy(55);
    }
    // Block 15.
    if (s.EvenRound() && s.Remaining() > 300 &&
        (s.Draw(99) > 40 || s.DoubleBuy() || !AgainstJapan(s)) && s.Year() >= 43) {
        int slot = 6;
        if (s.Remaining() > 750) {
            slot = 7;
            if (s.Attacking() && s.Era(3, 44, 12, 49) && s.Draw(99) > 60) slot = 125;
        }
        // fifteen counts every run of this block, whatever it bought, so slot 2 can be chosen only
        // in the first two runs.
        if (!s.SmallForce() && !s.Beach() && !s.RiverCrossing() && s.Remaining() > 2000 &&
            u.fifteen < 2 && s.Draw(99) > 70)
            slot = 2;
        s.Buy(slot);
        if (s.DoubleBuy() && s.Remaining() > 500) s.Buy(slot);
        s.RiverCrossingBuy(55);
        ++u.fifteen;
    }
    // Block 16.
    if (s.Attacking() && u.sixteen < 3 && s.Remaining() > 500 && s.EvenRound()) {
        s.Buy(110);
        ++u.sixteen;
    }
    // Block 17.
    if (s.Remaining() > 300 && s.EvenRound()) s.Buy(36);
}

} // namespace

void BuyForceUsmc(int side) {
    ScriptProfile profile = ProfileFromAllowed(150, 150, true, 2);
    PurchaseScript script(side, profile);
    // The round callback holds it by reference, which is what carries the purchase limits from one
    // round to the next.
    UsmcState u;
    script.Run(
        [&](PurchaseScript& s) {
            if (s.Defending() && s.Remaining() > 100) s.MineBuy();
            if (s.Remaining() > 1000) {
                int slot = 42;
                if (s.Era(5, 42, 12, 49)) slot = 43;
                // The opening uses the fixed slot 48 on a beach, where the rounds add a draw to
                // that number.
                if (BeachAssault(s)) slot = 48;
                s.Buy(slot);
            }
        },
        [&](PurchaseScript& s) {
            if (s.Defending() && s.Remaining() > 20 && gMineBuy < 200 && s.Draw(99) < 75)
                s.MineBuy();
            Infantry(s);
            AirAndAntiAircraft(s, u);
            SupportBlocks(s, u);
            Artillery(s);
            Armour(s, u);
        });
}
