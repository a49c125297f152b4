// The purchase script of the RSI: most choices turn on draws and the round.
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "purchase/rules/nationscripts.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/rules/scriptconditions.h"

namespace {

// Decides from draws, points left, round, mission, terrain and date which numbered slots an RSI
// side buys. BuyForceRsi hands Run an opening and a sequence of blocks; a block settles on a slot,
// often letting later tests replace earlier choices, then calls Buy and reads Remaining again for
// the next test. RsiState carries counts from block to block, and Infantry must run before
// Garrison because Garrison reads the count it raises. The garrison flag set on the script carries
// over as well, so its last value also applies to the buys of the next block until something sets
// it again.
struct RsiState {
    int infantrySlot = 0; // block 1's slot, bought again by blocks 2 and 3
    int antiAircraft = 0, i = 0;
};

// The RSI crosses rivers only in an assault with more than 400 points.
void AssaultRiverCrossing(PurchaseScript& s) {
    if (s.Assaulting() && s.Remaining() > 400) s.RiverCrossingBuy();
}

void Opening(PurchaseScript& s) {
    if (s.Defending() && s.Remaining() > 100) s.MineBuy();
    int slot = 77;
    // The draw stands first, so it is taken even when points are short; swapping the operands
    // would change how many draws the script takes.
    if (s.Draw(99) > 60 && s.Remaining() > 300) slot = 87;
    s.Buy(slot);
    if (s.Remaining() > 100) s.Buy(316);
    if (s.Remaining() > 1000) {
        slot = 87;
        if (s.Draw(99) > 20) {
            slot = 46;
            if (s.Remaining() > 2500 && s.Draw(99) > 80) slot = 80;
        }
        // Tested last so that a beach assault replaces whichever slot the draws gave: 87, 46 or
        // 80.
        if (s.Assaulting() && s.Beach()) slot = 56 + s.Draw(3);
        s.Buy(slot);
    }
    if (s.Remaining() > 1000 && s.Draw(99) > 50) s.Buy(91);
}

void Infantry(PurchaseScript& s, RsiState& r) {
    // The condition groups as (draw above 70 or round a multiple of 3) ? 0 : 1, so a draw of 50 in
    // any other round gives 1.
    s.Garrison(s.Draw(99) > 70 || s.RoundMultipleOf3() ? 0 : 1);
    int slot;
    if (s.Remaining() > 300) {
        slot = 24;
        if (s.WinterSeason() && s.Remaining() > 750 && s.Draw(99) > 70 && s.Era(6, 34, 12, 46)) {
            slot = 124;
            s.Garrison(1);
        } else if (s.Remaining() > 750) {
            // These tests do not exclude one another, and the last that succeeds wins. In round 2
            // of December 1944, slot 257 can be replaced by 52, then by 161, then by 181.
            if (s.Draw(99) < 33 && s.Era(7, 44, 12, 45)) slot = 257;
            if (s.Draw(99) < 50) slot = 52;
            if (s.Era(10, 43, 12, 45) && s.RoundNumber() >= 1 && s.Draw(99) > 70) slot = 161;
            if (s.Era(11, 43, 12, 45) && s.RoundNumber() >= 1 && s.Draw(99) > 80) slot = 181;
        }
        // From round 1 an attack may discard even the winter slot chosen above; the flag then goes
        // to 0, undoing the 1 set with slot 124.
        if (s.Attacking() && s.RoundNumber() >= 1 && s.Remaining() > 1250 && s.Draw(99) > 60 &&
            !s.Beach() && !s.RiverCrossing()) {
            slot = 42;
            s.Garrison(0);
            if (s.Draw(99) > 70) {
                slot = 53;
                if (s.Draw(99) > 60) slot = 54;
            }
        }
    } else {
        s.Garrison(0);
        slot = 23;
        if (s.Remaining() >= 200 && s.Draw(99) > 60 && s.WinterSeason()) slot = 125;
    }
    s.Buy(slot);
    // Raised before Garrison runs, so that method's i < 3 tests can pass on the first two calls
    // and fail from the third, when i is 3.
    ++r.i;
    r.infantrySlot = slot;
    // Without DoubleBuy up to two more copies follow. In round 0 on an urban map, with more than
    // 800 points left at both tests, the slot is bought three times: with the flag chosen above,
    // then with 0, then with 1.
    if (s.RoundNumber() == 0 && s.Remaining() > 400 && !s.DoubleBuy()) {
        s.Garrison(0);
        s.Buy(r.infantrySlot);
    }
    if ((s.UrbanMap() || s.Beach() || s.RiverCrossing()) && s.RoundNumber() <= 1 &&
        s.Remaining() > 800 && !s.DoubleBuy()) {
        s.Garrison(1);
        s.Buy(r.infantrySlot);
    }
}

void Garrison(PurchaseScript& s, RsiState& r) {
    // Infantry can leave the flag at 0, so it is set again before the first buy here.
    s.Garrison(1);
    if (s.UrbanMap()) s.Buy(231);
    if (s.DelayOrDefend() && r.i < 3 && s.Remaining() > 400) s.Buy(24);
    if (s.DelayOrDefend() && s.Remaining() > 200 && (r.i < 3 || s.DoubleBuy())) s.Buy(81);
    if (s.Draw(3) == 1 && s.Remaining() > 50) {
        s.Garrison(0);
        s.Buy(31);
        s.Garrison(1);
        s.Buy(231);
        if (s.UrbanMap()) s.Buy(231);
    }
    // Block 8.
    s.Garrison(1);
    // Slot stays 0 when no mission test below picks one, and Buy is then called with 0.
    int slot = 0;
    if (s.Defending() && (s.RoundNumber() <= 4 || s.Draw(99) > 50)) slot = 64;
    if (s.Assaulting()) {
        slot = 40;
        if (s.Draw(99) > 66) s.Garrison(0);
    }
    const bool delaying = s.DelayOrDefend() && !s.Defending();
    if ((s.Advancing() || delaying) && s.RoundNumber() <= 1 && s.Draw(99) > 70) {
        slot = 115;
        if (s.Draw(99) > 80) s.Garrison(0);
    }
    s.Buy(slot);
    // Block 9.
    if (s.Defending() && s.Remaining() > 50 && s.Draw(99) < 75 &&
        (gMineBuy <= 200 || s.Draw(99) <= 50))
        s.MineBuy();
    if (s.Defending() && s.Remaining() > 50 && gMineBuy < 80 && s.Draw(99) < 85) s.MineBuy();
}

void ArmourAndAir(PurchaseScript& s, RsiState& r) {
    // Block 10.
    if (s.EvenRound() && s.Remaining() > 200) {
        int slot = 13;
        if (s.Draw(99) > 60) slot = 17;
        // The >= 6 test keeps out round 0, for which the remainder is 0 too, so slot 8 falls in
        // rounds 6, 12 and so on.
        if (s.RoundNumber() >= 6 && s.RoundNumber() % 6 == 0) slot = 8;
        s.Buy(slot);
        AssaultRiverCrossing(s);
    }
    // Block 11.
    if (s.Remaining() > 500) {
        // Below a count of 3 no draw is needed; from 3 on it takes a draw above 70. Slot 45 adds
        // 2, so one pass that buys both 22 and 45 goes from 0 to 3 at once.
        if ((r.antiAircraft < 3 || s.Draw(99) > 70) && s.Visibility() > 10 &&
            gSkipAntiAircraft == 0) {
            s.Buy(22);
            ++r.antiAircraft;
            if (s.Era(1, 39, 12, 46) && s.Remaining() > 750 + s.Draw(500) && s.EvenRound() &&
                s.Attacking())
                s.Buy(21);
        }
        // The draw moves the bar: 200 asks for more than 700 points. A visibility of exactly 10
        // passes here but not in the test for slot 22.
        if (gAirControl[s.Side()] > 0 && s.Visibility() >= 10 &&
            s.Remaining() > 500 + s.Draw(500) && s.RoundNumber() >= 1) {
            s.Buy(45);
            r.antiAircraft += 2;
        }
    } else if (s.Remaining() > 100 && s.Draw(99) > 66 && s.Visibility() > 9) {
        s.Buy(316);
    }
    // Block 12.
    if ((s.Draw(3) == 1 || s.EnemyNation() == 5) && s.Remaining() > 300) {
        int slot = 8;
        if (s.Remaining() > 1250 && s.Draw(99) > 90) slot = 294;
        s.Buy(slot);
        if (s.DoubleBuy() && s.Remaining() > 750) s.Buy(slot);
    }
    // Block 13.
    if (s.Remaining() > 200) {
        int slot = 77;
        if (s.EvenRound() && s.Remaining() > 750 && s.Draw(99) > 50) slot = 87;
        s.Buy(slot);
    }
}

void Artillery(PurchaseScript& s) {
    // Block 14.
    if (s.Remaining() > 550 && s.Draw(99) > 40) {
        int slot = 46;
        if (s.Remaining() > 1500 && s.Draw(99) > 66) {
            slot = 47;
            if (s.Draw(99) > 70) slot = 200;
        }
        if (s.Assaulting() && s.Beach()) slot = 56 + s.Draw(3);
        s.Buy(slot);
    }
    // Block 15.
    if (s.Assaulting() && s.Remaining() > 550 && s.EvenRound()) {
        int slot = 46;
        if (s.Remaining() > 1250) {
            slot = 47;
            if (s.Draw(99) > 60) slot = 200;
        }
        // A draw of 250 sets the bar at 2000 points, so a side with 1900 keeps its 47 or 200. The
        // beach test that follows overrides all of these.
        if (s.Remaining() > 1750 + s.Draw(500)) {
            slot = 48;
            if (s.Draw(99) > 70) slot = 201;
        }
        if (s.Beach()) slot = 56 + s.Draw(3);
        s.Buy(slot);
        if (s.Beach() && s.Remaining() > 2000) s.Buy(slot);
    }
    // Block 16.
    if (s.Remaining() > 200) {
        // Later tests replace earlier picks. Rounds 3, 6 and 9 give slot 8 whatever the three
        // draws said, and after that only the branch for 1944 onwards can still change it.
        int slot = s.Year() >= 44 ? 362 : 79;
        if (s.Draw(99) > 60) slot = 11;
        if (s.Draw(99) > 70) slot = 360;
        if (s.Draw(99) > 60) slot = 13;
        if (s.RoundNumber() >= 3 && s.RoundMultipleOf3()) slot = 8;
        if (s.Remaining() > 1500 && s.Draw(99) > 60 && s.Year() >= 44) {
            slot = 363;
            if (s.Era(3, 43, 12, 45) && s.Draw(99) > 66) slot = 15;
        }
        s.Buy(slot);
        AssaultRiverCrossing(s);
    }
    if (s.EvenRound() && s.Remaining() > 300) s.Buy(24);
}

void Attack(PurchaseScript& s) {
    // Block 18.
    if (s.Attacking() && s.RoundNumber() <= 4 && s.Remaining() > 400) {
        // Flag 0 covers the first copy; the repeat under DoubleBuy is bought with the flag back at
        // 1.
        s.Garrison(0);
        int slot = 25;
        if (s.RoundNumber() == 1 && s.Remaining() > 1000) slot = 106;
        s.Buy(slot);
        s.Garrison(1);
        if (s.DoubleBuy() && s.Remaining() > 750) s.Buy(slot);
        AssaultRiverCrossing(s);
        if (s.RoundNumber() >= 1 && s.Remaining() > 150) {
            slot = 93;
            if (s.Remaining() > 500) {
                slot = 94;
                if (s.Draw(99) > 50) slot = 240;
            }
            s.Buy(slot);
        }
    }
    // Block 19: German formations alongside.
    if (s.Remaining() > 1600 && s.RoundMultipleOf3() && s.Draw(99) > 90 && s.RoundNumber() >= 1) {
        s.AlliedBuy(16, 11);
        if (s.Draw(99) > 50) s.AlliedBuy(16, 123);
    }
    // Block 20.
    if (s.DelayOrDefend()) {
        int slot = 31;
        if (s.Remaining() > 1000 && s.Draw(99) > 80) slot = 155;
        s.Buy(slot);
        if (s.Remaining() > 500) s.Buy(24);
        if (s.Remaining() > 50) s.Buy(231);
    }
    // Block 21.
    if (s.Remaining() > 200 && (s.DelayOrDefend() || (s.RoundNumber() <= 3 && s.Draw(99) > 80))) {
        // Each upgrade needs the one before it: 81 becomes 82, then 107, then 190. A failed test
        // leaves the slot reached so far.
        int slot = 81;
        if (s.DelayOrDefend() && s.EvenRound() && s.Remaining() > 600 && s.Draw(99) > 50) {
            slot = 82;
            if (s.Draw(99) > 80 && s.Visibility() >= 20) {
                slot = 107;
                if (s.Remaining() > 1000 && s.Draw(99) > 70) slot = 190;
            }
        }
        s.Buy(slot);
        if (s.Assaulting() && s.RoundNumber() <= 5 && s.Remaining() > 750 && s.Draw(99) > 66)
            s.Buy(slot);
    }
    // Block 22: the garrison flag goes back to 1 only after slot 29.
    if (s.Assaulting()) {
        // When slot 29 is not bought, the flag is still 0 for the buys of Closing's block 23.
        s.Garrison(0);
        if (s.RoundMultipleOf3() && s.RoundNumber() != 0 && s.Remaining() > 1500 &&
            s.Draw(99) > 50 && !s.RiverCrossing()) {
            s.Buy(29);
            s.Garrison(1);
        }
    }
}

void Closing(PurchaseScript& s) {
    // Block 23.
    if (s.Attacking()) {
        if (s.Remaining() > 200) {
            int slot = 79;
            if (s.Year() >= 44) slot = 362;
            if (s.Draw(99) > 50) slot = 13;
            s.Buy(slot);
        }
        if (s.RoundNumber() <= 4 && s.Remaining() > 1250 && s.Draw(99) > 75 &&
            s.Era(6, 35, 12, 49)) {
            s.Buy(66);
            if (s.DoubleBuy() && s.Remaining() > 750) s.Buy(66);
        }
    }
    if (s.RoundNumber() <= 1) AssaultRiverCrossing(s);
    // Setting the flag to 1 after this buy also ends a 0 left by block 22. With 500 points or more
    // that 0 lasts through the rest of the method.
    if (s.Remaining() < 500) {
        s.Garrison(0);
        int slot = 23;
        if (s.Draw(99) < 33 && s.Era(11, 43, 5, 45)) slot = 168;
        s.Buy(slot);
        s.Garrison(1);
    }
    if (s.Remaining() < 1000) s.Buy(231);
    if (s.Remaining() > 300 && s.Draw(99) > 70 && s.EvenRound()) s.Buy(41);
}

} // namespace

// The lambda captures r by reference, so the counts last for this one call and carry over however
// often Run calls the lambda.
void BuyForceRsi(int side) {
    ScriptProfile profile = ProfileFromAllowed(400, 200, false, 0, true);
    PurchaseScript script(side, profile);
    RsiState r;
    script.Run(Opening, [&](PurchaseScript& s) {
        Infantry(s, r);
        Garrison(s, r);
        ArmourAndAir(s, r);
        Artillery(s);
        Attack(s);
        Closing(s);
    });
}
