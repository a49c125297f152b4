// The purchase script of Sweden, a neutral army that re-arms through the
// war years; it has no air or anti-aircraft buys before 1936.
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

// Tallies kept for the whole run. Besides limiting their own blocks, they steer others: the
// infantry count also decides whether Support and HeavyTanks may make their early buys.
struct SwedishState {
    int antiAircraft = 0, infantry = 0, artillery = 0, support = 0, mortars = 0, armour = 0;
};

// On a beach assault the slot passed in is dropped for 160 plus a draw, so a draw of 1 gives 161.
// Otherwise the slot comes back unchanged and no draw is made.
int LandingOr(PurchaseScript& s, int slot) {
    return s.Beach() && s.Assaulting() ? 160 + s.Draw(2) : slot;
}

void Opening(PurchaseScript& s) {
    if (s.Defending() && s.Remaining() > 100) s.MineBuy();
    if (s.Remaining() > 500) {
        int slot = 56;
        if (s.Draw(99) < 33 && s.Remaining() > 1000) slot = 57;
        s.Buy(LandingOr(s, slot));
    }
}

void Infantry(PurchaseScript& s, SwedishState& c) {
    s.Garrison(1);
    // The poor side's way out: it returns before the count is raised, so such a round does not use
    // up the infantry count that later blocks test.
    if (s.Remaining() < 301) {
        s.Garrison(0);
        s.Buy(40);
        return;
    }
    // The last matching test wins. In June of year 43 the slot starts as 68, a draw of 70 makes it
    // 82, and a following draw of 40 leaves it there. From year 44 to 49 it is 90 without a draw.
    int slot = 60;
    if (s.Era(1, 37, 12, 43)) slot = 68;
    if (s.Era(7, 40, 12, 43) && s.Draw(99) > 50) slot = 82;
    if (s.Era(1, 43, 12, 43) && s.Draw(99) > 50) slot = 90;
    if (s.Era(1, 44, 12, 49)) slot = 90;
    s.Buy(slot);
    // The count is tested before it is raised, so the second buy is open to the first ten counted
    // rounds.
    if (c.infantry < 10 && s.Remaining() > 300 && !s.DoubleBuy()) s.Buy(slot);
    s.Garrison(0);
    if (s.Defending() && s.Remaining() > 300) s.Buy(162);
    if (s.Assaulting()) s.Buy(41);
    ++c.infantry;
}

void AirAndAntiAircraft(PurchaseScript& s, SwedishState& c) {
    if (s.Assaulting() || s.Defending() || s.Remaining() > 500) {
        int slot = 56;
        if (s.Draw(99) < 33) slot = 57;
        s.Buy(LandingOr(s, slot));
    }
    if (gAirControl[s.Side()] > 0 && s.Visibility() >= 20 && s.Remaining() > 500 && s.Year() > 35) {
        s.Buy(45);
        c.antiAircraft += 3;
    }
    if ((c.antiAircraft < 3 || s.Draw(99) > 80) && s.Remaining() > 200 && s.Visibility() > 10 &&
        s.Year() > 35 && gSkipAntiAircraft == 0) {
        int slot = 182;
        // A small force turns to 183 once more than 3 are counted; a larger one does so only below
        // 301 points.
        if (s.Remaining() < 301 || (s.SmallForce() && c.antiAircraft > 3)) slot = 183;
        s.Buy(slot);
        // Tests the points left after the buy just made. The heavy buy adds nothing to the count,
        // which rises by one for both together.
        if (s.Remaining() > 800 && !s.SmallForce() && s.EvenRound() && s.Draw(99) > 70 &&
            s.Year() > 38) {
            int heavy = 184;
            if (s.Era(4, 47, 12, 49) && s.Draw(99) > 50) heavy = 37;
            s.Buy(heavy);
        }
        ++c.antiAircraft;
    }
}

void Armour(PurchaseScript& s) {
    if ((s.Assaulting() || s.Defending()) && s.Remaining() > 500) {
        int slot = 56;
        if (s.Draw(99) < 33) slot = 57;
        // Above 750 points the draw before this no longer matters. With 1600 points, draws of 50,
        // 70, 60 and 40 lead from 56 through 57 and 58 to 53, where the slot stays.
        if (s.Remaining() > 750) slot = 57;
        if (s.Remaining() > 1000 && s.Draw(99) > 60) slot = 58;
        if (s.Remaining() > 1500 && s.Draw(99) > 50) {
            slot = 53;
            if (s.Draw(99) > 50) {
                slot = 54;
                if (s.Draw(99) > 50) slot = 55;
            }
        }
        s.Buy(LandingOr(s, slot));
    }
}

