// The purchase script of Republican Spain: the militias and the Popular
// Army of the civil war, each period with its own main, air and assault
// slots; one slot choice serves every block ("the last slot").
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "purchase/rules/nationscripts.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/rules/scriptconditions.h"

namespace {

// One instance serves the opening and all rounds, so its counts limit the whole force and its slot
// can pass from one round into the next.
struct RepublicanState {
    int slot = 0; // the last slot, kept across blocks and rounds
    int antiAircraft = 0, infantryGuns = 0, mortars = 0, guns = 0, heavy = 0, assault = 0,
        artillery = 0, armour = 0, tanks = 0;
};

// Buys the slot and remembers it as the fallback for blocks whose eras do not cover the date. It
// is remembered even if the buy brings nothing.
void Take(PurchaseScript& s, RepublicanState& c, int slot) {
    c.slot = slot;
    s.Buy(slot);
}

bool EarlyAssault(PurchaseScript& s) {
    return s.Era(1, 30, 5, 37);
}
bool LateAssault(PurchaseScript& s) {
    return s.Era(6, 37, 3, 39);
}
// This window overlaps both the early and the late one and runs to May 1939, so callers test it
// last and let it replace their choice.
bool BeachAssault(PurchaseScript& s) {
    return s.Assaulting() && s.Beach() && s.Era(1, 36, 5, 39);
}

// The assault formations of blocks 10 and 11 (heavier ones in block 10).
// The heavy slots 218 and 219 of block 10 are tried within the block's own
// window 6/37-3/39, before the lighter 215 and 216.
int AssaultSlot(PurchaseScript& s, bool heavier) {
    // Kept when the date lies in neither assault window, such as April 1939.
    int slot = 431;
    if (EarlyAssault(s)) {
        slot = 211;
        // The heavier call needs a draw over 33 instead of 60, so it reaches 212 more often; 213
        // can only follow from 212.
        if (s.Remaining() > 800 && s.Draw(99) > (heavier ? 33 : 60)) {
            slot = 212;
            if ((heavier || s.Assaulting()) && s.Draw(99) > 60) slot = 213;
        }
        // Tested after the 212 and 213 steps, so a rich force up to June 1936 can still move on to
        // 217.
        if (heavier && s.Remaining() > 2000 && s.Draw(99) > 50 && s.Era(1, 30, 6, 36)) slot = 217;
    } else if (LateAssault(s)) {
        if (heavier && s.Remaining() > 1250 && s.Draw(99) > 50) {
            slot = 218;
            if (s.Remaining() > 1500 && s.Draw(99) > 50) slot = 219;
        } else {
            // A heavier call that misses its points or draw also ends here: with 1200 points a
            // draw over 60 gives 216, otherwise 215.
            slot = s.Remaining() > 1000 && s.Draw(99) > 60 ? 216 : 215;
        }
    }
    if (BeachAssault(s)) slot = 56 + s.Draw(2);
    return slot;
}

void Opening(PurchaseScript& s, RepublicanState& c) {
    if (s.Defending() && s.Remaining() > 100) s.MineBuy();
    // A force of 500 points or fewer skips the assault buy and leaves the last slot at 0.
    if (s.Remaining() <= 500) return;
    int slot = 431;
    // A shorter ladder than AssaultSlot: 213, 216, 218 and 219 cannot come up in the opening.
    if (EarlyAssault(s)) {
        slot = 211;
        if (s.Remaining() > 800 && s.Draw(99) > 33) slot = 212;
        if (s.Remaining() > 2000 && s.Draw(99) > 50 && s.Era(1, 30, 6, 36)) slot = 217;
    } else if (LateAssault(s)) {
        slot = 215;
    }
    if (BeachAssault(s)) slot = 56 + s.Draw(2);
    Take(s, c, slot);
}

// From round 3 the main slot gives way in turn to each formation whose
// test holds.
int VeteranSlot(PurchaseScript& s, int slot) {
    // Read once, as nothing is bought here. Later tests overrule earlier ones: attacking in
    // January 1937 with 1000 points, 340 may be chosen and then replaced by 330. The era is tested
    // after the draw, so a draw is spent even outside the era, and moving the tests would change
    // the later results.
    const int points = s.Remaining();
    if (points > 750 && s.Draw(10) > 7 && s.Era(1, 30, 6, 36)) slot = 276;
    if (points > 750 && s.Draw(10) > 6 && s.Era(12, 36, 8, 38)) slot = 299;
    if (points > 600 && s.Draw(10) > 4 && s.Era(8, 36, 2, 39)) slot = 340;
    if (points > 600 && s.Draw(10) > 7 && s.Era(8, 36, 2, 39)) slot = 348;
    if (points > 900 && s.Draw(10) > 7 && s.Attacking() && s.Era(1, 30, 2, 39)) slot = 310;
    if (points > 600 && s.Draw(10) > 7 && s.Era(8, 36, 12, 38)) slot = 325;
    if (points > 600 && s.Draw(10) > 5 && s.Era(8, 36, 7, 37)) slot = 334;
    if (points > 900 && s.Draw(10) > 8 && s.Attacking() && s.Era(1, 30, 2, 39)) slot = 330;
    // The one test for a poor force. Main calls this with at least 301 points, so it covers 301 to
    // 499, where none of the other tests can hold.
    if (points < 500 && s.Draw(10) > 6 && s.Era(8, 36, 4, 39)) slot = 320;
    if (s.Attacking() && s.Beach() && points > 750 && s.Draw(99) > 40 && s.Era(6, 34, 3, 39))
        slot = 358;
    return slot;
}

void Main(PurchaseScript& s, RepublicanState& c) {
    // The cheap path returns before the garrison flag is set, so it relies on the flag left by the
    // round before.
    if (s.Remaining() < 301) {
        Take(s, c, s.Era(1, 30, 9, 36) ? 270 : s.Era(10, 36, 9, 37) ? 272 : 313);
        return;
    }
    s.Garrison(1);
    // The eras below join up from January 1930 to April 1939; outside them the last slot is bought
    // again, whichever block set it.
    int slot = c.slot;
    if (s.Era(1, 30, 9, 36))
        slot = 287;
    else if (s.Era(10, 36, 9, 37))
        slot = 289;
    else if (s.Era(10, 37, 2, 39))
        slot = 294;
    else if (s.Era(3, 39, 4, 39))
        slot = 321;
    if (s.RoundNumber() >= 3) slot = VeteranSlot(s, slot);
    Take(s, c, slot);
    // The second copy has two separate grounds: points left early on, or an urban map through
    // round 7, which asks for no points.
    if ((s.Remaining() > 300 && s.RoundNumber() <= 1) || (s.UrbanMap() && s.RoundNumber() <= 7))
        s.Buy(slot);
    // Going through Take makes 64, 361 or 362 the last slot that later blocks fall back on.
    if (s.Defending() && s.Remaining() > 300)
        Take(s, c, 64);
    else if (s.Assaulting())
        Take(s, c, s.Draw(100) > 85 && s.RoundNumber() < 12 ? 362 : 361);
}

void AirAndAntiAircraft(PurchaseScript& s, RepublicanState& c) {
    if (gAirControl[s.Side()] > 0 && s.Visibility() >= 20 && s.Remaining() > 500) {
        int slot = c.slot;
        if (s.Era(1, 30, 6, 36))
            slot = 93;
        else if (s.Era(7, 36, 10, 36))
            slot = 94;
        else if (s.Era(11, 36, 7, 37))
            slot = 95;
        else if (s.Era(8, 37, 2, 38))
            slot = 96;
        else if (s.Era(3, 38, 7, 38))
            slot = 97;
        else if (s.Era(8, 38, 4, 39))
            slot = 98;
        Take(s, c, slot);
        // Air buys count three towards anti-aircraft: one makes the block below depend on its
        // draw, and two reach 6 and close it for good. The air buy itself has no count limit.
        c.antiAircraft += 3;
    }
    if ((c.antiAircraft < 3 || s.Draw(99) > 80) && c.antiAircraft < 6 && s.Remaining() > 100 &&
        s.Visibility() > 10 && gSkipAntiAircraft == 0) {
        Take(s, c, s.Draw(99) < 50 && s.Remaining() > 400 ? 134 : 130);
        ++c.antiAircraft;
    }
}

void Support(PurchaseScript& s, RepublicanState& c) {
    // The first run needs no lucky draw, only a delay or defence in an even round.
    if ((s.Draw(99) > 80 || c.infantryGuns == 0) && c.infantryGuns < 6 && s.DelayOrDefend() &&
        s.EvenRound()) {
        int slot = 120;
        if (s.Remaining() > 200) slot = 119;
        // Replaces 119 for the first three runs: 600 points in 1938 give 121 at a count of 1, but
        // 119 at a count of 3.
        if (s.Remaining() > 500 && c.infantryGuns < 3 && s.Era(9, 36, 2, 39)) slot = 121;
        Take(s, c, slot);
        ++c.infantryGuns;
    }
    // The limit is drawn afresh each time, so the block may pause in one round and go on in a
    // later one.
    if (c.mortars < s.Draw(4) && s.EvenRound() && s.Remaining() > 150) {
        Take(s, c, 231);
        ++c.mortars;
    }
    if (!s.EvenRound() && s.Remaining() > 400 && s.Remaining() < 2000 && !s.Beach())
        Take(s, c, 431);
    // Two runs pass without the second draw; from the third on it must exceed 80 as well.
    if (c.guns < s.Draw(4) && s.RoundMultipleOf3() && s.Era(9, 36, 4, 39) &&
        (c.guns < 2 || s.Draw(99) > 80) && s.Remaining() > 100) {
        Take(s, c, s.Era(7, 36, 12, 39) && s.Draw(99) > 50 ? 249 : 253);
        ++c.guns;
    }
    if (s.Draw(99) < 10 && s.Defending() && c.heavy < 4 && s.Remaining() > 250) {
        Take(s, c, 157);
        ++c.heavy;
    }
}

void Assault(PurchaseScript& s, RepublicanState& c) {
    // Both blocks raise the same count but only this one is capped by it. If both run each round
    // the count goes 2, 4, 6, and this block stops after the third round.
    if (s.Assaulting() && s.Remaining() > 600 && c.assault < 5) {
        Take(s, c, AssaultSlot(s, true));
        ++c.assault;
    }
    // Points are read again after the heavier buy, so an assault with over 600 left buys from both
    // blocks in one round.
    if ((s.Assaulting() || (s.Defending() && c.assault == 0) || s.Draw(99) > 33) &&
        s.Remaining() > 600) {
        Take(s, c, AssaultSlot(s, false));
        ++c.assault;
    }
}

void Armour(PurchaseScript& s, RepublicanState& c) {
    // The double-buy preference lifts the limit of ten and the draw, but not the need for over 500
    // points.
    if ((c.artillery < 10 || s.DoubleBuy()) && s.Remaining() > 500 &&
        (s.Draw(99) > 33 || s.DoubleBuy())) {
        int slot = c.slot;
        const bool first = s.Era(1, 30, 9, 36), second = s.Era(10, 36, 4, 39);
        if (first) slot = 386;
        if (second) {
            slot = 381;
            if (s.Era(10, 36, 11, 36) && s.Remaining() < 600 && s.Draw(99) > 66) slot = 386;
        }
        // Outside both eras the last slot stands, since there is no heavier choice to pair with
        // it.
        if ((first || second) && s.Remaining() > 1500 &&
            (s.DoubleBuy() || (!s.SmallForce() && (c.artillery == 0 || s.Draw(99) > 80))))
            slot = first ? 387 : 383;
        Take(s, c, slot);
        ++c.artillery;
        if (s.Remaining() > 600) s.RiverCrossingBuy();
    }
    // The preference stands in for the draw against the points and the
    // small-force test only. The count is of the block's buys: a run that
    // buys nothing adds nothing, one that buys 245 and 118 adds two.
    if ((s.DoubleBuy() || (s.Draw(450) < s.Remaining() && !s.SmallForce())) && s.EvenRound() &&
        c.armour < 4 && s.Attacking()) {
        int slot = 0;
        if (s.Era(4, 32, 4, 39) && s.Draw(99) > 33) slot = 114;
        if (s.Era(8, 36, 10, 38) && s.Draw(99) > 50) {
            // Stays at 0 until the end of this step; 114 bought without 245 keeps the flag as it
            // stood.
            s.Garrison(0);
            Take(s, c, 245);
            ++c.armour;
            if (slot == 114) slot = 118;
        }
        if (slot != 0) {
            Take(s, c, slot);
            ++c.armour;
        }
    }
    if (s.Attacking() && !s.SmallForce() && !s.Beach() && !s.RiverCrossing() &&
        (c.tanks == 0 || s.Draw(99) > 90) && s.Remaining() > 500 && s.EvenRound()) {
        s.Garrison(0);
        int slot = 175;
        if (s.Draw(99) > 60 && s.Era(4, 32, 4, 39)) slot = 114;
        // Comes after the 114 test and overrules it when both hold.
        if (s.Draw(99) < 40 && s.Remaining() > 1500 && s.Era(6, 34, 1, 39)) slot = 306;
        Take(s, c, slot);
        ++c.tanks;
    }
    // Runs on every path, so the next round's Main starts with the flag at 1 even when it takes
    // its cheap path.
    s.Garrison(1);
    // One test covers both buys, and 255 becomes the last slot carried into the next round.
    if (s.Remaining() > 500) {
        Take(s, c, 245);
        Take(s, c, 255);
    }
}

} // namespace

void BuyForceRepublicanSpain(int side) {
    PurchaseScript script(side, ProfileFromAllowed(450, 150, true, 4));
    RepublicanState c;
    script.Run([&](PurchaseScript& s) { Opening(s, c); },
               [&](PurchaseScript& s) {
                   // MineBuy takes 20 points, so more than 20 must be left for the count to stay
                   // above 0.
                   if (s.Defending() && s.Remaining() > 20 && gMineBuy < 120 && s.Draw(99) < 50)
                       s.MineBuy();
                   Main(s, c);
                   AirAndAntiAircraft(s, c);
                   Support(s, c);
                   Assault(s, c);
                   Armour(s, c);
               });
}
