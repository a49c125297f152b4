// The purchase script of Russia: rifle formations with their guns and
// tanks, a strong opening, Stalingrad's own slots (regions 42 and 43 in
// 9/42-12/42) and the very large forces of budgets above 30,000 points.
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "mapgen/rules/mapgenstate.h"
#include "purchase/rules/nationscripts.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/rules/scriptconditions.h"

namespace {

// Picks numbered slots for a Russian side from date, region, mission, round, points left and
// draws. BuyForceRussia gives Run an opening and a fixed sequence of steps; a step settles on a
// slot, with later tests often replacing earlier ones, buys it and reads Remaining afresh before
// the next decision. RussianState carries limits between steps: Main and Defence share the count
// of slots 121, while the anti-aircraft step keeps its own. The garrison flag on the script
// carries over too. Many draws sit inside short-circuit conditions, so reordering tests changes
// how many draws are taken.
constexpr int kJapan = 5;
constexpr int kStalingrad = 42, kVelikyeLuki = 43;
constexpr int kDirectSupport = 1, kGeneralSupport = 2;

// One object serves a whole BuyForceRussia call, so its limits hold for the purchase and not for a
// single round.
struct RussianState {
    int antiAircraft = 0;
    int guards = 0;         // slots 121 counted (at most two)
    bool heavyDone = false; // the once-per-purchase heavy slot of the main block
};

bool UpTo1941(PurchaseScript& s) {
    return s.Year() <= 41;
}
bool After1941(PurchaseScript& s) {
    return s.Year() > 41;
}
// The autumn of 1942 on the Volga or at Velikye Luki.
bool Stalingrad(PurchaseScript& s) {
    return (s.MapRegion() == kStalingrad || s.MapRegion() == kVelikyeLuki) && s.Era(9, 42, 12, 42);
}
// Slot 413 in the city: region 42 at any date, region 43 in 9/42-12/42, on
// a draw above `above`.
bool CityFight(PurchaseScript& s, int above) {
    // The draw comes last and is taken only where region and date fit. With above at 20, a draw of
    // 21 passes and 20 does not.
    return (s.MapRegion() == kStalingrad ||
            (s.MapRegion() == kVelikyeLuki && s.Era(9, 42, 12, 42))) &&
           s.Draw(99) > above;
}
// A buy whose points remaining are not recomputed: the next test reads the
// value from before it.
void BuyNotRecomputed(PurchaseScript& s, int slot) {
    const int before = s.Remaining();
    s.Buy(slot);
    s.SetRemaining(before);
}
// The river-crossing buy of an assaulting side (not an advancing one).
bool AssaultCrossing(PurchaseScript& s) {
    // True only when the mission and points tests pass and RiverCrossingBuy itself returns true;
    // Support relies on this before it tries a second crossing.
    return s.Assaulting() && s.Remaining() > 100 && s.RiverCrossingBuy();
}
void BuyWithGarrison0(PurchaseScript& s, int slot) {
    // The flag ends at 1 whatever it was before, so a caller that was buying with 0 must set it
    // again.
    s.Garrison(0);
    s.Buy(slot);
    s.Garrison(1);
}

void Opening(PurchaseScript& s) {
    const int side = s.Side();
    // The equal bounds limit this to July 1943, and the zero test means that existing air control
    // is not added to. AirAndAntiAircraft later tests the raised value before it buys slot 46.
    if (gAirControl[side] == 0 && s.Visibility() >= 20 && s.Era(7, 43, 7, 43) && gAllowed >= 1000 &&
        s.Draw(99) > 55) {
        gAirControl[side] = static_cast<uint8_t>(gAirControl[side] + s.Die(2));
        if (gAllowed > 5000) gAirControl[side] = static_cast<uint8_t>(gAirControl[side] + 2);
    }
    // The limit moves with the draw: at 100, a side allowed fewer than 500 points becomes a small
    // force.
    if (gAllowed < 400 + s.Draw(200)) s.SetSmallForce();
    if (s.Defending() && s.Remaining() > 100) s.MineBuy();
    int slot = 31;
    if (s.Draw(99) > 60 && s.Remaining() > 300) {
        slot = 105;
        if (s.Era(10, 39, 12, 46) && s.Draw(99) > 50) slot = 32;
    }
    s.Buy(slot);
    if (s.Remaining() > 100) {
        s.Buy(214);
        if (s.Remaining() > 1500) s.Buy(19);
    }
    if (s.Remaining() > 1000) {
        slot = 86;
        if (s.Draw(99) > 40) slot = 49;
        if (s.Assaulting() && s.Beach()) slot = 61 + s.Draw(2);
        s.Buy(slot);
    }
    if (s.Remaining() > 1500 && s.Draw(99) > 80) s.Buy(77);
    // The two periods do not overlap, so at most one of these slots is bought. After slot 92 the
    // points are put back, so the next test, for more than 1000 points, still sees the earlier
    // figure.
    if (s.Remaining() > 2500 && s.Era(1, 42, 12, 46) && s.Draw(99) > 75)
        s.Buy(15);
    else if (s.Remaining() > 2000 && s.Era(2, 33, 12, 41) && s.Draw(99) > 50)
        BuyNotRecomputed(s, 92);
    // A delaying or defending side skips the first draw, since || stops at a true operand; other
    // sides need a draw above 25.
    if ((s.DelayOrDefend() || s.Draw(99) > 25) && s.Remaining() > 1000) {
        s.Buy(98);
        if (s.DelayOrDefend() && s.Remaining() > 2000 && s.Draw(99) > 33) s.Buy(98);
    }
    if (s.Attacking() && !s.Beach() && s.Remaining() > 3000)
        s.DiscountBuy(s.Remaining() > 5000 && s.Draw(99) > 66 ? 56 : 55, kGeneralSupport);
}

// Returns the slot without buying it but may change the garrison flag on the way, so it must run
// after Main has set the default flag and before Main's Buy.
int MainSlot(PurchaseScript& s, RussianState& c) {
    // At 200 points or fewer the choice ends here. The branch from 100 points up and the
    // Stalingrad branch cannot both apply: 150 points may give 135 or 43, while 80 points may give
    // 251.
    if (s.Remaining() < 201) {
        s.Garrison(0);
        int slot = 39;
        if (s.Era(10, 41, 12, 46) && (s.Draw(99) > 50 || s.UrbanMap())) slot = 262;
        if (s.Remaining() >= 100 && s.Draw(99) > 60) {
            if (s.WinterSeason())
                slot = 135;
            else if (After1941(s))
                slot = 43;
        }
        if (s.Remaining() < 100 && Stalingrad(s)) slot = 251;
        return slot;
    }
    int slot = 6;
    // The tests for more than 500 points below can still replace this winter pick, and the flag of
    // 1 set here then stays in force.
    if (s.WinterSeason() && s.Remaining() > 750 && s.Draw(99) > 70 && s.Era(6, 34, 12, 46)) {
        s.Garrison(1);
        slot = s.Draw(99) > 30 ? 136 : 290;
    }
    if (s.Remaining() > 500) {
        if (s.Draw(99) < 50 && s.Era(1, 42, 12, 49)) slot = 74;
        // Slot 121 is taken here only while none has been counted; Defence may add the second, as
        // it tests guards < 2.
        if (s.Draw(99) < 15 && c.guards == 0 && (Stalingrad(s) || (s.Assaulting() && s.Beach()))) {
            slot = 121;
            ++c.guards;
        }
        if (s.Era(11, 41, 7, 42) && s.Draw(99) > 50 && s.WinterSeason()) slot = 149;
    }
    // heavyDone is set as soon as the slot is chosen, which holds the choice to one per purchase.
    // Outside winter a draw above 70 gives 66; winter or a lower draw gives 106.
    if (!c.heavyDone && s.Era(6, 43, 12, 49) && s.Remaining() > 3000 && !s.UrbanMap() &&
        !s.RiverCrossing() && !s.Beach() && s.Draw(99) > 90 && s.Advancing() &&
        s.RoundNumber() > 3) {
        c.heavyDone = true;
        s.Garrison(0);
        slot = s.Draw(99) > 70 && !s.WinterSeason() ? 66 : 106;
    }
    return slot;
}

void Main(PurchaseScript& s, RussianState& c) {
    // Bought before the main slot is chosen, so MainSlot works with the points left after it.
    if (s.Remaining() > 2000 && !s.Beach() && s.EvenRound()) s.Buy(49);
    s.Garrison(1);
    if (s.Draw(99) > 70 || s.RoundMultipleOf3()) s.Garrison(0);
    const int slot = MainSlot(s, c);
    s.Buy(slot);
    // Without DoubleBuy up to two more buys follow, the first with flag 0 and the second with flag
    // 1. In a city from 10/41 the second is slot 263 in place of the main slot.
    if (s.RoundNumber() == 0 && s.Remaining() > 400 && !s.DoubleBuy()) {
        s.Garrison(0);
        s.Buy(slot);
    }
    if ((s.UrbanMap() || s.Beach() || s.RiverCrossing()) && s.RoundNumber() <= 1 &&
        s.Remaining() > 800 && !s.DoubleBuy()) {
        s.Garrison(1);
        s.Buy(s.UrbanMap() && s.Era(10, 41, 12, 46) ? 263 : slot);
    }
}

void Defence(PurchaseScript& s, RussianState& c) {
    s.Garrison(1);
    if (s.UrbanMap() && s.DelayOrDefend()) {
        // A later test replaces the earlier choice: in 1942 slot 82 wins.
        int slot = 0;
        if (Stalingrad(s) && s.Remaining() > 400) slot = 250;
        if (s.Era(1, 42, 12, 46)) slot = 82;
        // Outside 1/42-12/46 no test has set a slot, and Buy is called with 0.
        s.Buy(slot);
    }
    if (s.DelayOrDefend() && s.RoundNumber() <= 1 && s.Remaining() > 400) {
        s.Buy(s.Draw(99) < 50 && s.Era(1, 42, 12, 49) && s.Remaining() > 750 ? 74 : 6);
        if (s.Era(1, 42, 12, 49) && s.Remaining() > 750) {
            s.Buy(82);
            if (s.Remaining() > 1500 && s.Draw(99) > 33) s.Buy(82);
        }
    }
    // Slot 183 is tried first. If its draw, date or points fail, 95 gets a draw of its own in
    // rounds 0 to 2, and otherwise 98 stands.
    if (s.DelayOrDefend() && s.Draw(99) > 25 && s.Remaining() > 600 && s.RoundNumber() < 5) {
        int slot = 98;
        if (s.Draw(99) < 50 && s.Era(5, 41, 12, 42) && s.Remaining() > 1200)
            slot = 183;
        else if (s.Remaining() > 1200 && s.Draw(99) > 50 && s.RoundNumber() < 3)
            slot = 95;
        s.Buy(slot);
    }
    if (s.DelayOrDefend() && s.Era(1, 41, 12, 46)) BuyFortifications(s);
    if (Stalingrad(s) && s.Remaining() > 300 && s.UrbanMap() && s.EvenRound()) {
        s.Buy(s.Draw(99) > 70 ? 32 : 109);
        // The enclosing test wants an even round, so more than 2 means round 4 or later here.
        if (s.Draw(99) > 66 && s.RoundNumber() > 2 && s.Remaining() > 400) {
            s.Garrison(1);
            int slot = 250;
            // Shares the limit of two with MainSlot: if that method has taken one, one more is
            // allowed here.
            if (s.Remaining() > 1250 && s.Draw(99) > 66 && c.guards < 2) {
                slot = 121;
                ++c.guards;
            }
            s.Buy(slot);
        }
    }
    if (s.DelayOrDefend() && s.Remaining() > 200 && (s.RoundNumber() <= 1 || s.DoubleBuy()))
        s.Buy(98);
    if (s.Draw(3) == 1 && s.Remaining() > 50) {
        // The helper leaves the flag at 1, which then applies to the slots 82 below.
        BuyWithGarrison0(s, 35);
        if (After1941(s)) {
            s.Buy(82);
            if (s.UrbanMap()) s.Buy(82);
        }
    }
}

// The branches exclude one another: defence, assault, or another mission in rounds 0 and 1. The
// mines for a defender come after them as separate buys.
void MissionSlots(PurchaseScript& s) {
    s.Garrison(1);
    if (s.Defending()) {
        // Rounds 0 to 4 buy without a draw; from round 5 a draw of 51 or more is needed.
        if (!(s.RoundNumber() > 4 && s.Draw(99) < 51)) s.Buy(132);
    } else if (s.Assaulting()) {
        if (s.Draw(99) > 66) s.Garrison(0);
        int slot = 100;
        if (s.EvenRound() && s.Remaining() > 1500 && s.Draw(99) > 50) {
            s.Garrison(0);
            slot = 65;
        }
        s.Buy(slot);
    } else if (s.RoundNumber() <= 1 && s.Draw(99) > 70) {
        // Winter sets the flag back to 1 below, so a 0 drawn here matters only for slot 64.
        if (s.Draw(99) > 80) s.Garrison(0);
        int slot = 64;
        if (s.WinterSeason()) {
            s.Garrison(1);
            slot = 158;
        }
        s.Buy(slot);
    }
    if (s.Defending()) {
        if (s.Remaining() > 20 && gMineBuy < 80) s.MineBuy();
        // gMineBuy is read again after the first mine buy. Under 241 the draw below 75 is enough;
        // from 241 up a further draw of 10 or less is required.
        if (s.Remaining() > 50 && s.Draw(99) < 75) {
            if (gMineBuy < 241)
                s.MineBuy();
            else if (s.Draw(99) <= 10)
                s.MineBuy();
        }
    }
}

void Rifles(PurchaseScript& s) {
    // With 200 points or fewer the whole step is skipped, the river crossing and slot 107
    // included.
    if (s.Remaining() <= 200) return;
    int slot = 103;
    if (s.Remaining() > 650 && After1941(s) && s.Draw(99) > 50) slot = 17;
    if (Stalingrad(s) && s.Draw(99) > 33) slot = 413;
    // These tests come after the city's and win over it: in 10/42 with 1200 points, a draw above
    // 70 turns 413 into 10.
    if (s.Era(2, 33, 12, 41) && s.Remaining() > 1500 && s.Draw(99) > 50)
        slot = 92;
    else if (After1941(s) && s.Remaining() > 1000 && s.Draw(99) > 70)
        slot = 10;
    // Above 30,000 points every choice so far is replaced: 104 up to 1941, afterwards 3 or 4,
    // where 3 needs 1942-44 and a draw above 66.
    if (s.Remaining() > 30000) {
        if (UpTo1941(s))
            slot = 104;
        else
            slot = s.Era(1, 42, 12, 44) && s.Draw(99) > 66 ? 3 : 4;
    }
    s.Buy(slot);
    if (s.Remaining() > 40000 && !s.Beach()) s.Buy(55);
    AssaultCrossing(s);
    if (s.Attacking() && s.Remaining() > 300 && s.Remaining() < 10000 && s.Year() > 40 &&
        !s.RiverCrossing())
        BuyWithGarrison0(s, 107);
}

void AirAndAntiAircraft(PurchaseScript& s, RussianState& c) {
    if (s.Remaining() > 500) {
        // Below a count of 3 no draw is needed; from 3 on it takes a draw above 70, so the draw is
        // not taken while the count is low.
        if ((c.antiAircraft < 3 || s.Draw(99) > 70) && s.Visibility() > 10 &&
            gSkipAntiAircraft == 0) {
            s.Buy(s.Remaining() > 1750 && s.RoundNumber() < 3 ? 111 : 19);
            ++c.antiAircraft;
            // A draw of 250 asks for more than 1000 points. The draw is taken before round and
            // mission are checked.
            if (s.Era(1, 39, 12, 46) && s.Draw(500) + 750 < s.Remaining() && s.EvenRound() &&
                s.Attacking())
                s.Buy(s.Remaining() > 2000 && s.RoundNumber() > 2 ? 20 : 18);
        }
        if (gAirControl[s.Side()] > 0 && s.Visibility() > 9 && s.Draw(500) + 500 < s.Remaining() &&
            s.RoundNumber() > 0) {
            s.Buy(46);
            if (After1941(s) && s.Remaining() > 1000) s.Buy(46);
            // The count rises by 2 whether one or two slots 46 were bought, so one such pass
            // together with a slot 19 or 111 goes from 0 to 3.
            c.antiAircraft += 2;
        }
    } else if (s.Remaining() > 100 && s.Draw(99) > 66 && s.Visibility() > 9) {
        // Reached with 101 to 500 points, too few for the branch above.
        s.Buy(214);
    }
}

void Guns(PurchaseScript& s) {
    // Japan as the enemy makes up for a failed draw, which is taken either way.
    if ((s.Draw(99) > 66 || s.EnemyNation() == kJapan) && s.Remaining() > 300 && s.Year() > 30) {
        int slot = 90;
        if (s.Era(3, 31, 12, 39) && s.Draw(99) > 70) slot = 203;
        if (s.Era(5, 43, 12, 45) && s.Draw(99) > 50) slot = 370;
        s.Buy(slot);
        if (s.DoubleBuy() && s.Remaining() > 750) s.Buy(slot);
        if (s.Era(2, 33, 12, 41) && s.Remaining() > 1500 && s.Draw(99) > 66) s.Buy(92);
    }
    if (s.Remaining() > 200) {
        int slot = 31;
        if (!MissionsDiffer() && s.Draw(99) > 70) slot = 105;
        // Slot 32 needs two draws; the second is taken only if the first exceeds 60 and the date
        // fits.
        if (s.Draw(99) > 60 && s.Era(10, 39, 12, 46) && s.Draw(99) > 30) slot = 32;
        if (MissionsDiffer() && s.RoundNumber() < 3 && s.Remaining() > 1500 && s.Draw(99) > 66) {
            slot = 37;
            if (s.Draw(99) > 40 && s.Era(10, 39, 12, 46)) slot = 38;
        }
        // Where MissionsDiffer is false, rounds 4, 6, 8 and so on discard the choice made above
        // and pass 0 to Buy.
        if (!MissionsDiffer() && s.EvenRound() && s.RoundNumber() > 2) slot = 0;
        s.Buy(slot);
    }
    if (s.Draw(99) > 30 && s.Remaining() > 200 && s.Era(11, 41, 12, 43)) {
        int slot = 90;
        if (s.Remaining() > 1500 && s.Attacking() && s.Draw(99) > 66 && s.RoundNumber() > 0 &&
            s.Era(11, 41, 1, 42))
            slot = 91;
        // This cannot clash with slot 91, whose period ends in 1/42, before Stalingrad's begins in
        // 9/42.
        if (Stalingrad(s)) slot = 413;
        s.Buy(slot);
    }
}

void Artillery(PurchaseScript& s) {
    if (s.Attacking()) {
        if (s.Remaining() > 550 && s.Draw(99) > 40) {
            int slot = 49;
            if (s.Remaining() > 1250 && s.Draw(99) > 60 && s.RoundNumber() > 2) slot = 50;
            if (s.Remaining() > 1500 && s.Draw(99) > 66) slot = 55;
            if (!MissionsDiffer() && s.Draw(99) > 50) slot = 0;
            // Standing last, the beach choice also overrides the 0 set just above, so a beach
            // assault that gets this far still buys.
            if (s.Assaulting() && s.Beach()) slot = 61 + s.Draw(2);
            if (slot != 0) s.DiscountBuy(slot, kDirectSupport);
        }
    } else if (s.DelayOrDefend() && s.Remaining() > 1000 && s.EvenRound()) {
        s.Buy(49);
    }
    if (s.Remaining() > 500 && s.Era(12, 41, 12, 46) && s.Draw(99) > 90 && s.EvenRound() &&
        s.RoundNumber() > 2 && !s.Beach())
        s.Buy(s.Draw(99) > 66 && s.Remaining() > 1000 ? 110 : 109);
    // Round 1 is the one odd round let in, through the < 2 test.
    if (s.Assaulting() && s.Remaining() > 550 && (s.EvenRound() || s.RoundNumber() < 2)) {
        int slot = 0;
        // A draw of 250 puts the bar at 2000 points. A side with 2200 then chooses 50 or 51, one
        // with 2600 chooses 56 or 57, and one with 1900 gets 55.
        if (s.Draw(500) + 1750 < s.Remaining()) {
            if (s.Remaining() <= 2500)
                slot = s.Draw(99) > 75 ? 51 : 50;
            else
                slot = s.Draw(99) > 50 ? 57 : 56;
        } else {
            slot = s.Remaining() <= 1250 ? 49 : 55;
        }
        if (s.Beach()) {
            // A beach discards the slot chosen above, though its draws have been taken, and buys
            // the new one twice if more than 2000 points are left after the first.
            slot = 51 + s.Draw(2);
            s.DiscountBuy(slot, kGeneralSupport);
            if (s.Remaining() > 2000) s.DiscountBuy(slot, kGeneralSupport);
        } else {
            s.DiscountBuy(slot, kGeneralSupport);
        }
        if (s.Remaining() > 500 && s.Era(1, 41, 12, 46) && s.Draw(99) > 60 && s.EvenRound() &&
            s.RoundNumber() > 2 && !s.Beach()) {
            // Slot 53 needs more than 2500 points and a second draw above 70; failing that, 110 is
            // bought. If the outer test fails, 109 goes through Buy and not DiscountBuy.
            if (s.Draw(99) > 66 && s.Remaining() > 1000)
                s.DiscountBuy(s.Remaining() > 2500 && s.Draw(99) > 70 ? 53 : 110, kGeneralSupport);
            else
                s.Buy(109);
        }
    }
    if (s.Defending() && s.Beach() && s.Remaining() > 500 && gMineBuy < 400) s.MineBuy();
    if (s.Defending() && s.Era(7, 43, 7, 43) && s.EvenRound()) {
        if (s.Remaining() > 500 && gMineBuy < 300 && s.Draw(99) > 50) s.MineBuy();
        if (s.Remaining() > 750) s.Buy(95);
    }
}

// Block 23's choice: a heavy support slot above a drawn threshold, a
// lighter one from 101 points up to it, nothing below.
int SupportSlot(PurchaseScript& s) {
    // The last test that succeeds wins. In November 1941 slot 211 has two chances, a draw above 60
    // and then another above 40, and the round test further down can still replace it.
    if (s.Draw(500) + 1000 < s.Remaining()) {
        int slot = 67;
        if (s.Era(6, 33, 10, 41) && s.Draw(99) > 40) slot = 5;
        if (s.Era(10, 41, 4, 42) && s.Draw(99) > 60) slot = 211;
        if (After1941(s) && s.Draw(99) > 66) slot = 4;
        if (s.Era(11, 41, 12, 41) && s.Draw(99) > 40) slot = 211;
        // From round 3 this overrides the picks above; in 1/41-8/41 the test after it may still
        // turn the slot into 5.
        if (s.RoundMultipleOf3() && s.RoundNumber() > 1 && s.Remaining() > 1500 &&
            s.Era(2, 33, 12, 46))
            slot = After1941(s) && s.Draw(99) > 66 ? 3 : 2;
        if (s.Era(1, 41, 8, 41) && s.Draw(99) > 40) slot = 5;
        return slot;
    }
    // The 0 tells Support to skip its buys, the river crossing and slot 107.
    if (s.Remaining() < 101) return 0;
    int slot = 103;
    if (s.Era(6, 33, 10, 41) && s.Draw(99) > 40) slot = 153;
    if (s.Era(10, 41, 4, 42) && s.Draw(99) > 50) slot = 210;
    if (After1941(s) && s.Draw(99) > 66) slot = 17;
    if (s.Remaining() > 750 && s.Era(2, 33, 12, 46) && s.RoundNumber() > 1 && s.Draw(99) > 70)
        slot = After1941(s) && s.Draw(99) > 50 ? 17 : 10;
    if (s.Era(2, 41, 8, 41) && s.Draw(99) > 40) slot = 153;
    if (s.Era(11, 41, 12, 41) && s.Draw(99) > 40) slot = 210;
    // Being the last test, it displaces whichever slot the dates and draws had given.
    if (CityFight(s, 20)) slot = 413;
    return slot;
}

void Support(PurchaseScript& s) {
    const int slot = SupportSlot(s);
    if (slot != 0) {
        s.Buy(slot);
        // Up to three copies: the third test is nested, so it needs DoubleBuy as well as more than
        // 3000 points left after the second.
        if (s.DoubleBuy() && s.Remaining() > 750) {
            s.Buy(slot);
            if (s.Remaining() > 3000) s.Buy(slot);
        }
        // A second crossing is tried only if the first returned true and more than 1250 points
        // remain after it.
        if (AssaultCrossing(s) && s.Remaining() > 1250) s.RiverCrossingBuy();
        if (s.Attacking() && s.Remaining() > 700 && s.Year() > 40) BuyWithGarrison0(s, 107);
    }
    if (s.Remaining() > 600 && !s.Beach() && s.Era(10, 41, 12, 46) && MissionsDiffer()) s.Buy(49);
}

void Attack(PurchaseScript& s) {
    if (s.Attacking() && s.Remaining() > 400 && !s.UrbanMap() && !s.Beach() &&
        s.RoundNumber() <= 1) {
        // Flag 0 covers the first copy; the DoubleBuy repeat and the slots 80 to 194 that may
        // follow are bought with 1.
        s.Garrison(0);
        const int slot = s.RoundNumber() == 0 && s.Remaining() > 1000 ? 23 : 102;
        s.Buy(slot);
        s.Garrison(1);
        if (s.DoubleBuy() && s.Remaining() > 750) s.Buy(slot);
        // Up to 1941 the result of the draw does not matter, though it is still taken.
        if (s.RoundNumber() == 0 && (s.Draw(99) > 66 || UpTo1941(s)) && s.Remaining() > 500) {
            int tanks = 94;
            // Slot 94 stands only above 1750 points. From 3/43 a draw above 70 overrides this
            // choice with 87, or with 106 given more than 2000 points and another draw above 80.
            if (s.Remaining() <= 1750) tanks = s.Draw(99) > 80 ? 194 : 80;
            if (s.Era(3, 43, 12, 49) && s.Draw(99) > 70)
                tanks = s.Remaining() > 2000 && s.Draw(99) > 80 ? 106 : 87;
            s.Buy(tanks);
        }
        AssaultCrossing(s);
    }
    if (s.DelayOrDefend()) s.Buy(s.Remaining() > 2000 && s.Draw(99) > 80 ? 33 : 35);
    if (s.DelayOrDefend() && s.Remaining() > 200 && s.RoundNumber() < 4 && s.Draw(99) > 33) {
        int slot = 98;
        // Rounds are limited to 0 to 3 above, so the even test leaves rounds 0 and 2. The two
        // periods below do not overlap, and at most one of them replaces 95.
        if (s.Remaining() > 600 && s.EvenRound() && s.Draw(99) > 50 && s.EnemyNation() != kJapan &&
            s.Visibility() > 20) {
            slot = 95;
            if (s.Era(5, 41, 12, 42) && s.Draw(99) > 80) slot = s.Remaining() > 2000 ? 180 : 183;
            if (s.Era(5, 43, 12, 45) && s.Remaining() > 750 && s.Draw(99) < 30) slot = 370;
        }
        s.Buy(slot);
    }
}

// Slot 370 of 5/43-12/45 for a side short of points, or the city's 413.
int LateOrCitySlot(PurchaseScript& s, int slot, int cityDraw) {
    if (s.Era(5, 43, 12, 45) && s.Remaining() < 750 && s.Draw(99) < 80) slot = 370;
    // Tested second, so 413 wins over 370 when both apply.
    if (CityFight(s, cityDraw)) slot = 413;
    return slot;
}

void Heavy(PurchaseScript& s) {
    // Even and above 0 gives rounds 2, 4, 6 and so on. An attacker with 3000 points may move from
    // 154 to 76 and on to 75, the last success counting.
    if (s.EvenRound() && s.RoundNumber() > 0 && s.Era(11, 42, 12, 49) && s.Draw(99) > 33 &&
        s.Remaining() > 500) {
        int slot = 154;
        if (s.Draw(99) > 50 && s.Remaining() > 750) slot = 76;
        if (s.Draw(99) > 50 && s.Remaining() > 2750 && s.Attacking()) slot = 75;
        slot = LateOrCitySlot(s, slot, 20);
        s.Buy(slot);
        if (s.DoubleBuy() && s.Remaining() > 750) s.Buy(slot);
    }
    // Both buys rest on this one points test; Remaining is not checked between them.
    if (s.Assaulting() && s.RoundNumber() == 1 && s.Remaining() > 1000) {
        s.Buy(6);
        s.Buy(100);
    }
    if (s.Era(9, 41, 12, 49) && s.Draw(99) > 10 && s.Remaining() > 300 && s.RoundNumber() > 0 &&
        s.RoundMultipleOf3()) {
        int slot = s.Remaining() > 1900 && s.RoundNumber() > 3 ? 112 : 14;
        if (s.Era(8, 41, 7, 42) && s.Remaining() > 600 && s.Draw(99) > 70) slot = 206;
        slot = LateOrCitySlot(s, slot, 50);
        s.Buy(slot);
        // More than 2500 points left after the first copy buys a second even without DoubleBuy.
        if ((s.DoubleBuy() && s.Remaining() > 750) || s.Remaining() > 2500) s.Buy(slot);
    }
    if (s.Assaulting()) {
        s.Garrison(0);
        int slot = 0;
        if (s.RoundMultipleOf3() && s.Remaining() > 1250 && s.Draw(99) > 90 && s.Era(1, 36, 11, 41))
            slot = 278;
        if (s.RoundMultipleOf3() && s.Remaining() > 1250 && s.Draw(99) > 70 && s.Era(4, 43, 12, 49))
            slot = 101;
        if (s.EvenRound() && s.Remaining() > 1250 && s.Draw(99) > 90 && s.Era(1, 43, 12, 49))
            slot = 47;
        // Last of four tests that can overlap: in round 6 of May 1943, slot 101 may be replaced by
        // 47 and then by 125. If none succeeds, Buy is called with 0.
        if (s.EvenRound() && s.Draw(99) > 50 && s.Remaining() > 500 && After1941(s)) slot = 125;
        s.Buy(slot);
        s.Garrison(1);
    }
    if ((s.Assaulting() || AdvancingAgainstOther(s)) && s.RoundNumber() < 5 &&
        s.Remaining() > 1250 && s.Draw(99) > 75 && s.Era(6, 35, 12, 49)) {
        s.Buy(11);
        if (s.DoubleBuy() && s.Remaining() > 750) s.Buy(11);
    }
}

void Closing(PurchaseScript& s) {
    // Covers rounds 0 to 2 of June to December 1941; slot 153 takes over from 5 in November, and a
    // draw above 80 replaces either with 26.
    if (!MissionsDiffer() && s.Remaining() > 400 && s.RoundNumber() < 3 && s.Draw(99) > 50 &&
        s.Era(6, 41, 12, 41)) {
        int slot = s.Era(11, 41, 12, 41) ? 153 : 5;
        if (s.Draw(99) > 80) slot = 26;
        s.Buy(slot);
        if (s.Draw(99) > 80) {
            s.Garrison(1);
            s.Buy(115);
        }
    }
    if (s.Assaulting() && s.RoundNumber() <= 1) AssaultCrossing(s);
    if (s.Remaining() < 500) BuyWithGarrison0(s, 39);
    if (s.Remaining() > 300 && (s.Draw(99) > 70 || s.DelayOrDefend())) s.Buy(42);
    if (s.RoundNumber() == 0 && s.Remaining() > 1750 && After1941(s)) s.Buy(10);
    if (s.Remaining() > 30000) {
        int slot = 0;
        // Within the period, slot 2 serves up to 1941 and 3 afterwards, with 70 from 1943 on a
        // draw above 95. Outside it, dates before 2/33 give 67 and those after 12/46 give 4.
        if (s.Era(2, 33, 12, 46)) {
            slot = 2;
            if (After1941(s)) slot = s.Year() > 42 && s.Draw(99) > 95 ? 70 : 3;
        } else {
            slot = UpTo1941(s) ? 67 : 4;
        }
        s.Buy(slot);
        if (s.DoubleBuy() && s.Remaining() > 2000) s.Buy(slot);
    }
}

} // namespace

void BuyForceRussia(int side) {
    // The small-force draw comes after the July 1943 air support, in the
    // opening.
    ScriptProfile profile;
    profile.smallForceBase = 0;
    profile.smallForceRange = 0;
    profile.smallForceBeforeHq = false;
    profile.freeHq = true;
    PurchaseScript script(side, profile);
    RussianState c;
    // Main comes before Defence so that guards already includes a slot 121 picked by MainSlot.
    // Capturing c by reference keeps its counts however often Run calls this.
    script.Run(Opening, [&](PurchaseScript& s) {
        Main(s, c);
        Defence(s, c);
        MissionSlots(s);
        Rifles(s);
        AirAndAntiAircraft(s, c);
        Guns(s);
        Artillery(s);
        Support(s);
        Attack(s);
        Heavy(s);
        Closing(s);
    });
}
