// The purchase script of the LWP, the Polish army raised in the Soviet
// Union: from 6/43 its own formations, with Russian ones bought alongside.
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "mapgen/rules/mapgenstate.h"
#include "purchase/rules/nationscripts.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"

namespace {

// Spends a side's purchase points on LWP units, adding Russian ones through AlliedBuy, mostly
// around the first months of its own formations. Run gets an opening step and a round step that
// goes from infantry through support, air defence and armour to a second infantry buy and the
// assault units. The date gates nearly everything, so before 5/43 little beyond infantry and mines
// is bought. Many buys are set between Garrison calls, and the value must be right before each
// one. The anti-aircraft count is the only state of its own kept between rounds.
constexpr int kRussia = 11;

struct LwpState {
    int antiAircraft = 0;
};

// The common date gate, 6/43 to 12/46. Several buys use a narrower range of their own, so a change
// here doesn't move them.
bool Raised(PurchaseScript& s) {
    return s.Era(6, 43, 12, 46);
}
bool CrossingAssault(PurchaseScript& s) {
    return s.Assaulting() && s.RiverCrossing() && IsWinterBattle() == 0;
}
// Slot 195 replaces an assault slot on a beach only under the era
// 7/47-12/46, which holds for no date; kept as the script has it.
int BeachSlot(PurchaseScript& s, int slot) {
    return s.Assaulting() && s.Beach() && s.Era(7, 47, 12, 46) ? 195 : slot;
}

// Mines come before the date test, so a defender can get them even when Raised() is false and the
// rest is skipped.
void Opening(PurchaseScript& s) {
    if (s.Defending() && s.Remaining() > 100) s.MineBuy();
    if (!Raised(s)) return;
    s.Buy(140);
    if (s.Remaining() > 600 && s.Draw(99) > 40) {
        int slot = 90;
        if (s.Draw(99) < 21) slot = 136;
        s.Buy(BeachSlot(s, slot));
    }
}

void Infantry(PurchaseScript& s) {
    // Chooses between two slot pairs: 161 and 165 from 5/42 to 5/43, 69 and 70 at any other date.
    const bool early = s.Era(5, 42, 5, 43);
    // A poor side buys its small main slot and goes on to the urban,
    // defence and mine buys like any other.
    if (s.Remaining() < 301) {
        s.Garrison(0);
        s.Buy(early ? 161 : 69);
        s.Garrison(1);
    } else {
        s.Garrison(1);
        if (s.Draw(99) > 50 && s.RoundNumber() >= 3) s.Garrison(0);
        const int slot = early ? 165 : 70;
        s.Buy(slot);
        // Undoes the possible Garrison(0) above, so that the repeats are bought under 1 even if
        // the first buy was not.
        s.Garrison(1);
        // In rounds 0 and 1 the slot can be bought three times in all. The third buy depends on
        // the map and does not test the points again.
        if (s.RoundNumber() <= 1 && s.Remaining() > 400 && !s.DoubleBuy()) {
            s.Buy(slot);
            if (s.UrbanMap() || s.Beach() || s.RiverCrossing()) s.Buy(slot);
        }
    }
    if (s.UrbanMap() && Raised(s)) {
        s.Garrison(1);
        s.Buy(91);
        s.Garrison(0);
        s.Buy(102);
        s.Garrison(1);
    }
    s.Garrison(1);
    if (s.Defending()) {
        // Rounds 0 to 3 buy without a draw. Later ones need a draw of 51 or more.
        if (!(s.RoundNumber() > 3 && s.Draw(99) < 51)) s.Buy(153);
    } else if (s.Assaulting()) {
        // The date is tested inside the branch, so an assault outside it buys nothing here and
        // does not fall through to slot 65.
        if (s.Era(7, 43, 12, 46)) {
            s.Garrison(0);
            s.Buy(100);
        }
    } else if (Raised(s) && (s.RoundNumber() <= 1 || s.Draw(99) > 70)) {
        if (s.Draw(99) > 80) s.Garrison(0);
        s.Buy(65);
    }
    s.Garrison(1);
    if (s.Defending()) {
        if (s.Remaining() > 20 && gMineBuy == 0) s.MineBuy();
        if (s.Remaining() > 50) {
            // The conditional picks a whole test: below 240 with a draw under 75 once raised,
            // otherwise below 120 with a draw under 33. gMineBuy is read after the buy above.
            if (Raised(s) ? gMineBuy < 240 && s.Draw(99) < 75 : gMineBuy < 120 && s.Draw(99) < 33)
                s.MineBuy();
        }
    }
}

void Support(PurchaseScript& s) {
    if (s.Remaining() > 200 && (s.DelayOrDefend() || (s.RoundNumber() < 4 && s.Draw(99) > 80)) &&
        Raised(s)) {
        s.Buy(98);
        if (s.Assaulting() && s.RoundNumber() < 6 && s.Remaining() > 750 && s.Draw(99) > 66)
            s.Buy(98);
    }
    if (s.Remaining() > 200 && s.Era(7, 43, 12, 46)) {
        s.Garrison(0);
        // From 10/44 every third round takes 13 in place of 9. Infantry2 uses the same rule.
        s.Buy(s.RoundMultipleOf3() && s.Era(10, 44, 12, 46) ? 13 : 9);
        if (CrossingAssault(s)) s.Buy(150);
        s.Buy(102);
        s.Garrison(1);
    } else if (s.Remaining() > 750 && s.Era(5, 43, 6, 43)) {
        s.AlliedBuy(kRussia, 90);
        if (s.Draw(99) > 50) s.AlliedBuy(kRussia, 103);
    }
    if (s.Remaining() > 2000 && s.Era(5, 43, 5, 45) && s.RoundNumber() < 5 && s.Draw(99) > 80) {
        s.Garrison(0);
        s.AlliedBuy(kRussia, s.Draw(99) > 66 ? 3 : 4);
        s.AlliedBuy(kRussia, 69);
        s.Garrison(1);
        if (s.Draw(99) > 40) s.AlliedBuy(kRussia, 109);
    }
}

// The side's own air buy: air control, visibility, a draw against the
// points and a round after the first.
bool AirChance(PurchaseScript& s) {
    // The draw makes the points limit float: with 800 points a draw below 300 passes, and with 500
    // or less none does.
    return gAirControl[s.Side()] > 0 && s.Visibility() > 9 && s.Draw(500) + 500 < s.Remaining() &&
           s.RoundNumber() > 0;
}

void AirAndAntiAircraft(PurchaseScript& s, LwpState& c) {
    // A nonzero gSkipAntiAircraft shuts this whole branch, air buy included. In the 5/43-7/43
    // branch it stops only the anti-aircraft buy.
    if (s.Remaining() > 500 && s.Era(8, 43, 12, 46) && gSkipAntiAircraft == 0) {
        if ((c.antiAircraft < 3 || s.Draw(99) > 70) && s.Visibility() > 10) {
            s.Buy(s.Remaining() > 750 ? 186 : 118);
            if (s.Era(9, 43, 12, 46) && s.Draw(500) + 750 < s.Remaining() && s.EvenRound())
                s.Buy(76);
            ++c.antiAircraft;
        }
        if (AirChance(s)) {
            if (s.Era(8, 44, 12, 46))
                s.Buy(182);
            else
                s.AlliedBuy(kRussia, 46);
            // An air buy weighs as two, so the count reaches three sooner and further
            // anti-aircraft buys then need a draw above 70.
            c.antiAircraft += 2;
        }
    } else if (s.Era(5, 43, 7, 43)) {
        if ((c.antiAircraft < 3 || s.Draw(99) > 70) && s.Visibility() > 10 &&
            gSkipAntiAircraft == 0) {
            s.AlliedBuy(kRussia, 19);
            ++c.antiAircraft;
        }
        if (AirChance(s)) {
            s.AlliedBuy(kRussia, 46);
            c.antiAircraft += 2;
        }
    }
}

void Armour(PurchaseScript& s) {
    if (s.Era(7, 43, 12, 49) && (s.Draw(99) > 33 || s.DoubleBuy()) && s.Remaining() > 200) {
        // Kept in a variable so that a double buy repeats the same slot and makes no new draw.
        const int slot = s.Draw(99) > 50 ? 25 : 5;
        s.Buy(slot);
        if (s.DoubleBuy() && s.Remaining() > 750) s.Buy(slot);
    }
    if (s.Remaining() > 100 && Raised(s)) {
        int slot = 142;
        // Two separate draws: below 61 gives 140, otherwise a new draw below 41 gives 136, and if
        // both fail 142 stays.
        if (s.Draw(99) < 61)
            slot = 140;
        else if (s.Draw(99) < 41)
            slot = 136;
        s.Buy(slot);
    }
    if (s.Era(6, 43, 6, 43) && s.Remaining() > 400)
        s.AlliedBuy(kRussia, 49);
    else if (s.Remaining() > 750 && s.Draw(99) > 50 && s.Era(7, 43, 12, 46))
        s.Buy(BeachSlot(s, 90));
    if (s.Assaulting() && s.Remaining() > 750 && s.RoundNumber() < 5 && s.Era(8, 43, 12, 46)) {
        int slot = 90;
        // With 1500 points in an even round, a draw below 250 gives 211. Above 3000 points the
        // next test replaces that with 104 or 212.
        if (s.Draw(250) + 1250 < s.Remaining() && s.EvenRound()) slot = 211;
        if (s.Remaining() > 3000) {
            slot = 104;
            if (s.EvenRound() && s.Draw(99) > 60) slot = 212;
        }
        s.Buy(BeachSlot(s, slot));
    }
}

void Infantry2(PurchaseScript& s) {
    if (s.Era(8, 43, 12, 46)) {
        const int later = s.RoundMultipleOf3() && s.Era(10, 44, 12, 46) ? 1 : 0;
        s.Garrison(0);
        // With 1600 points a draw below 350 passes. The richer way buys 102 twice and takes 10 or
        // 14 where the other takes 9 or 13.
        if (s.Draw(500) + 1250 < s.Remaining() && s.RoundNumber() > 0) {
            s.Buy(102);
            s.Buy(102);
            // Only the 102 buys are made under Garrison(0), so the switch has to stand between
            // them and the main slot.
            s.Garrison(1);
            s.Buy(later ? 14 : 10);
        } else {
            s.Buy(102);
            s.Garrison(1);
            s.Buy(later ? 13 : 9);
        }
        if (CrossingAssault(s)) s.Buy(150);
    }
}

void Assault(PurchaseScript& s) {
    if (s.Attacking() && s.Remaining() > 400 && s.Era(7, 43, 12, 46)) {
        s.Garrison(0);
        int slot = 15;
        if (s.EvenRound() && s.Draw(99) > 50) slot = 99;
        s.Buy(slot);
        if (s.DoubleBuy() && s.Remaining() > 750) s.Buy(slot);
        if (s.Draw(99) > 66 && s.RoundMultipleOf3() && s.Remaining() > 500 && s.Era(7, 44, 12, 46))
            s.Buy(92);
        if (s.Draw(99) > 66 && s.EvenRound() && s.Remaining() > 1500 && s.Era(7, 44, 3, 47))
            s.Buy(73);
        if (s.Draw(99) > 66 && s.RoundMultipleOf3() && s.Remaining() > 300 &&
            s.Era(3, 44, 12, 46)) {
            s.Garrison(0);
            s.Buy(s.Remaining() > 1250 && s.Draw(99) > 66 ? 54 : 53);
        }
    }
    if (s.DelayOrDefend() && Raised(s) && s.Remaining() > 75) s.Buy(134);
    if (s.Era(3, 44, 12, 46) && s.Draw(99) > 66 && s.Remaining() > 600) {
        const int slot = s.Remaining() > 1000 && s.Draw(99) > 50 ? 20 : 21;
        s.Buy(slot);
        // Repeats the slot already drawn, either on a double buy with over 750 points left or for
        // a side that still has over 2500.
        if ((s.DoubleBuy() && s.Remaining() > 750) || s.Remaining() > 2500) s.Buy(slot);
    }
    if (s.Assaulting() && s.RoundNumber() <= 1 && s.RiverCrossing() && IsWinterBattle() == 0 &&
        s.Era(5, 43, 12, 46))
        s.Buy(150);
    // This test and the next use up small remainders. Both can act in one round, as the second
    // reads the points left after the first.
    if (s.Remaining() < 250 && Raised(s)) {
        s.Garrison(1);
        s.Buy(91);
        s.Garrison(0);
    }
    if (s.Remaining() < 100) {
        s.Garrison(0);
        // Uses the same dates and slots as the poor side's buy in Infantry, so the two should
        // change together.
        s.Buy(s.Era(5, 42, 5, 43) ? 161 : 69);
        s.Garrison(1);
    }
    if (s.Remaining() > 300 && s.Era(5, 43, 12, 46)) s.Buy(168);
}

} // namespace

// Opening needs no state and is passed as it is. The round lambda captures the counter by
// reference, so that it lasts through all the rounds of this call.
void BuyForceLwp(int side) {
    ScriptProfile profile;
    profile.smallForceBase = 400;
    profile.smallForceRange = 200;
    profile.smallForceBeforeHq = false;
    profile.freeHq = true;
    PurchaseScript script(side, profile);
    LwpState c;
    script.Run(Opening, [&](PurchaseScript& s) {
        Infantry(s);
        Support(s);
        AirAndAntiAircraft(s, c);
        Armour(s);
        Infantry2(s);
        Assault(s);
    });
}
