// The purchase script of Red, the generic opponent of the Blue side.
#include "data/purchasetables.h"
#include "purchase/rules/nationscripts.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/rules/scriptconditions.h"

namespace {

// Runs of each block so far. One set lives for the whole force, so a cap or a sure first run
// counts over all rounds.
struct RedCounts {
    int antiAircraft = 0, i = 0, k = 0, l = 0, m = 0, n = 0, p = 0, q = 0, t = 0;
};

void Opening(PurchaseScript& s) {
    if (s.Defending() && s.Remaining() > 100) s.MineBuy();
    if (s.Remaining() > 1000) {
        s.Buy(81);
        if (s.Assaulting() && s.Remaining() > 2000) s.Buy(81);
    }
}

void Infantry(PurchaseScript& s, RedCounts& c) {
    s.Garrison(1);
    if (s.Remaining() > 300) {
        // The slot is drawn once, so the repeats below buy the same formation; each repeat tests
        // the points left by the buy before it.
        int slot = 5;
        if (s.Draw(99) > 50) slot = 6;
        s.Buy(slot);
        if (s.Remaining() > 500 && c.i < 1) s.Buy(slot);
        if (s.UrbanMap() && c.i < 6 && s.Remaining() > 500) s.Buy(slot);
        int second = 0;
        if (s.Defending() && s.Remaining() > 500) second = 64;
        if (s.Assaulting()) second = 25;
        s.Buy(second);
        ++c.i;
        return;
    }
    // At 300 points or fewer a single formation is bought and i stays as it was: 250 points with a
    // draw over 70 gives 22, 40 points gives 23.
    int slot = 21;
    if (s.Remaining() > 200 && s.Draw(99) > 70) slot = 22;
    if (s.Remaining() < 50) slot = 23;
    s.Buy(slot);
}

void Support(PurchaseScript& s, RedCounts& c) {
    // The first run needs no points test. The draw is made only when the tests before it leave the
    // matter open; reordering them would shift every later draw.
    if ((c.antiAircraft == 0 || (s.Remaining() > 500 && s.Draw(99) > 90)) && s.Visibility() >= 10 &&
        gSkipAntiAircraft == 0) {
        int slot = 92;
        if (s.Era(1, 42, 12, 49) && s.Remaining() > 1000 && s.Draw(99) > 70) slot = 89;
        s.Buy(slot);
        ++c.antiAircraft;
    }
    if (s.Remaining() > 200 && s.EvenRound() && (s.Draw(99) > 70 || c.k < 2)) {
        int slot = 68;
        // The second run, with k at 1, takes 70 without depending on the draw once the era and
        // points fit.
        if (s.Era(1, 44, 12, 49) && s.Remaining() > 400 && (s.Draw(99) > 50 || c.k == 1)) slot = 70;
        s.Buy(slot);
        ++c.k;
    }
    if (s.Draw(99) > 50 && c.l < 5 && s.Remaining() > 200 && s.EvenRound()) {
        s.Buy(97);
        ++c.l;
    }
    if (s.Draw(99) > 50) {
        int slot = 37;
        // Only after 13 buys can the draw drop this block for the round.
        if (c.m > 12 && s.Draw(99) > 70) slot = 0;
        if (slot != 0) {
            s.Buy(slot);
            ++c.m;
        }
    }
    if (s.Draw(99) < 10 && c.n < 4 && s.Remaining() > 250) {
        s.Buy(33);
        ++c.n;
    }
}

void Armour(PurchaseScript& s, RedCounts& c) {
    if (s.Assaulting() || (s.Defending() && c.p == 0) || (s.Remaining() > 600 && s.EvenRound())) {
        int slot = 80;
        // The last test that holds wins: in 1943, 1300 points give 81, but a draw over 70 turns it
        // into 85.
        if (s.Remaining() > 1250) slot = 81;
        if (s.Era(1, 43, 12, 49) && s.Draw(99) > 70) slot = 85;
        s.Buy(slot);
        ++c.p;
    }
    // Block 9: heavy armour from 1942 on.
    if (((s.Remaining() > 1500 && c.q < 6) || s.DoubleBuy()) && s.EvenRound()) {
        // Before 1942 the slot stays 0, so neither the count nor the river-crossing buy is
        // touched.
        const int slot = s.Era(1, 42, 12, 42) ? 107 : s.Era(1, 43, 12, 49) ? 108 : 0;
        if (slot != 0) {
            s.Buy(slot);
            ++c.q;
            s.RiverCrossingBuy();
        }
    }
    if (s.Attacking() && !s.Beach() && s.EvenRound() && s.Remaining() > 1000 &&
        (c.t == 0 || s.Draw(99) > 70)) {
        s.Buy(52);
        ++c.t;
        if (s.Draw(99) > 30) {
            s.Garrison(0);
            s.Buy(41);
        }
        // The count already includes this run, so this extra pair can come from the second run on.
        if (s.Draw(99) > 60 && c.t > 1) {
            s.Garrison(0);
            int slot = 125;
            if (s.Draw(99) > 50) slot = 128;
            s.Buy(slot);
            s.Buy(21);
        }
    }
    if (s.Remaining() > 500) {
        s.Garrison(1);
        s.Buy(27);
        s.Garrison(0);
        s.Buy(31);
    }
}

} // namespace

void BuyForceRedForce(int side) {
    ScriptProfile profile = ProfileFromAllowed(450, 150, true, 4);
    PurchaseScript script(side, profile);
    RedCounts c;
    script.Run(Opening, [&](PurchaseScript& s) {
        // The gMineBuy limit is tested before the buy, and the draw is spent only when defending
        // with points and mines still open.
        if (s.Defending() && s.Remaining() > 20 && gMineBuy < 120 && s.Draw(99) < 40) s.MineBuy();
        Infantry(s, c);
        Support(s, c);
        Armour(s, c);
    });
}
