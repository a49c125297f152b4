// The purchase script of Italy: infantry by era (to 1940, 1941-3/43, the
// co-belligerent and later armies), discounted artillery in attacks, and
// an armour block that may run twice a round.
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "purchase/rules/nationscripts.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/rules/scriptconditions.h"

namespace {

// Spends a side's purchase points on Italian units by handing PurchaseScript::Run an opening step
// and a round step. The round step goes through infantry, air defence, support, artillery and
// armour in that order, so the earlier blocks have first call on the points. Date, mission, points
// left and random draws settle each slot, and a later assignment overrides an earlier one. The
// counters in ItalyState link the blocks and the rounds: they cap repeats and make first buys
// likelier.
constexpr int kBritain = 7, kRussia = 11;

// The counters record passes through a buying branch, not units. They go up without looking at any
// result from Buy.
struct ItalyState {
    int infantry = 0; // runs of block 2's second branch
    // Set once and not cleared, so the raid slots 88 and 91 are chosen at most once per
    // BuyForceItaly call.
    bool raidBought = false;
    int antiAircraft = 0, assault = 0, antiTank = 0, guns = 0, mg = 0, artillery = 0, support = 0,
        armour = 0, attack = 0;
};

void Opening(PurchaseScript& s) {
    if (s.Defending() && s.Remaining() > 100) s.MineBuy();
    if (s.Remaining() > 1250) s.Buy(87);
}

// The ranges adjoin without overlap: 3/43 gives 127 and 4/43 gives 188. A date outside them gives
// 0.
int InfantrySlot(PurchaseScript& s) {
    if (s.Era(1, 10, 12, 40)) return 5;
    if (s.Era(1, 41, 3, 43)) return 127;
    if (s.Era(4, 43, 7, 44)) return 188;
    if (s.Era(8, 44, 7, 49)) return 191;
    return 0;
}

void Infantry(PurchaseScript& s, ItalyState& t) {
    if (s.Defending() && s.Remaining() > 20 && gMineBuy < 200 && s.Draw(99) < 50) s.MineBuy();
    // A side with 300 points or less makes one cheap choice and leaves before the counter is
    // raised, so poor rounds don't count towards the tests on t.infantry below.
    if (s.Remaining() < 301) {
        int slot = 36;
        if (s.Era(4, 42, 7, 44)) slot = 189;
        if (s.Era(8, 44, 12, 49)) slot = 192;
        s.Buy(slot);
        return;
    }
    s.Garrison(1);
    int slot = InfantrySlot(s);
    if (s.Draw(4) == 1 && t.infantry > 2 && s.Remaining() > 750)
        slot = s.WinterSeason() && s.Draw(99) > 33 ? 385 : 51;
    // The draw comes before Attacking(), so a side that is not attacking can still use up a draw
    // here. Moving the tests about would change the sequence of draws.
    if (!t.raidBought && s.Remaining() > 1200 && t.infantry > 3 && !s.Beach() &&
        !s.RiverCrossing() && s.Draw(4) == 1 && s.Attacking()) {
        s.Garrison(0);
        slot = s.Era(1, 40, 12, 49) && s.Draw(99) > 80 ? 91 : 88;
        t.raidBought = true;
    }
    if (s.Draw(99) < 20) s.Garrison(0);
    s.Buy(slot);
    // On an urban map the second buy is open for the first eight counted runs (0 to 7), elsewhere
    // only for the first. The points are read after the first buy.
    if (s.UrbanMap() ? t.infantry < 8 && s.Remaining() > 500
                     : t.infantry == 0 && s.Remaining() > 500)
        s.Buy(slot);
    if (s.Defending() && s.Remaining() > 500) s.Buy(64);
    if (s.Assaulting()) {
        s.Buy(40);
        if (t.infantry < 3 && s.Remaining() > 500) s.Buy(40);
    }
    // Raised last, so that every test above sees the number of earlier runs: 0 in the first, 2 in
    // the third, which still passes t.infantry < 3.
    ++t.infantry;
}

void AirAndAntiAircraft(PurchaseScript& s, ItalyState& t) {
    if ((t.antiAircraft < 3 || s.Draw(100) < 20) && s.Visibility() > 10 && gSkipAntiAircraft == 0) {
        // Each test overrides the one before. With 1300 points in 1942 and nothing counted yet,
        // the slot goes from 316 to 22 to 60.
        int slot = 316;
        if (s.Era(3, 35, 12, 49) && s.Remaining() > 200) slot = 22;
        if (s.Era(3, 35, 12, 49) && s.Remaining() > 1200 && t.antiAircraft == 0) slot = 60;
        s.Buy(slot);
        ++t.antiAircraft;
        if (t.antiAircraft < s.Draw(5) && !s.SmallForce() && s.Remaining() > 800 &&
            s.Era(3, 35, 12, 49))
            s.Buy(21);
    }
    if (gAirControl[s.Side()] > 0 && s.Visibility() > 19 && s.Remaining() > 500) {
        s.Buy(45);
        if (gAirControl[s.Side()] > 0 && s.Remaining() > 2000) s.Buy(45);
        // An air buy weighs as three, which by itself ends the free buys under t.antiAircraft < 3.
        // After it the block above needs a draw below 20.
        t.antiAircraft += 3;
    }
}

void Support(PurchaseScript& s, ItalyState& t) {
    if (s.Assaulting() && s.Remaining() > 1200 && s.EvenRound() && !s.RiverCrossing()) {
        // Slot 0 means that no date matched: nothing is bought and t.assault stays as it was.
        int slot = 0;
        if (t.assault == 0 && s.Draw(100) < 20 && s.Era(6, 43, 9, 43)) slot = 327;
        if (t.assault < 2 && s.Draw(100) < 50 && s.Era(1, 46, 12, 46))
            slot = s.Draw(99) > 50 ? 394 : 395;
        if (slot != 0) {
            s.Buy(slot);
            ++t.assault;
        }
    }
    // The last alternative lets counts of 0 and 1 through whatever the draws say. From six on,
    // only the comparison with Draw(6) could still pass.
    if (s.DelayOrDefend() && s.Remaining() > 100 &&
        (t.antiTank <= s.Draw(6) || (s.Draw(99) > 70 && t.antiTank < 6) || t.antiTank <= 1)) {
        int slot = s.Remaining() > 1000 && t.antiTank < 4 ? 82 : 75;
        // With 1600 points in 1942 and one buy counted, the slot starts at 82, a draw above 60
        // makes it 107 and a second draw above 60 makes it 108.
        if (t.antiTank >= 1 && s.Remaining() > 1000 && s.Draw(99) > 60 && s.Era(1, 36, 12, 46))
            slot = s.Remaining() > 1500 && s.Draw(99) > 60 ? 108 : 107;
        s.Buy(slot);
        ++t.antiTank;
    }
    if ((t.guns < s.Draw(6) || s.Draw(99) > 70 || t.guns == 0) && s.Remaining() > 200) {
        s.Buy(t.guns > 2 && s.Remaining() > 750 && s.Draw(99) > 50 ? 87 : 77);
        ++t.guns;
    }
    // The limit of two binds only the first alternative. From 1940 to 1949 a draw above 60 buys
    // beyond it.
    if ((t.mg < s.Draw(4) && t.mg < 2) || (s.Draw(99) > 60 && s.Era(1, 40, 12, 49))) {
        s.Garrison(1);
        s.Buy(231);
        s.Garrison(0);
        if (s.Draw(99) > 60 && s.Remaining() > 200 && s.EvenRound() && s.Year() > 42) s.Buy(231);
        ++t.mg;
    }
    if (s.Draw(99) < 10 && s.Defending() && s.EvenRound() && s.Remaining() > 100) {
        s.Garrison(1);
        s.Buy(34);
        s.Garrison(0);
    }
    // Both counters are raised in Artillery, which runs after this block, so slot 173 is open only
    // until the first artillery or support buy has been counted.
    if (t.artillery == 0 && t.support == 0 && s.Remaining() > 1500 && s.Draw(99) > 10) {
        s.Garrison(1);
        s.Buy(173);
        if (s.Draw(99) > 80) s.Buy(173);
    }
}

// The later armies' artillery (10/43 on); in 3/45-12/49 the attack's block
// tries 345 first, the support block 343 first.
int LaterArtillery(PurchaseScript& s, bool heavyFirst) {
    if (s.Era(10, 43, 7, 44)) return 87;
    if (s.Era(8, 44, 2, 45)) return s.Remaining() > 2000 && s.Draw(99) > 70 ? 343 : 342;
    if (!s.Era(3, 45, 12, 49)) return 0;
    // Example for 5/45 with 2500 points and draws of 80 and 65: heavyFirst goes 342, 345, 343,
    // 344, while the other way goes 342, 343, 345.
    int slot = 342;
    if (heavyFirst) {
        if (s.Remaining() > 1000) slot = 345;
        if (s.Remaining() > 2000 && s.Draw(99) > 70) {
            slot = 343;
            if (s.Draw(99) > 60) slot = 344;
        }
    } else if (s.Remaining() > 2000 && s.Draw(99) > 70) {
        slot = 343;
        if (s.Draw(99) > 60) slot = 345;
    }
    return slot;
}

void Artillery(PurchaseScript& s, ItalyState& t) {
    // An assault has no limit by count, while an advance stops once artillery and support together
    // reach three.
    if ((s.Assaulting() || (AdvancingAgainstOther(s) && t.artillery + t.support < 3)) &&
        s.Remaining() > 750) {
        const bool discount = s.Era(1, 30, 9, 43);
        int slot = 0;
        if (discount) {
            slot = 46;
            if (s.Remaining() > 1000) slot = 38;
            if (s.Remaining() > 1500 && s.Draw(99) > 33) {
                slot = 47;
                if (s.Draw(99) > 70) slot = 48;
            }
        } else {
            slot = LaterArtillery(s, true);
        }
        // A beach assault replaces whatever the date gave, so this must follow both branches and
        // come before the buy.
        if (s.Assaulting() && s.Beach()) slot = 56 + s.Draw(2);
        if (discount)
            s.DiscountBuy(slot, s.Assaulting() ? 2 : 1);
        else
            s.Buy(slot);
        ++t.artillery;
    }
    // t.artillery may just have been raised above, and the sum sees that. The two blocks can both
    // buy in one round.
    if ((s.EvenRound() || s.Assaulting() || t.artillery + t.support < 2) && s.Remaining() > 500 &&
        s.Draw(99) > 10) {
        int slot = 0;
        if (s.Era(1, 30, 9, 43)) {
            slot = 46;
            if (EnemyIsOneOf(s, {12, 15, 18, 30})) slot = 72;
            // Kept as written: the British way to slot 72 lies in an era
            // with no date, but its draw is made.
            if (s.EnemyNation() == kBritain && s.Draw(99) > 80 && s.Era(7, 43, 6, 43)) slot = 72;
            if (s.Remaining() > 2000 && s.Draw(99) > 70) slot = 47;
            if (s.Draw(99) > 60) slot = 38;
        } else {
            slot = LaterArtillery(s, false);
        }
        if (s.Assaulting() && s.Beach()) slot = 56 + s.Draw(2);
        s.Buy(slot);
        ++t.support;
    }
}

// One run of the armour block's choice.
int ArmourSlot(PurchaseScript& s, const ItalyState& t) {
    // The last test that holds wins. The result stays 0 outside 1/30-9/43 and 1/46-12/49, which
    // tells ArmourRun to buy nothing.
    int slot = 0;
    if (s.Era(1, 30, 9, 43)) {
        slot = 8;
        if (s.Era(1, 30, 12, 38) && s.Draw(99) > 80) slot = 318;
        if (s.EnemyNation() == kRussia && s.Era(3, 42, 11, 42)) slot = 380;
    }
    if (s.Era(1, 39, 9, 43) && s.Remaining() > 300 && s.Draw(99) > 20) {
        slot = 79;
        // Slot 15 on one draw, above 70 from 7/41 and above 80 before.
        if ((s.Era(7, 41, 9, 43) && s.Draw(99) > 70) || (s.Era(1, 39, 6, 41) && s.Draw(99) > 80))
            slot = 15;
        if (s.Era(12, 42, 2, 43) && s.Draw(99) > 60) slot = 79;
        if (s.Era(1, 42, 9, 43) && s.Draw(99) > 60) slot = 15;
        if (s.Era(1, 43, 8, 43) && s.Remaining() > 400 && s.Draw(99) > 33 && t.armour < 4) {
            slot = 295;
            if (s.Era(3, 43, 8, 43) && s.Draw(99) > 60) slot = 10;
        }
        if (s.Remaining() > 1000 && ((t.armour < 4 && !s.SmallForce()) || s.DoubleBuy())) {
            if (s.Era(1, 39, 11, 42)) slot = s.Draw(99) > 50 ? 3 : 78;
            if (s.Era(12, 42, 2, 43)) {
                // Slot 79 at once, its list twice; 79 stays the choice.
                s.Buy(79);
                BuyPreparedListAgain(s, 79);
                // ArmourRun buys the returned 79 as well, on top of the buys made here, yet
                // t.armour rises by only one.
                slot = 79;
            }
            if (s.Era(3, 43, 8, 43)) slot = 2;
            if (s.Era(3, 43, 9, 43) && s.Draw(99) > 50) slot = 260;
            // Overrides both lines above, so in 9/43 this branch ends at 260 whatever the draw
            // was.
            if (s.Era(9, 43, 9, 43)) slot = 260;
        }
    }
    if (s.Era(1, 46, 12, 49)) {
        slot = 194;
        if (s.Draw(99) > 66) slot = 197;
        if (s.Remaining() > 1500 && (t.armour < 2 || s.DoubleBuy()) && !s.SmallForce() &&
            s.Draw(99) > 20)
            slot = 196;
    }
    return slot;
}

void ArmourRun(PurchaseScript& s, ItalyState& t) {
    if (s.Remaining() <= 150) return;
    const int slot = ArmourSlot(s, t);
    if (slot == 0) return;
    s.Buy(slot);
    ++t.armour;
    // The order matters: the 1000 points are tested after RiverCrossingBuy has run, so they are
    // what is left then.
    if (s.Remaining() > 300 && s.RiverCrossingBuy() && s.Remaining() > 1000)
        BuyPreparedListAgain(s, 150);
}

void Armour(PurchaseScript& s, ItalyState& t) {
    ArmourRun(s, t);
    // The second run sees the raised t.armour. If it went from 3 to 4, the choices that need fewer
    // than four are closed.
    if (s.Remaining() >= 301 && (s.DoubleBuy() || (s.Remaining() >= 2000 && s.Draw(99) >= 26)))
        ArmourRun(s, t);
    if (s.EvenRound() && s.Remaining() > 400 && s.Draw(99) > 20) {
        int slot = 0;
        if (s.Era(1, 30, 9, 43)) slot = 17;
        if (s.Era(6, 35, 9, 43) && s.Attacking() && s.Draw(99) > 80) slot = 66;
        if (s.Era(1, 46, 12, 49)) slot = 255;
        if (slot != 0) {
            s.Buy(slot);
            if (s.Remaining() > 300) s.RiverCrossingBuy();
        }
    }
    if (s.Attacking() && !s.Beach() && !s.SmallForce() && !s.RiverCrossing() &&
        s.Remaining() > 750 && s.EvenRound() && t.attack < s.Draw(6)) {
        s.Garrison(0);
        int slot = 0;
        if (s.Era(1, 30, 8, 43)) slot = 25;
        if (s.Era(1, 30, 6, 38) && s.Draw(99) > 80) slot = 265;
        if (s.Era(1, 30, 8, 43) && s.Draw(99) > 80) slot = 94;
        // Each line makes its own draw and the last success wins: if this one and the one above
        // both pass, 39 replaces 94.
        if (s.Era(1, 30, 8, 43) && s.Draw(99) > 80) slot = 39;
        if (s.Era(1, 46, 12, 49)) slot = 7;
        if (s.Era(1, 46, 12, 49) && s.Draw(99) > 50) slot = 105;
        if (slot != 0) {
            s.Buy(slot);
            ++t.attack;
        }
    }
    if (s.Remaining() > 500) {
        s.Garrison(1);
        s.Buy(41);
        s.Garrison(0);
        s.Buy(115);
        s.Garrison(1);
    }
}

} // namespace

// The state lives here and is captured by reference, so the counts last from round to round and
// start at zero for each call.
void BuyForceItaly(int side) {
    ScriptProfile profile = ProfileFromAllowed(450, 150, true, 4);
    PurchaseScript script(side, profile);
    ItalyState t;
    script.Run(Opening, [&](PurchaseScript& s) {
        Infantry(s, t);
        AirAndAntiAircraft(s, t);
        Support(s, t);
        Artillery(s, t);
        Armour(s, t);
    });
}
