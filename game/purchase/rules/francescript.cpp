// The purchase script of France: the army of 1940 (early), the forces of
// 8/40-4/43 (middle) and the re-armed army from 5/43 (late). A list of
// three slots gives the early, middle and late slot.
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "purchase/rules/nationscripts.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/rules/scriptconditions.h"

namespace {

// Lives in BuyForceFrance for the whole run, so the limits tested against these counts hold across
// rounds and not within one. The number names follow the block that raises the count; heavy is
// raised by blocks 15 and 17 and read by 18 and 20 as well.
struct FranceState {
    int antiAircraft = 0, nine = 0, ten = 0, twelve = 0, heavy = 0, eighteen = 0, nineteen = 0;
};

bool Middle(PurchaseScript& s) {
    return s.Era(8, 40, 4, 43);
}
bool Late(PurchaseScript& s) {
    return s.Era(5, 43, 12, 49);
}
// Early is whatever lies outside the other two windows. They meet without a gap, so 7/40 is early,
// 8/40 middle, 4/43 still middle and 5/43 late.
bool Early(PurchaseScript& s) {
    return !Middle(s) && !Late(s);
}

// C++ evaluates all three arguments before the call, so a Draw or Die written inside one would be
// spent in every era. The callers therefore draw beforehand and pass plain values or tests of date
// and points.
int ByEra(PurchaseScript& s, int early, int middle, int late) {
    return Middle(s) ? middle : Late(s) ? late : early;
}

// Block 13's choice, also block 14's with fresh draws and no beach rule.
int HeavyArtillery(PurchaseScript& s) {
    if (s.Remaining() <= 2500) return ByEra(s, 46, 369, 287);
    int early = 51;
    // Early already ends at 7/40, so that month and not 12/40 is the real end of this choice.
    if (Early(s) && s.Era(1, 30, 12, 40) && s.Draw(99) > 60) early = 185;
    return ByEra(s, early, 370, 288);
}

// Buys nothing itself, but may set Garrison to 0 for the buy that follows. Tests run from general
// to special and the last that holds wins: an early force with 1200 points that passes both Die
// tests gets 111, not 7. The attack slots replace the era slots, and fewer than 150 points
// overrule everything.
int MainSlot(PurchaseScript& s) {
    int slot = 0;
    if (Early(s)) {
        slot = 6;
        if (s.Die(4) == 1 && s.Remaining() > 1000) slot = 7;
        if (s.Die(3) == 1 && s.Remaining() > 400) slot = 111;
        if (s.EnemyNation() == 34 && (s.MapRegion() == 144 || s.Draw(99) > 70)) slot = 318;
    } else if (Middle(s)) {
        slot = 351;
        if (s.Die(4) == 1 && s.Remaining() > 1000 && s.RoundNumber() > 1) slot = 7;
    } else {
        slot = 270;
        if (s.Draw(4) == 1) slot = 307;
        if (s.Draw(6) == 1) slot = 210;
        if (s.Draw(8) == 1) slot = 232;
        if (s.Draw(8) == 1) slot = 301;
        if (s.Draw(5) == 1 && s.Year() > 43) slot = 233;
    }
    if (s.Attacking() && !s.RiverCrossing() && !s.SmallForce()) {
        const int round = s.RoundNumber();
        if (Early(s) && round >= 1 && s.Die(3) == 1 && s.Remaining() > 1500) {
            s.Garrison(0);
            slot = s.Year() > 38 && s.Draw(99) > 60 ? 40 : 184;
        } else if (Middle(s) && round >= 2 && s.Die(3) == 1 && s.Remaining() > 750) {
            s.Garrison(0);
            slot = 368;
        } else if (Late(s) && round >= 1 && s.Die(2) == 1 && s.Remaining() > 1000) {
            s.Garrison(0);
            slot = 281;
        }
    }
    if (s.Remaining() < 150) slot = ByEra(s, 36, 350, 269);
    return slot;
}

void Infantry(PurchaseScript& s) {
    // Block 1.
    if (s.Defending() && s.Remaining() > 20 && gMineBuy < 200 && s.Draw(99) < 50) {
        s.MineBuy();
        if (Early(s) && s.Draw(99) > 80 && gMineBuy < 120) s.MineBuy();
    }
    // Block 2.
    if (s.Die(4) > 1 || s.RoundNumber() < 5) s.Garrison(1);
    // Comes after the line above so that the middle era's even rounds end with 0 whatever was set
    // there.
    if (Middle(s) && s.EvenRound()) s.Garrison(0);
    // Block 3.
    const int slot = MainSlot(s);
    s.Buy(slot);
    // Rounds 0 and 1 can take the main slot up to three times: once plainly, once more above 500
    // points without DoubleBuy, and once more in a town above 300. The points are read again after
    // each buy, so an expensive slot ends the series by itself.
    const bool firstRounds = s.RoundNumber() <= 1;
    if (firstRounds && s.Remaining() > 500 && !s.DoubleBuy()) s.Buy(slot);
    if (firstRounds && s.UrbanMap() && s.Remaining() > 300) s.Buy(slot);
    // Block 4.
    s.Garrison(0);
    if (s.Defending()) s.Buy(64);
    if (s.Assaulting()) {
        int assault = ByEra(s, 72, 353, 276);
        if (Middle(s) && s.Remaining() > 1000 && s.Draw(99) > 70) assault = 362;
        s.Buy(assault);
        if (s.RoundNumber() <= 2 && s.Remaining() > 500) s.Buy(assault);
    }
    // Block 5.
    if (s.Remaining() > 200 && s.Era(1, 37, 12, 49) && s.RoundNumber() <= 2) {
        int early = 10;
        if (Early(s)) {
            // With 600 points left slot 10 stands. Above 750 it becomes 9 or 91, and below 500 a
            // draw over 80 makes it 15. That second draw stands left of the points test, so it is
            // taken even when there are too many points for 15.
            if (s.Remaining() > 750) early = s.Draw(99) > 70 ? 91 : 9;
            if (s.Draw(99) > 80 && s.Remaining() < 500) early = 15;
        }
        s.Buy(ByEra(s, early, 365, 253));
    }
}

void Support(PurchaseScript& s, FranceState& f) {
    // Block 6.
    if (gAirControl[s.Side()] > 0 && s.Visibility() >= 20) {
        s.Buy(45);
        // Counts as three towards block 7's limit of 4: from 0 the count goes to 3 and one more
        // buy is open, from 1 it goes to 4 and only a draw over 80 opens the block.
        f.antiAircraft += 3;
    }
    // Block 7.
    if ((f.antiAircraft < 4 || s.Draw(99) > 80) && gSkipAntiAircraft == 0) {
        // Slot 21 starts in 6/38 and 19 serves before it. The window's end in 4/43 has no effect,
        // since ByEra uses this value only in the early era.
        int slot = ByEra(s, s.Era(6, 38, 4, 43) ? 21 : 19, 371, 289);
        if (Late(s) && s.Year() > 43 && s.Die(2) == 1) slot = 261;
        if (s.Remaining() < 100) slot = 19;
        s.Buy(slot);
        ++f.antiAircraft;
    }
    // Block 8.
    if (s.Draw(99) < 80 && !Early(s)) s.Buy(ByEra(s, 0, 356, 280));
    // Block 9.
    if ((f.nine < s.Draw(12) + 1 && s.DelayOrDefend()) || (f.nine < 2 && s.Draw(99) > 80)) {
        const bool more = s.Remaining() > 750;
        s.Buy(ByEra(s, more ? 165 : 34, more ? 358 : 357, 273));
        ++f.nine;
    }
    // Block 10.
    if (f.ten < s.Draw(6) && s.Remaining() > 250) {
        if (f.ten == 0 && s.Remaining() > 1250 && s.Draw(99) > 60) s.Buy(103);
        // The points are read after the possible buy of 103, so this slot fits what that buy left
        // over.
        int slot = ByEra(s, 66, s.Remaining() > 750 && f.ten < 2 ? 355 : 354, 241);
        if (s.Remaining() > 900 && s.Draw(99) > 70) slot = ByEra(s, 89, 379, 245);
        s.Buy(slot);
        ++f.ten;
    }
    // Block 11.
    if (s.Draw(99) < 20) s.Buy(ByEra(s, 35, 352, 243));
}

void Artillery(PurchaseScript& s, FranceState& f) {
    // Block 12: at a count of exactly 6 the block stops for good.
    if (f.twelve < 6 || (f.twelve > 6 && s.Die(3) == 1)) {
        // Stays 0 when nothing fits, which is at 250 points or fewer, or on a beach at 500 or
        // fewer. Then neither the buy nor the count happens, so lean rounds do not use up the
        // limit.
        int slot = 0;
        if (s.Remaining() > 500) {
            const bool second = s.Remaining() > 1500 && (s.EvenRound() || s.Assaulting());
            slot = second ? ByEra(s, 51, 370, 288) : ByEra(s, 46, 369, 287);
            if (s.Beach() && s.Assaulting()) slot = 56 + s.Draw(5);
        } else if (s.Remaining() > 250 && !s.Beach()) {
            slot = 241;
            // The three windows do not overlap, so their order is free; 241 is left for dates
            // outside 1/30 to 12/49.
            if (s.Era(1, 30, 7, 40)) slot = 88;
            if (s.Era(8, 40, 4, 43)) slot = 378;
            if (s.Era(5, 43, 12, 49)) slot = 266;
        }
        if (slot != 0) {
            s.Buy(slot);
            ++f.twelve;
        }
    }
    // Block 13.
    if (s.Assaulting() && s.Remaining() > 2000 && f.twelve < 2) {
        int slot = HeavyArtillery(s);
        if (s.Beach()) slot = 56 + s.Draw(5);
        s.Buy(slot);
    }
    // Block 14.
    if (s.Attacking() && !s.Beach() && s.RoundNumber() < 4 && s.Remaining() > 1600 &&
        s.Draw(99) > 50)
        s.DiscountBuy(HeavyArtillery(s), 2);
}

int HeavyArmourSlot(PurchaseScript& s) {
    if (Middle(s)) return 366;
    if (Late(s)) {
        if (s.Year() > 43 && s.Die(5) == 1) return s.Era(8, 44, 12, 49) ? 248 : 258;
        return 252;
    }
    int slot = 172;
    if (s.Die(8) == 1) slot = 178;
    if (s.Era(1, 35, 12, 37)) {
        slot = s.Draw(99) > 50 ? 4 : 91;
    } else if (s.Era(1, 37, 6, 40)) {
        // Both windows hold 1/37 to 12/37, and the branch above takes those months, so this one in
        // effect begins in 1/38.
        slot = s.Draw(99) > 60 ? 4 : 2;
        if (s.Die(3) == 1 || (s.DoubleBuy() && s.Die(4) != 1)) slot = 91;
    }
    return slot;
}

int LightArmourSlot(PurchaseScript& s) {
    if (Middle(s)) return 365;
    if (Late(s)) return s.Draw(6) == 1 && s.Era(1, 46, 12, 49) ? 348 : 251;
    int slot = 171;
    if (s.Era(1, 35, 12, 37)) {
        slot = 170;
    } else if (s.Era(1, 37, 6, 40)) {
        slot = 9;
        if (s.Draw(99) > 70) slot = 15;
        if (s.Die(4) == 1) slot = 170;
    }
    // Tested last, so 177 can replace any early choice made above.
    if (s.Die(25) == 1) slot = 177;
    return slot;
}

void Armour(PurchaseScript& s, FranceState& f) {
    // Reads heavy at the moment of the call. Block 15 raises the count only after calling this, so
    // the first armour buy of the battle adds no slot 65 here; later ones do.
    const auto crossing = [&] {
        if (f.heavy > 0) s.RiverCrossingBuy(65);
    };
    // Block 15.
    if ((!s.SmallForce() && s.Remaining() > 1250 && s.Draw(99) > 25) ||
        (s.DoubleBuy() && s.Remaining() > 800)) {
        const int slot = HeavyArmourSlot(s);
        s.Buy(slot);
        crossing();
        if (s.DoubleBuy() && s.Attacking() && s.Remaining() > 1000) {
            s.Buy(slot);
            crossing();
        }
        ++f.heavy;
    } else if (s.EvenRound() && s.Remaining() > 250) {
        const int slot = LightArmourSlot(s);
        s.Buy(slot);
        if (s.DoubleBuy() && s.Attacking() && s.Remaining() > 200) s.Buy(slot);
        crossing();
        ++f.heavy;
    }
    // Block 16.
    if (s.Remaining() < 1500 && s.Era(1, 30, 7, 40)) s.Buy(s.Remaining() < 150 ? 124 : 122);
    // Block 17.
    if (s.Remaining() < 1251 || (f.heavy > 4 && !s.DoubleBuy()) || s.RiverCrossing() || s.Beach()) {
        if (s.EvenRound() && s.Remaining() > 150) {
            // Each era's own test is made only in its era.
            int early = 15;
            if (Early(s) && s.Remaining() < 300 && s.Die(2) == 1) early = 171;
            s.Buy(ByEra(s, early, 360, s.Remaining() > 500 ? 254 : 253));
            ++f.heavy;
            s.RiverCrossingBuy(65);
        }
    } else {
        int late = 254;
        if (Late(s) && s.Remaining() > 3500 && f.heavy < 2 && s.Draw(99) > 70) late = 255;
        s.Buy(ByEra(s, 4, s.Year() == 41 || s.Year() == 42 ? 361 : 360, late));
        ++f.heavy;
    }
    // Block 18.
    if (s.Remaining() > 300 && s.Draw(99) > 50 && !s.SmallForce() &&
        ((Early(s) && f.eighteen < 2) || (Late(s) && f.eighteen < 5))) {
        // Remains 0 for an early force whose draw is 21 or more, and then eighteen is not raised.
        // The middle era never gets here.
        int slot = 0;
        if (Early(s) && s.Draw(99) < 21) slot = 189;
        if (Late(s)) slot = s.Era(8, 44, 12, 49) ? 249 : 257;
        if (slot != 0) {
            s.Buy(slot);
            ++f.eighteen;
            crossing();
        }
    }
}

void Closing(PurchaseScript& s, FranceState& f) {
    // Block 19.
    if (s.EvenRound() && s.Attacking() && !s.Beach() && !s.RiverCrossing() && f.nineteen < 5 &&
        s.Remaining() > 500) {
        s.Garrison(0);
        int slot = 0;
        if (Early(s)) {
            slot = 175;
            if (s.Draw(99) > 80 && s.Year() < 40) slot = 96;
            // A chain: 93 is tried only once 186 is chosen, 68 only once 93 is.
            if (s.Year() > 34 && s.Draw(99) > 60) {
                slot = 186;
                if (s.Draw(99) > 80) {
                    slot = 93;
                    if (s.Draw(99) > 70 && s.Year() > 38) slot = 68;
                }
            }
        } else if (Middle(s)) {
            slot = s.Die(3) == 1 ? 376 : 373;
        } else {
            slot = 260;
            if (s.Draw(4) == 1) slot = 321;
            if (s.Remaining() > 1500 && f.nineteen < 2 && s.Draw(99) > 60) slot = 281;
        }
        s.Buy(slot);
        if (Late(s)) {
            s.Buy(279);
            s.Buy(280);
        }
        ++f.nineteen;
    }
    // Block 20.
    if (f.heavy > 0 && s.RiverCrossingBuy(65) && s.Remaining() > 500) s.RiverCrossingBuy(65);
    // Block 21.
    s.Garrison(1);
    if (s.EvenRound() && s.Remaining() > 500) s.Buy(41);
    // Block 22.
    if (Middle(s) && s.Attacking() && !s.SmallForce() && s.Remaining() > 1000) {
        s.Buy(s.Draw(99) > 70 ? 373 : 372);
        if (s.Draw(99) > 50) {
            s.Garrison(0);
            s.Buy(367);
        }
        // Starts two months after the middle era does, so 8/40 and 9/40 cannot get slot 363.
        if (s.Era(10, 40, 4, 43) && s.Draw(99) > 60) s.Buy(363);
    }
    // Block 23.
    if (s.Remaining() < 500) s.Buy(ByEra(s, 36, 350, 269));
}

} // namespace

void BuyForceFrance(int side) {
    ScriptProfile profile = ProfileFromAllowed(350, 150, true, 0);
    PurchaseScript script(side, profile);
    FranceState f;
    script.Run(
        [&](PurchaseScript& s) {
            // Stands before the beach test so that a beach defender still gets mines, although the
            // rest of the opening is skipped for beaches.
            if (s.Defending() && s.Remaining() > 100) s.MineBuy();
            if (s.Beach()) return;
            if (s.Remaining() > 600) s.Buy(ByEra(s, 46, 369, 287));
            if (s.Attacking() && MissionsDiffer() && s.Remaining() > 4000) {
                int slot = 51;
                if (s.Era(8, 40, 4, 43)) slot = 370;
                if (s.Era(5, 43, 12, 46)) slot = 288;
                s.DiscountBuy(slot, 2);
            }
        },
        [&](PurchaseScript& s) {
            Infantry(s);
            Support(s, f);
            Artillery(s, f);
            Armour(s, f);
            Closing(s, f);
        });
}