void Artillery(PurchaseScript& s, SwedishState& c) {
    // A double buy gets past this guard at any purse. Otherwise more than 300 points are needed
    // and a draw below them: with 400 points a draw of 350 passes and 420 does not.
    if (!((s.Remaining() > 300 && s.Draw(450) < s.Remaining()) || s.DoubleBuy())) return;
    int slot = 2;
    if (s.Year() > 37 && s.Draw(99) > 60 && s.Remaining() > 500) slot = 6;
    if (s.Year() > 42 && s.Draw(9) < 2 && s.Remaining() > 500) slot = 14;
    // Replaces the lighter picks above, for the first three artillery buys or on a double buy. The
    // eras below do not overlap and cover years 38 to 49, so one of them sets the slot in those
    // years.
    if (s.Remaining() > 1000 && s.Year() > 37 && s.Draw(99) > 60 &&
        (c.artillery < 3 || s.DoubleBuy())) {
        if (s.Era(1, 38, 12, 38)) slot = 7;
        if (s.Era(1, 39, 12, 39)) slot = 8;
        if (s.Era(1, 40, 12, 40)) slot = 35;
        if (s.Era(1, 41, 12, 42)) slot = 12;
        if (s.Era(1, 43, 12, 49)) {
            s.Garrison(0);
            slot = 16;
            if (s.Draw(99) > 66) slot = 191;
        }
    }
    s.Buy(slot);
    // The river crossing brings the army's own bridging formation.
    if (gWideRiver == 1 && s.Attacking() && IsWinterBattle() == 0 &&
        (s.Remaining() > 250 || c.artillery == 0))
        s.Buy(157);
    // Raised after the bridging test, which must still read 0 on the first artillery buy to allow
    // slot 157 with 250 points or fewer.
    ++c.artillery;
}

void Support(PurchaseScript& s, SwedishState& c, int infantryCount) {
    if (s.EvenRound() && (c.support < 2 || s.Draw(200) > 100) && s.Remaining() > 300) {
        int slot = 64;
        if (s.Year() > 43) slot = 203;
        if (s.Remaining() > 250 && s.Draw(99) > 70 && s.Era(7, 43, 12, 49)) slot = 48;
        if (s.Remaining() > 500 && s.Draw(99) > 60) slot = 200;
        s.Buy(slot);
        ++c.support;
    }
    if (s.Year() > 36 && s.DelayOrDefend() && s.Remaining() > 200)
        s.Buy(s.Remaining() > 500 ? 65 : 63);
    // Infantry has already run this round, so the count is 1 in the first counted round and this
    // buy closes once a second one is counted.
    if (infantryCount < 2 && s.Draw(99) > 80 && s.Remaining() > 750) s.Buy(63);
    if (c.mortars < s.Draw(6) && s.EvenRound() && s.Remaining() > 100 && s.Year() < 40) {
        s.Buy(42);
        ++c.mortars;
    }
}

void Tanks(PurchaseScript& s, SwedishState& c) {
    // The first tank buy may fall in an odd round; later ones wait for even rounds.
    if (s.Attacking() && s.Remaining() > 1000 && (s.EvenRound() || c.armour == 0) &&
        s.Draw(99) > 50) {
        s.Garrison(0);
        int slot = 130;
        if (s.Era(1, 30, 12, 37) && s.Draw(99) > 50) slot = 110;
        // Year 37 lies in both this era and the one before, and this one wins, so 110 can stand
        // only up to year 36.
        if (s.Era(1, 37, 12, 41)) slot = 131;
        if (s.Era(1, 42, 12, 49)) slot = 136;
        if (s.Era(1, 38, 12, 42) && s.Draw(99) > 90) slot = 116;
        if (s.Era(1, 43, 12, 49) && s.Draw(99) > 60) slot = 26;
        if (s.Year() > 36 && s.Draw(99) > 70 && c.armour > 0) {
            slot = 132;
            if (s.Era(1, 43, 12, 49)) slot = 139;
            if (s.Remaining() > 1000 && s.Draw(99) > 50) slot = 140;
        }
        s.Buy(slot);
        ++c.armour;
    }
    if (s.Era(11, 45, 6, 49) && s.EvenRound() && s.Remaining() > 750 && s.Draw(99) > 70)
        s.Buy(s.Remaining() > 1500 && s.Draw(99) > 50 ? 28 : 29);
    if (s.EvenRound() && s.Remaining() > 500) {
        s.Garrison(1);
        s.Buy(99);
        if (s.Year() > 36 && s.Draw(99) > 40 && s.Remaining() > 250) s.Buy(91);
    }
    if (s.Era(1, 38, 12, 49)) s.Buy(s.Era(1, 43, 12, 49) ? 88 : 84);
}

void HeavyTanks(PurchaseScript& s, int infantryCount) {
    if (s.Attacking() && s.Remaining() > 1500 && infantryCount < 2 && s.Draw(99) > 80 &&
        s.Year() > 36) {
        s.Garrison(0);
        // The year test above lets in 37 and later, and the eras from there to 49 replace this 0.
        // From year 43 a draw above 66 turns 140 into 194.
        int slot = 0;
        if (s.Era(1, 37, 12, 41)) slot = 135;
        if (s.Era(1, 42, 12, 49)) slot = 140;
        if (s.Era(1, 43, 12, 49) && s.Draw(99) > 66) slot = 194;
        s.Buy(slot);
    }
}

} // namespace

void BuyForceSweden(int side) {
    ScriptProfile profile = ProfileFromAllowed(550, 150, false, 4);
    PurchaseScript script(side, profile);
    SwedishState c;
    script.Run(Opening, [&](PurchaseScript& s) {
        if (s.Defending() && s.Remaining() > 20 && gMineBuy < 200 && s.Draw(99) < 65) s.MineBuy();
        Infantry(s, c);
        AirAndAntiAircraft(s, c);
        Armour(s);
        Artillery(s, c);
        // Must follow Infantry, which raises the count that is handed on here and to HeavyTanks.
        Support(s, c, c.infantry);
        Tanks(s, c);
        HeavyTanks(s, c.infantry);
    });
}
