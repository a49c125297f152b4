// The purchase script of India: the Indian Army's own formations, with
// British ones bought through the allied buy against the European Axis.
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "platform/debuglog.h"
#include "purchase/rules/nationscripts.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/rules/scriptconditions.h"

namespace {

// Chooses India's buys in numbered blocks, some of which turn to British formations depending on
// the enemy nation. Opening is the first step given to Run; the second calls Infantry, Artillery
// and Closing, which hold blocks 1 to 29 in order. They share one IndiaState, whose counters limit
// repeats and also steer blocks other than the one that raises them. Points are read again before
// most buys, so each purchase affects which later tests pass.
constexpr int kBritain = 7, kJapan = 5, kGermany = 16;

struct IndiaState {
    // The counters named by a number are raised in the block of that number. Others read them too,
    // for instance ten in blocks 9 and 26.
    int antiAircraft = 0, two = 0, five = 0, ten = 0, eleven = 0, armour = 0, twenty = 0;
    int twentyTwo = 0, twentyThree = 0;
};

// Not the opposite of Asian: an enemy in neither list fails both tests and gets the else branches
// written for non-European enemies.
bool European(PurchaseScript& s) {
    const int e = s.EnemyNation();
    return e == 16 || e == 34 || e == 4;
}

bool Asian(PurchaseScript& s) {
    const int e = s.EnemyNation();
    return e == 5 || e == 14 || e == 21 || e == 41;
}

bool AgainstJapan(PurchaseScript& s) {
    return s.EnemyNation() == kJapan;
}

bool BeachAssault(PurchaseScript& s) {
    return s.Assaulting() && s.Beach();
}

void Opening(PurchaseScript& s) {
    if (s.Defending() && s.Remaining() > 100) s.MineBuy();
    if (s.Remaining() >= 1000) {
        if (s.EnemyNation() == kGermany && s.Era(1, 40, 12, 42) && !s.Beach())
            s.AlliedBuy(kBritain, 48);
        else
            s.Buy(BeachAssault(s) ? 58 + s.Draw(2) : 48);
    }
    if (s.Remaining() > 400) s.Buy(22);
    // A failed draw here does not end the choice but falls through to the European test. In 1/43
    // against Germany, 2000 points and a draw of 20 lead to British slot 11 instead of 82.
    if (s.Era(8, 42, 12, 49) && s.Remaining() > 1500 && s.Draw(99) > 33) {
        s.Buy(82);
        s.RiverCrossingBuy(152);
    } else if (European(s) && s.Remaining() > 1000 && s.Year() > 38) {
        s.AlliedBuy(kBritain, 11);
        s.RiverCrossingBuy(152);
    }
}

// Blocks 1 to 8: mines, infantry, air, anti-aircraft and guns.
void Infantry(PurchaseScript& s, IndiaState& n) {
    // While gMineBuy is still 0 the draw does not matter, so a defender with the points gets a
    // first mine buy without luck.
    if (s.Defending() && s.Remaining() > 20 && gMineBuy < 200 && (s.Draw(99) < 50 || gMineBuy == 0))
        s.MineBuy();
    // Block 2.
    if (s.Remaining() > 9) {
        int slot = 5;
        if (s.Remaining() > 200 && s.Draw(99) > 33 && n.two < 3) slot = 210;
        if (s.Year() > 43 && s.Die(3) == 1 && s.Attacking() && s.Remaining() > 1500 && n.two < 6)
            slot = 4;
        if (s.Remaining() < 100) slot = 38;
        s.Buy(slot);
        if (s.UrbanMap() && n.two < 8 && s.Remaining() > 120) s.Buy(5);
        // The balance is tested again after the buys above. A defender with 90 points left drops
        // through to slot 38, while one with 120 passes neither the 150 test nor the under-100
        // test.
        if (s.Defending() && s.Remaining() > 150)
            s.Buy(66);
        else if (s.Assaulting() && s.Remaining() > 100)
            s.Buy(42);
        else if (s.Remaining() < 100)
            s.Buy(38);
        ++n.two;
    }
    // Block 3: buying an air formation uses one air-control point.
    const auto airTest = [&] {
        return gAirControl[s.Side()] > 0 && s.Visibility() >= 20 && s.Remaining() > 500;
    };
    if (airTest()) {
        if (European(s)) {
            // British air buys leave n.antiAircraft alone, so block 4 does not count them as cover
            // already bought.
            s.AlliedBuy(kBritain, 47);
            if (s.Year() > 42 && s.Draw(99) > 50 && s.Remaining() > 2000) s.AlliedBuy(kBritain, 47);
        } else {
            s.Buy(47);
            n.antiAircraft += 3;
            if (airTest()) s.Buy(47);
        }
    }
    // Block 4.
    const bool noAir = gAirControl[s.Side()] == 0;
    if (s.EvenRound() && gSkipAntiAircraft == 0 &&
        (n.antiAircraft == 0 || (s.Remaining() > 200 && s.Draw(99) > 80) ||
         (noAir && s.Draw(99) > 50))) {
        int slot = 22;
        if (s.Remaining() < 150 ||
            (s.Remaining() < 1000 && gAirControl[s.Side()] > 0 && s.Draw(99) > 50))
            slot = 170;
        s.Buy(slot);
        ++n.antiAircraft;
    }
    // Block 5.
    if ((s.Draw(99) > 40 || n.five < 2) && s.DelayOrDefend() && s.Remaining() > 100 &&
        s.Year() > 36) {
        if (European(s)) {
            s.AlliedBuy(kBritain, s.Remaining() > 400 ? 33 : 31);
            if (s.Remaining() > 700 && s.Era(9, 43, 12, 49) && s.Draw(99) > 60)
                s.AlliedBuy(kBritain, 168);
        } else {
            s.Buy(15);
        }
        ++n.five;
    }
    // Block 6.
    if (s.Attacking() && n.five < 2 && s.RoundNumber() > 2 && s.Year() > 36 &&
        s.Remaining() > 1000 && s.Draw(99) > 70)
        s.Buy(15);
    // Block 7.
    if (s.DelayOrDefend() && s.Remaining() > 600 && s.Draw(99) > 70 && s.RoundNumber() > 1 &&
        s.Era(4, 41, 4, 42) && European(s))
        s.Buy(s.Remaining() > 1000 && s.Draw(99) > 70 ? 270 : 271);
    // Block 8.
    if (s.DelayOrDefend() && s.Remaining() > 250) s.Buy(5);
}

// Blocks 9 to 16: artillery, mortars, the crossing and the Japanese war.
void Artillery(PurchaseScript& s, IndiaState& n) {
    // Block 9 reads n.ten but does not raise it. Until block 10 has bought once, even rounds pass
    // as well as odd ones.
    if ((s.Assaulting() || AdvancingAgainstOther(s)) && (!s.EvenRound() || n.ten == 0) &&
        s.Remaining() > 1000) {
        int slot = 48;
        if (s.Draw(99) < 66) slot = 49;
        if (s.Draw(99) > 75 && s.Assaulting()) slot = 50;
        if (s.Remaining() > 3500 && n.ten > 2 && s.Draw(99) > 66 && s.Assaulting()) slot = 53;
        if (BeachAssault(s)) slot = 58 + s.Draw(3);
        s.DiscountBuy(slot, 2);
        if (s.Assaulting() && s.Remaining() > 2000 && n.ten == 0 && s.Draw(99) > 66) {
            if (s.Remaining() > 3500 && s.Draw(99) > 66 && !s.Beach()) slot = 54;
            if (s.Beach()) slot = 60;
            s.DiscountBuy(slot, 2);
        }
    }
    // Block 10.
    if (n.ten < s.Draw(20) && s.Remaining() > 200 && (s.EvenRound() || AdvancingAgainstOther(s))) {
        int slot = 46;
        if (s.Remaining() > 800 && s.Draw(99) > 55) slot = 48;
        if (s.Die(3) == 1 && s.Remaining() > 1500 && n.ten > 2) slot = 49;
        if (s.Year() > 43 && s.Remaining() < 1500 && s.Draw(99) > 33) slot = 97;
        if (s.Remaining() < 450 && s.EnemyNation() != kGermany) slot = 107;
        if (BeachAssault(s)) {
            slot = 58 + s.Draw(3);
            if (s.Remaining() > 2500 && s.Draw(99) > 33) slot = 60;
        }
        // Tested after all the replacements, so only a final choice of 48 goes to Britain. Against
        // Germany in 1941, 900 points and a draw of 80 do so away from a beach.
        if (slot == 48 && European(s) && s.Era(1, 40, 12, 42) && !s.Beach())
            s.AlliedBuy(kBritain, 48);
        else
            s.Buy(slot);
        ++n.ten;
    }
    // Block 11.
    if (s.Draw(99) < 66 && n.eleven < 6 && s.DelayOrDefend()) {
        s.Buy(s.Draw(99) > 75 ? 36 : 37);
        ++n.eleven;
        if (s.Remaining() > 50) s.Buy(38);
    }
    // Block 12.
    if (s.Assaulting() && s.Year() > 42 && s.Draw(700) < s.Remaining() && n.armour < 8 &&
        s.EvenRound())
        s.Buy(83);
    // Block 13.
    s.RiverCrossingBuy(152);
    // Block 14.
    if (s.Remaining() > 100 && Asian(s) && s.Draw(99) > 50) {
        // The flag is not put back here, so it stays 1 for the blocks that follow until block 23
        // or 25 clears it.
        s.Garrison(1);
        s.Buy(5);
    }
    // Block 15.
    if (s.Defending() && s.RoundNumber() > 1 && s.Remaining() > 20 && gMineBuy < 80 &&
        s.Draw(99) < 66)
        s.MineBuy();
    // Block 16.
    if (AgainstJapan(s) && s.Remaining() > 100 && s.RoundNumber() > 0 && s.Draw(99) > 70)
        s.Buy(104);
}

// Block 17's own slot: the tank regiments of the date.
int ArmourSlot(PurchaseScript& s, const IndiaState& n) {
    // Read once and used for each dated test below. When it is true, the die results no longer
    // matter and only the dates decide.
    const bool pref = s.DoubleBuy();
    int slot = 7;
    if (s.Era(6, 42, 12, 42) && (s.Die(4) == 1 || pref)) slot = 82;
    if (s.Year() > 42 && (s.Die(3) == 1 || pref)) slot = 82;
    if (s.Year() > 43 && (s.Die(2) == 1 || pref)) slot = 82;
    if (s.Draw(99) > 70 && s.Era(1, 43, 12, 46) && AgainstJapan(s)) slot = 382;
    // The draw is added to a floor of 1500: with 1700 points left, a draw of 150 passes and one of
    // 250 fails. The mission, date or preference must then agree as well.
    if (s.Draw(300) + 1500 < s.Remaining() && ((n.armour < 4 && s.Year() > 38 && s.Attacking()) ||
                                               (n.armour == 0 && s.Year() < 39) || pref)) {
        // The choice above is dropped and made anew from 6. In 6/42 to 12/42 the result is 81 or
        // 82, never 6.
        slot = 6;
        if (s.Era(6, 42, 12, 42)) slot = s.Die(4) == 1 || pref ? 81 : 82;
        if (s.Year() > 42 && (s.Die(3) == 1 || pref)) slot = 81;
        if (s.Year() > 43 && (s.Die(2) == 1 || pref)) slot = 81;
        if (s.Draw(99) > 70 && s.Era(1, 43, 12, 46) && AgainstJapan(s)) slot = 381;
    }
    return slot;
}

// The British armour bought in its place against the European Axis; 0 when
// the Indian slot stands.
int BritishArmour(PurchaseScript& s, const IndiaState& n) {
    if (!European(s) || !s.Era(9, 39, 12, 45) || s.Remaining() <= 300) return 0;
    // An attacker needs more than 1500 points and others more than 3500. Failing this test falls
    // through to the choices below and does not return 0.
    if (s.Remaining() > (s.Attacking() ? 1500 : 3500) && s.Draw(99) > 60 && n.armour < 6)
        return s.Era(12, 39, 11, 41) && s.Draw(99) > 50 && n.armour < 2 ? 269 : 119;
    if (s.Era(12, 39, 9, 41) && s.Draw(99) >= 26) return 270;
    return s.Draw(99) < 34 ? 17 : 11;
}

void ArmourRun(PurchaseScript& s, IndiaState& n) {
    // The Indian slot is worked out before the early return and the British choice, so its draws
    // are made even when the slot goes unused.
    const int slot = ArmourSlot(s, n);
    if (s.Year() < 40 && n.armour > 3 && !s.DoubleBuy()) return;
    const int british = BritishArmour(s, n);
    if (british != 0)
        s.AlliedBuy(kBritain, british);
    else
        s.Buy(slot);
    ++n.armour;
    s.RiverCrossingBuy(152);
    // n.armour already includes this run, so the extra crossing buy is open only to the first four
    // runs.
    if (s.Remaining() > 400 && n.armour < 5) s.RiverCrossingBuy(152);
}

// Blocks 17 to 29: armour, engineers, anti-tank and the closing buys.
void Closing(PurchaseScript& s, IndiaState& n) {
    if ((s.Draw(99) > 33 || s.DoubleBuy() || s.Remaining() > 7500 || n.armour < 3) &&
        s.Remaining() > 400) {
        int runs = 0;
        do
            ArmourRun(s, n);
        // Repeats need n.armour below 2, so starting from 0 there are at most two passes.
        // ArmourRun's early return applies only before 1940 and repeats only after 1943, so each
        // repeat raises the count. The loop cap comes last and is consulted only when all other
        // tests ask for another pass.
        while (s.Remaining() > 6000 && n.armour < 2 && s.Year() > 43 && s.Draw(99) > 66 &&
               s.Attacking() && !LoopCapReached("Closing (India)", ++runs, kMostRepeatBuys));
    }
    // Block 18.
    if (s.Draw(200) + 500 < s.Remaining() && s.Draw(99) > 70 && s.Era(9, 42, 12, 49)) s.Buy(61);
    // Block 19.
    if (AgainstJapan(s) && s.Remaining() > 400 && s.RoundMultipleOf3() && s.Draw(99) > 50)
        s.AlliedBuy(kBritain, 84);
    // Block 20.
    if (s.Draw(400) < s.Remaining() && (n.twenty < 2 || s.Remaining() > 5000) &&
        s.DelayOrDefend() && s.Year() > 43) {
        s.Buy(s.Era(6, 44, 12, 49) && s.Draw(90) > 60 ? 84 : 85);
        ++n.twenty;
    }
    // Block 21: slot 31 replaces slot 7 for a defence at any date, 177 only
    // in 5/40-12/42 when the draw keeps it.
    if (European(s) && s.RoundNumber() >= 1 && s.Remaining() > 200) {
        int slot = 7;
        if (s.DelayOrDefend()) {
            if (s.Era(5, 40, 12, 42)) slot = 177;
            // This comes after the dated choice and can undo it: in 8/41 a draw of 20 keeps 177,
            // while a draw of 60 gives 31.
            if (s.Draw(99) > 25) slot = 31;
        }
        s.Buy(slot);
    }
    // Block 22.
    if (s.Attacking() && n.twentyTwo < 4 && s.Draw(300) < s.Remaining()) {
        int slot = 18;
        if (s.Remaining() > 250 && s.Draw(99) < 66) slot = 25;
        if (s.Advancing() && s.Draw(9) < 5 && s.Year() > 43) slot = 41;
        if (!AgainstJapan(s) && n.twentyTwo == 0 && s.Remaining() > 600 && s.Draw(99) > 50 &&
            !s.RiverCrossing())
            slot = 6;
        s.Buy(slot);
        ++n.twentyTwo;
    }
    // Block 23.
    if (s.Remaining() > 50 && n.twentyThree < s.Draw(33) && s.Era(9, 39, 12, 49)) {
        s.Garrison(1);
        if (AgainstJapan(s))
            s.AlliedBuy(kBritain, 98);
        else
            s.Buy(98);
        // Clears the flag so that it covers only the buy of slot 98 and not the blocks after it.
        s.Garrison(0);
        ++n.twentyThree;
    }
    // Block 24.
    if (s.DelayOrDefend() && European(s)) s.AlliedBuy(kBritain, 98);
    // Block 25.
    if (s.Remaining() < 50 || s.Draw(99) > 90) {
        s.Garrison(1);
        s.Buy(101);
        s.Garrison(0);
    }
    // Block 26.
    if (s.Draw(300) + 400 < s.Remaining() && n.ten < 5 && (s.Draw(99) > 70 || n.ten == 1))
        s.Buy(238);
    // Block 27.
    if (s.Year() > 42 && s.Remaining() > 250 && s.EvenRound() && s.RoundNumber() > 1 &&
        s.Draw(99) > 75) {
        s.Buy(s.Draw(99) > 50 ? 8 : 383);
        s.RiverCrossingBuy(152);
    }
    // Block 28.
    if (AgainstJapan(s) && s.Year() > 40 && s.Remaining() > 100 && s.RoundNumber() > 0 &&
        s.Draw(99) > 60)
        s.Buy(37);
    // Block 29.
    if (s.Remaining() < 300) s.Buy(38);
}

} // namespace

void BuyForceIndia(int side) {
    ScriptProfile profile = ProfileFromAllowed(150, 150, false, 1);
    PurchaseScript script(side, profile);
    // Lives outside the lambda so that counts carry over: n.armour, raised in Closing, is what
    // block 12 reads in the next round.
    IndiaState n;
    script.Run(Opening, [&](PurchaseScript& s) {
        Infantry(s, n);
        Artillery(s, n);
        Closing(s, n);
    });
}
