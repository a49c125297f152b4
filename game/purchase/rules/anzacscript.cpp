// The purchase script of ANZAC: its own battalions and guns, with British
// formations bought through the allied buy against the European Axis.
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "purchase/rules/nationscripts.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/rules/scriptconditions.h"

namespace {

// Nation codes as in the kScripts table of aipurchase.cpp; the bare 4, 8 and 41 below are RSI,
// Vichy France and Thailand there.
constexpr int kBritain = 7, kJapan = 5, kGermany = 16, kItaly = 34;

// Counters that outlive a single round, mostly named after the block that raises them. Some are
// shared: blocks 7, 10 and 13 all raise seven, blocks 14 and 15 both raise fourteen, and
// antiAircraft belongs to blocks 4 and 5.
struct AnzacState {
    int antiAircraft = 0, two = 0, three = 0, seven = 0, eight = 0, fourteen = 0;
    int eighteen = 0, nineteen = 0, twenty = 0, twentyOne = 0;
};

bool AgainstJapan(PurchaseScript& s) {
    return s.EnemyNation() == kJapan;
}
// RSI, Germany or Italy.
bool AgainstTheAxis(PurchaseScript& s) {
    const int e = s.EnemyNation();
    return e == 4 || e == kGermany || e == kItaly;
}
bool AgainstTheAxisOrVichy(PurchaseScript& s) {
    return AgainstTheAxis(s) || s.EnemyNation() == 8;
}
bool BeachAssault(PurchaseScript& s) {
    return s.Assaulting() && s.Beach();
}
// The 38 slot.
int Slot38(PurchaseScript& s) {
    return AgainstTheAxis(s) && s.Year() >= 43 ? 416 : 38;
}

// The points are asked for again before each buy, so the order of these lines decides which later
// thresholds can still be met.
void Opening(PurchaseScript& s) {
    if (s.Defending() && s.Remaining() > 100) s.MineBuy();
    if (s.Remaining() > 1500) s.Buy(BeachAssault(s) ? 59 : 48);
    if (s.EnemyNation() == kGermany && s.Era(9, 39, 12, 49) && s.Remaining() > 1600 && !s.Beach())
        s.AlliedBuy(kBritain, 11);
    if (AgainstJapan(s) && s.Era(5, 40, 12, 49) && s.Remaining() > 2000 && !s.Beach()) {
        s.Buy(10);
        if (s.Assaulting() && s.Remaining() > 2500) s.Buy(11);
    }
}

void Infantry(PurchaseScript& s, AnzacState& a) {
    s.Garrison(1);
    // The draw stands last and is made only when the other tests pass. Moving it would change how
    // many draws are taken, and with that the outcome of the later ones.
    if (s.Defending() && s.Remaining() > 20 && gMineBuy < 160 && s.Draw(99) < 66) s.MineBuy();
    // Block 2.
    if (s.Remaining() < 201) {
        // Nothing else in this function sets this back to 1, so block 3 follows with it too;
        // Support does so at its start.
        s.Garrison(0);
        s.Buy(Slot38(s));
    } else {
        int slot = 3;
        if (s.Remaining() > 400 && s.Draw(99) > 50) slot = 4;
        // Replaces the pick between 3 and 4, although the draw for it may already have been made.
        if (AgainstTheAxis(s) && s.Year() >= 43) slot = 415;
        s.Buy(slot);
        if ((s.UrbanMap() || AgainstJapan(s)) && a.two < 8 && s.Remaining() > 500) s.Buy(slot);
        if (!s.Attacking() && s.Remaining() > 300 && a.two < 5) s.Buy(37);
        if (s.Assaulting()) {
            s.Buy(19);
            if (s.Remaining() > 300 && a.two < 5)
                s.Buy(a.two == 0 && s.Remaining() > 2000 ? 45 : 19);
        }
        if (s.Defending()) s.Buy(66);
        ++a.two;
    }
    // Block 3.
    if (s.Remaining() > 100 && s.Draw(99) > 30 && s.Attacking()) {
        if (AgainstTheAxisOrVichy(s)) {
            s.AlliedBuy(kBritain, 76);
        } else {
            // Each later test overrides the slot before it. Against Japan in 1942 with a.three at
            // 3, slot 21 is bought even if the draws had just chosen 84.
            int slot = s.Remaining() < 201 ? 2 : 34;
            if (s.Year() >= 41 && s.RoundNumber() >= 2 && s.Draw(99) > 60 && s.Remaining() > 500) {
                slot = 84;
                if (s.Era(1, 43, 12, 49) && s.Draw(99) > 50) slot = 85;
            }
            if (AgainstJapan(s) && s.Year() < 43 && a.three > 2) slot = 21;
            s.Buy(slot);
        }
        s.RiverCrossingBuy(152);
        ++a.three;
    }
}

void Support(PurchaseScript& s, AnzacState& a) {
    s.Garrison(1);
    if (gAirControl[s.Side()] > 0 && s.Visibility() > 19 && s.Remaining() > 500) {
        if (AgainstTheAxisOrVichy(s))
            s.AlliedBuy(kBritain, 47);
        else
            s.Buy(47);
        // Counting three here makes block 5 rarer: its test for 0 now fails, so it needs a draw
        // above 80, and slot 23 is out of reach because it wants a count of 1 at most.
        a.antiAircraft += 3;
    }
    // Block 5.
    if ((a.antiAircraft == 0 || s.Draw(99) > 80) && s.Remaining() > 200 && s.Visibility() > 10 &&
        gSkipAntiAircraft == 0) {
        // Slot 165 serves for dates up to 1938, for fewer than 300 points and for a beach assault.
        // With 1200 points against Germany in 1942 and nothing counted yet, the pick goes from 22
        // to 23, and a beach assault turns it back to 165.
        int slot = 165;
        if (!(s.Era(1, 30, 12, 38) || s.Remaining() < 300)) {
            slot = 22;
            if (s.Remaining() > 1000 && a.antiAircraft <= 1 && !AgainstJapan(s)) slot = 23;
        }
        if (BeachAssault(s)) slot = 165;
        s.Buy(slot);
        ++a.antiAircraft;
    }
    // Block 6.
    if ((s.Draw(99) < 10 && !s.Attacking()) || AgainstJapan(s))
        s.Buy(BeachAssault(s) ? Slot38(s) : 37);
    // Block 7.
    if ((s.Assaulting() || (s.Defending() && a.seven == 0)) && s.Remaining() > 1000) {
        // Both draws are made up front whatever the budget, while the one for heavy is made only
        // above 2000 points. The second wins over the first: with 1800 points and both true the
        // slot is 132, not 50.
        const bool first = s.Draw(99) > 66;
        const bool second = s.Draw(99) > 66;
        const bool heavy = s.Remaining() > 2000 && s.Draw(99) > 50;
        int slot = heavy ? 53 : 49;
        if (first) slot = heavy ? 55 : 50;
        if (second) slot = heavy ? 131 : 132;
        if (BeachAssault(s)) slot = s.Draw(3) + 59;
        if (s.Assaulting())
            s.DiscountBuy(slot, 2);
        else
            s.Buy(slot);
        ++a.seven;
    }
}

// Block 8 against another enemy than Japan's side: British armour.
void BritishArmour(PurchaseScript& s, AnzacState& a) {
    if (s.EnemyNation() == kItaly && s.Era(3, 41, 12, 41) && s.Draw(99) > 50 && a.eight < 3) {
        s.Buy(106);
    } else if (s.Era(1, 40, 12, 43) || s.Draw(99) > 60) {
        // Whether the heavier set (269, 80, 119, 79) is bought is decided
        // first; the same tests then pick the slot within the set.
        const bool heavy =
            s.Attacking() && s.Remaining() > 1500 && s.Draw(99) > 60 && !s.SmallForce();
        int slot = heavy ? 79 : 17;
        // The draw comes before the date test, so it is taken even in years the window excludes,
        // and each failed test leads to a fresh draw. In March 1941 a first draw of 45 gives 270,
        // or 269 in the heavier set.
        if (s.Draw(99) > 40 && s.Era(1, 40, 11, 41))
            slot = heavy ? 269 : 270;
        else if (s.Draw(99) > 50 && s.Era(5, 42, 12, 42))
            slot = heavy ? 80 : 160;
        else if (s.Draw(99) < 61)
            slot = heavy ? 119 : 11;
        s.AlliedBuy(kBritain, slot);
    } else if (s.Year() >= 44) {
        // Armour calls this for 1940 to 1949 only, so this branch takes the years from 1944 on
        // whose draw above was 60 or less. In 1945 it buys 91 and perhaps 82, in 1946 126 and
        // perhaps 125.
        s.AlliedBuy(kBritain, s.Year() <= 45 ? 91 : 126);
        if (s.Remaining() > 1500 && s.Draw(99) > 60 && !s.SmallForce())
            s.AlliedBuy(kBritain, s.Year() <= 45 ? 82 : 125);
    }
    s.RiverCrossingBuy(152);
    ++a.eight;
}

void Armour(PurchaseScript& s, AnzacState& a) {
    if (s.Remaining() > 300 && (s.Draw(99) > 30 || s.DoubleBuy()) && s.Era(1, 40, 12, 49)) {
        const int enemy = s.EnemyNation();
        if (enemy == 3 || enemy == kJapan || enemy == 41) {
            int slot = 34;
            if (s.Era(3, 42, 12, 49)) {
                // The draw needed for slot 10 falls with the years, above 60 in 1942, above 40 in
                // 1943 and above 30 from 1944, so it replaces 34 more and more often.
                if ((s.Era(3, 42, 12, 42) && s.Draw(99) > 60) ||
                    (s.Era(1, 43, 12, 43) && s.Draw(99) > 40)) {
                    slot = 10;
                    if (s.RoundNumber() >= 3 && s.Draw(99) > 50) slot = 11;
                } else if (s.Year() >= 44 && s.Draw(99) > 30) {
                    slot = 10;
                    if (s.Era(1, 43, 12, 46) && s.Draw(99) > 50) slot = 80;
                }
                if (s.Remaining() > 2000 && a.eight < 2 && !s.SmallForce() && s.Draw(99) > 70) {
                    slot = 6;
                    if (s.Era(9, 43, 12, 46) && s.Draw(99) > 50) slot = 79;
                }
            }
            s.Buy(slot);
        } else {
            BritishArmour(s, a);
        }
    }
    // Block 9.
    if (s.Assaulting() && s.Era(10, 42, 12, 49) && a.eight < 2 && s.Remaining() > 1700) {
        s.Buy(72);
        s.RiverCrossingBuy(152);
    }
    // Block 10.
    if (s.EvenRound() && s.Remaining() > 750) {
        int slot = 48;
        // Above 1250 points slot 48 gives way on a draw of 51 or more, or on any draw for an
        // assault while a.seven is at most 4. Assaulting with 1300 points and a.seven at 2 thus
        // leads to 49 or 50 even on a draw of 40.
        if (!(s.Remaining() < 1251 || (s.Draw(99) < 51 && (!s.Assaulting() || a.seven > 4)))) {
            slot = 49;
            if (s.Draw(99) > 60 && a.seven <= 3) slot = 50;
        }
        if (BeachAssault(s)) slot = s.Draw(3) + 59;
        s.Buy(slot);
        ++a.seven;
    }
    // Block 11.
    if (s.Remaining() < 400 || !s.Attacking()) s.Buy(Slot38(s));
    // Block 12.
    if (s.Draw(99) > 50 && s.Era(1, 43, 12, 49) && s.Remaining() > 400 && AgainstJapan(s) &&
        s.Attacking())
        s.Buy(85);
    // Block 13.
    if (AgainstJapan(s) && a.seven < 2 && s.Remaining() > 1500 && s.Era(1, 42, 12, 49)) {
        s.Buy(BeachAssault(s) ? s.Draw(3) + 59 : 48);
        ++a.seven;
    }
}

void Closing(PurchaseScript& s, AnzacState& a) {
    if (s.Remaining() > 100 && !s.Attacking() && s.Draw(99) > 20 && s.Year() >= 37) {
        if (AgainstTheAxis(s)) {
            s.AlliedBuy(kBritain, s.Remaining() > 600 && s.Draw(99) > 40 ? 33 : 31);
            if (s.Era(9, 43, 12, 49) && s.Remaining() > 300 && s.Draw(99) > 50)
                s.AlliedBuy(kBritain, 168);
        } else {
            int slot = 31;
            // This test and the next exclude each other, one asking for an enemy other than Japan
            // and the other for Japan, so their order does not matter.
            if (s.Remaining() > 600 && !AgainstJapan(s) && s.Draw(99) > 40) slot = 16;
            if (AgainstJapan(s) && a.fourteen > 4 && s.Draw(99) > 40) slot = 37;
            s.Buy(slot);
        }
        ++a.fourteen;
    }
    // Block 15.
    if (s.Attacking() && s.Remaining() > 1000 && s.Year() >= 37 && a.fourteen < 2 &&
        s.Draw(99) > 70 && s.RoundNumber() >= 3) {
        if (AgainstTheAxis(s))
            s.AlliedBuy(kBritain, s.Draw(99) > 40 ? 33 : 31);
        else
            s.Buy(31);
        // Block 14 passes over an attacker, so for one this count comes from the present block
        // alone and ends it after two buys.
        ++a.fourteen;
    }
    // Block 16.
    if ((s.EnemyNation() == kGermany || s.EnemyNation() == kItaly) && s.Era(4, 41, 4, 42) &&
        s.RoundNumber() >= 2 && !s.Attacking() && s.Remaining() > 600 && s.Draw(99) > 60)
        s.Buy(s.Remaining() > 1200 && s.Draw(99) > 70 ? 316 : 317);
    // Block 17.
    if (AgainstTheAxis(s) && s.RoundNumber() <= 1 && s.Attacking() && s.Remaining() > 300)
        s.Buy(13);
    // Block 18.
    if (s.Draw(99) > 25 && s.Era(6, 38, 12, 49)) {
        if (AgainstTheAxis(s) && s.Era(6, 43, 12, 49)) {
            s.AlliedBuy(kBritain, 98);
        } else {
            int slot = 32;
            if (AgainstJapan(s) && a.eighteen > 4) slot = 37;
            // Slot 38 itself here, not the 38 slot of blocks 2, 6 and 11.
            if (BeachAssault(s)) slot = 38;
            s.Buy(slot);
        }
        ++a.eighteen;
    }
    // Block 19.
    if (!AgainstJapan(s) && s.Remaining() > 1000 && s.EvenRound() && a.nineteen < 3) {
        // Slot 0 means no purchase. The two windows do not overlap, and a date between them, such
        // as March 1944, neither buys nor uses up one of the three passes.
        int slot = 0;
        if (s.Era(1, 46, 12, 49)) slot = 17;
        if (s.Era(5, 40, 6, 43)) slot = 65;
        if (slot != 0) {
            s.Buy(slot);
            ++a.nineteen;
        }
    }
    // Block 20.
    if (s.Attacking() && s.Remaining() > 1000 && s.Draw(99) > 60 && a.twenty < 4) {
        s.Garrison(0);
        s.Buy(44);
        // Only the purchase of 44 above is made with 0; the slots that follow go back to 1 unless
        // 40 is chosen.
        s.Garrison(1);
        if (a.twenty == 0 && s.Era(1, 30, 12, 39)) s.Buy(272);
        if (AgainstJapan(s)) {
            s.Buy(s.Draw(99) > 70 ? 13 : 44);
        } else {
            int slot = s.Draw(99) > 60 ? 14 : 13;
            if (s.Era(1, 43, 12, 49) && s.Remaining() > 1500 && a.twenty < 2 && s.Draw(99) > 50) {
                // Closing does not set this back, so blocks 21 and 22 follow with 0 as well, until
                // Infantry sets 1 at the start of its next pass.
                s.Garrison(0);
                slot = 40;
            }
            s.Buy(slot);
        }
        ++a.twenty;
    }
    // Block 21.
    if (s.Remaining() > 300 && s.RoundMultipleOf3() && s.Draw(99) > 33 && a.twentyOne < 5) {
        // The tests are chained: against Japan in 1943 a draw of 50 or less passes over 101, and a
        // new draw above 70 can still choose 42.
        int slot = 28;
        if (s.Era(9, 42, 12, 49) && s.Draw(99) > 50)
            slot = 101;
        else if (AgainstJapan(s) && s.Draw(99) > 70)
            slot = 42;
        s.Buy(slot);
        ++a.twentyOne;
    }
    // Block 22.
    if (s.RoundMultipleOf3() && s.Remaining() > 500) s.Buy(43);
}

} // namespace

void BuyForceAnzac(int side) {
    ScriptProfile profile = ProfileFromAllowed(450, 500, true, 2);
    PurchaseScript script(side, profile);
    // Made here and captured by reference, so the counts carry over from one call of the lambda to
    // the next and start at zero for each purchase.
    AnzacState a;
    script.Run(Opening, [&](PurchaseScript& s) {
        // The order matters: Support undoes the Garrison(0) of Infantry, and Armour reads the
        // a.seven that Support has just raised.
        Infantry(s, a);
        Support(s, a);
        Armour(s, a);
        Closing(s, a);
    });
}
