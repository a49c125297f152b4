// The purchase script of Britain: its infantry and armour of each period,
// a main pair of armoured formations chosen once, and Indian formations
// bought through the allied buy against Japan.
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "purchase/rules/nationscripts.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/rules/scriptconditions.h"

namespace {

constexpr int kRsi = 4, kJapan = 5, kRussia = 11, kUsa = 12, kGermany = 16, kIndia = 18;
constexpr int kItaly = 34;
// Block 15's default buy: a formation number beyond the 1000 slots of an
// order of battle, which costs nothing and buys nothing.
constexpr int kBeyondTheSlots = 1006;

// Opening fills the flag and the main pair before the rounds use them. The counters grow during
// the rounds: b.one in Infantry, the other two in Support.
struct BritainState {
    bool flag1941 = false;
    int first = 0, second = 0; // the main pair
    int antiAircraft = 0, one = 0, six = 0;
};

bool AgainstJapan(PurchaseScript& s) {
    return s.EnemyNation() == kJapan;
}
bool AgainstGermanyOrItaly(PurchaseScript& s) {
    return s.EnemyNation() == kGermany || s.EnemyNation() == kItaly;
}
// Wider than AgainstGermanyOrItaly by one nation; AssaultSupport is where the difference counts.
bool AgainstTheAxis(PurchaseScript& s) {
    return AgainstGermanyOrItaly(s) || s.EnemyNation() == kRsi;
}
bool BeachAssault(PurchaseScript& s) {
    return s.Assaulting() && s.Beach();
}
void Pair(BritainState& b, int first, int second) {
    b.first = first;
    b.second = second;
}

// The lines run from general to specific, and the last one that passes wins, so their order is
// part of the result. Against Germany in November 1942 the pair may go from 119/11 to 79/17,
// 201/112, 80/160 and finally 81/92; if the last draw fails, whatever the earlier lines left
// stands.
void ChooseMainPair(PurchaseScript& s, BritainState& b) {
    const bool japan = AgainstJapan(s);
    Pair(b, 119, 11);
    if (s.Era(12, 39, 11, 41) && s.Draw(99) > 50 && !japan) Pair(b, 269, 270);
    if (s.Era(1, 40, 6, 40) && s.Draw(99) > 50 && !japan) Pair(b, 121, s.Draw(99) < 51 ? 123 : 270);
    if (s.Era(1, 35, 12, 46) && s.Draw(99) > 50 && !japan)
        Pair(b, 79, s.Era(6, 44, 12, 46) ? 39 : 17);
    if (s.Era(1, 41, 9, 41) && s.Draw(99) > 90 && !japan) Pair(b, 201, 112);
    if (s.Era(10, 41, 5, 43) && s.Draw(99) > 50) Pair(b, 201, 112);
    if (s.Era(1, 42, 12, 42) && s.Draw(99) > 25) Pair(b, 80, 160);
    if (s.Era(10, 42, 12, 43) && s.Draw(99) > 33) Pair(b, 81, 92);
    if (s.Era(1, 44, 12, 45) && s.Draw(99) > 33) Pair(b, 82, 91);
    if (s.Era(1, 46, 12, 49) && s.Draw(99) > 33) Pair(b, 125, 126);
    if (s.Era(1, 45, 12, 45) && s.Draw(99) > 70 && !japan) Pair(b, 106, 107);
    // Replaces just the second half of the pair; the first stays as chosen above.
    if (s.Era(5, 44, 12, 45) && s.Attacking() && s.RiverCrossing() && s.Draw(99) > 70)
        b.second = 87;
    // Against Italy up to 1942, and against Germany in 1940 and 1941 below, a passing draw
    // overrides the choices so far, 79/17 being the fallback whenever the inner test fails.
    if (s.EnemyNation() == kItaly && s.Era(1, 35, 12, 42) && s.Draw(99) > 50) {
        if (s.Draw(99) > 60 && s.Era(12, 39, 11, 41))
            Pair(b, 269, 270);
        else
            Pair(b, 79, 17);
    }
    if (s.EnemyNation() == kGermany && s.Era(1, 40, 12, 41) && s.Draw(99) > 50) {
        if (s.Draw(99) > 70 && s.Era(12, 39, 11, 41))
            Pair(b, 269, 270);
        else
            Pair(b, 79, 17);
    }
    if (b.flag1941 && s.Draw(99) > 40) Pair(b, 269, 270);
    // Placed last so that 77/76 replaces any earlier choice from 1939 to 1942 without a draw. From
    // September 1942 a second draw can change it again. In 1943 a failed draw leaves a pair from
    // the general lines, such as 81/92.
    if (japan) {
        if (s.Era(1, 39, 12, 42)) Pair(b, 77, 76);
        if (s.Era(9, 42, 12, 46) && s.Draw(99) > 60) {
            if (s.Year() >= 44)
                Pair(b, 262, 63);
            else
                Pair(b, 112, 76);
        }
    }
}

void Opening(PurchaseScript& s, BritainState& b) {
    const int region = s.MapRegion();
    // Has to be set before ChooseMainPair is called below, which reads it.
    b.flag1941 = s.Era(1, 41, 11, 41) && (region == 18 || region == 31 || gScenario.climate == 5);
    if (s.Defending() && s.Remaining() > 100) s.MineBuy();
    int slot = 94;
    if (s.Remaining() > 300 && s.Era(7, 42, 12, 49) && s.Draw(99) > 50) slot = 133;
    // From 1001 to 1700 points a passing draw gives 56 without rolling the die. Above that the die
    // decides, 56 on a roll below 3 and 44 otherwise, and the next test may still replace either
    // when more than 1999 points remain.
    if (s.Remaining() > 1000 && s.Draw(99) > 30)
        slot = s.Remaining() < 1701 || s.Die(6) < 3 ? 56 : 44;
    if (s.Remaining() > 1999 && s.Draw(99) > 50)
        slot = s.Remaining() > 4999 && s.Draw(99) > 50 && s.Attacking() ? 53 : 48;
    // Comes after the point tests so that a beach assault overrides them all.
    if (BeachAssault(s)) slot = s.Draw(5) + 59;
    s.Buy(slot);
    if (s.Remaining() > 500) s.Buy(159);
    if (s.Remaining() > 1000) s.Buy(22);
    // The pair is fixed here, after the first buys, and Artillery and Closing use it in the
    // rounds. Until this call both slots are 0.
    ChooseMainPair(s, b);
    if (s.EnemyNation() == kGermany && s.Era(6, 43, 12, 49) && s.Remaining() > 4999 && !s.Beach() &&
        s.Draw(99) > 75)
        s.Buy(53);
    if (s.Attacking() && MissionsDiffer() && !s.Beach() && s.Remaining() > 4000)
        s.DiscountBuy(s.Remaining() > 6000 && s.Draw(99) > 70 ? 54 : 53, 2);
}

void Infantry(PurchaseScript& s, BritainState& b) {
    // This path returns before b.one is raised, so Indian buys do not use up the allowances that
    // depend on it.
    if (AgainstJapan(s) && s.Die(3) == 1 && s.Remaining() > 1000) {
        s.AlliedBuy(kIndia, 210);
        return;
    }
    int slot = 38;
    if (s.Remaining() >= 201) {
        // The flag, when cleared here or for slot 331 or 2, also covers the repeat buy in round 0;
        // it goes back to 1 before the terrain repeat.
        if (s.Draw(99) > 80) s.Garrison(0);
        slot = 84;
        if (s.Era(6, 44, 12, 49) && s.Remaining() > 750 && s.Draw(99) > 80) slot = 241;
        const int round = s.RoundNumber();
        if (s.Attacking() && round >= 1 && round <= 2 && s.Remaining() > 750 && s.Draw(99) > 60 &&
            !s.RiverCrossing() && !s.Beach()) {
            s.Garrison(0);
            slot = 331;
            // The points needed shift with the draw: a draw of 200 asks for more than 1100, a draw
            // of 50 for more than 950.
            if (s.Era(1, 42, 12, 43) && s.Draw(300) + 900 < s.Remaining() &&
                (s.Draw(99) > 70 || s.Draw(99) > 20))
                slot = 2;
        }
    }
    s.Buy(slot);
    // In round 0 the same slot can be bought three times: once above, once here and once for
    // urban, beach or river ground. When DoubleBuy holds, both repeats are skipped, and Closing
    // buys from the main pair instead.
    if (s.RoundNumber() == 0 && s.Remaining() > 400 && !s.DoubleBuy()) s.Buy(slot);
    s.Garrison(1);
    if (s.RoundNumber() <= 1 && (s.UrbanMap() || s.Beach() || s.RiverCrossing()) && !s.DoubleBuy())
        s.Buy(slot);
    if (!s.Attacking() && s.Remaining() > 200 && s.Year() >= 37 && b.one < 2) s.Buy(31);
    const int enemy = s.EnemyNation();
    if (s.Draw(3) == 1 || enemy == kJapan || enemy == 14 || enemy == 21) {
        s.Garrison(0);
        s.Buy(6);
    }
    s.Garrison(1);
    if (s.Assaulting()) {
        s.Buy(42);
    } else if ((s.Advancing() || (s.DelayOrDefend() && !s.Defending())) &&
               (b.one < 2 || s.Draw(99) > 70)) {
        if (s.Draw(99) > 80) s.Garrison(0);
        s.Buy(145);
    } else if (s.Defending() && !(b.one > 3 && s.Draw(99) < 71)) {
        s.Buy(8);
    }
    // Raised at the end, so the tests above see the number of earlier passes.
    ++b.one;
}

// Blocks 2 to 8: mines, carriers, anti-tank guns, air and light armour.
void Support(PurchaseScript& s, BritainState& b) {
    if (s.Defending()) {
        if (s.Remaining() > 20 && gMineBuy < 120) s.MineBuy();
        if (s.Remaining() > 50 && gMineBuy < 240 && s.Draw(99) < 65) s.MineBuy();
    }
    // Block 3.
    if (s.UrbanMap() && s.EvenRound() && s.RoundNumber() >= 4 && s.Remaining() > 200 &&
        s.Draw(99) > 70)
        s.Buy(94);
    // Block 4.
    if (s.Remaining() > 200) {
        const int enemy = s.EnemyNation();
        int slot = 10;
        // Slot 10 stays unless the points beat a shifting limit; a draw of 100 asks for more than
        // 400. Within the block later matches win: against Germany in December 1941, 112 or 11
        // gives way to 17 on a draw above 40. Against Japan the last line can put 10 back.
        if (s.Draw(125) + 300 < s.Remaining()) {
            slot = s.Era(1, 41, 12, 43) && s.Remaining() > 500 ? 112 : 11;
            if (s.Era(5, 42, 12, 42) && s.Draw(99) > 50) slot = 160;
            if (enemy == kItaly && s.Era(12, 38, 12, 42) && s.Draw(99) > 40) slot = 17;
            if (enemy == kGermany && s.Era(12, 38, 12, 41) && s.Draw(99) > 40) slot = 17;
            if (enemy == kJapan && s.Era(12, 41, 12, 42) && s.Draw(99) > 20) slot = 10;
        }
        // Stands outside the richer branch and comes last, so from April 1945 it can replace any
        // choice above. Against kRussia or kUsa a failed draw does not prevent it.
        if (s.Era(4, 45, 12, 45) && s.Remaining() > 750 && enemy != kJapan &&
            (s.Draw(99) > 70 || enemy == kRussia || enemy == kUsa))
            slot = 130;
        s.Buy(slot);
        if (s.Assaulting() && s.Remaining() > 400) s.RiverCrossingBuy(152);
    }
    // Block 5.
    if (s.Era(3, 43, 12, 49) && s.Attacking() && s.RiverCrossing() && s.Draw(99) > 70) s.Buy(65);
    // Block 6.
    if (s.Era(4, 41, 4, 42) && !s.Attacking() && s.EvenRound() && s.Remaining() > 750 &&
        s.Draw(99) > 60 && AgainstGermanyOrItaly(s) && b.six < 3) {
        s.Buy(s.Remaining() > 2000 && s.Draw(99) > 70 ? 271 : 272);
        ++b.six;
    }
    // Block 7.
    if (s.Remaining() > 500) {
        // Guns and aircraft share one counter. One gun buy and one air buy make 1 + 2 = 3, after
        // which further guns need a draw above 70. The second aircraft buy of 1943 onwards adds
        // nothing to the count.
        if ((b.antiAircraft < 3 || s.Draw(99) > 70) && s.Visibility() > 10 &&
            gSkipAntiAircraft == 0) {
            s.Buy(22);
            ++b.antiAircraft;
            if (s.Year() >= 43 && !s.SmallForce() && !s.Beach() && !AgainstJapan(s) &&
                (s.Draw(5) == 1 || s.Remaining() > 3000))
                s.Buy(89);
        }
        if (gAirControl[s.Side()] > 0 && s.Visibility() > 9 && s.Draw(500) + 500 < s.Remaining() &&
            s.RoundNumber() >= 1) {
            s.Buy(47);
            if (s.Year() >= 43 && s.Remaining() > 1500) s.Buy(47);
            b.antiAircraft += 2;
        }
    }
    // Block 8.
    if (s.Draw(3) == 1 || AgainstJapan(s)) {
        int slot = 76;
        const int round = s.RoundNumber();
        // Slot 77 replaces 76 just in rounds 1 and 2, on open ground and with more than 1500
        // points. The year limits are waived against Japan and run one year longer against Italy.
        if (s.Remaining() > 1500 &&
            (AgainstJapan(s) || (s.EnemyNation() == kItaly && s.Year() < 43) || s.Year() < 42) &&
            s.Draw(99) > 66 && (round == 1 || round == 2) && !s.Beach() && !s.UrbanMap() &&
            !s.RiverCrossing())
            slot = 77;
        s.Buy(slot);
    }
}

// Block 9's general-support artillery in rounds 0-4; 0 when none.
int SupportArtillery(PurchaseScript& s) {
    if (s.Advancing() && MissionsDiffer() && s.Remaining() > 750) {
        if (s.Draw(250) + 1500 < s.Remaining()) return s.Draw(99) > 70 ? 49 : 53;
        return 48;
    }
    if (!s.Assaulting() || s.Remaining() <= 500) return 0;
    // Drawn here even when the richer branch ignores it, which keeps it ahead of the draw in the
    // next test. With 900 points the richer branch is out of reach: a draw of 100 gives 850 and
    // slot 48, a draw of 300 gives 1050 and slot 44.
    const int first = s.Draw(250);
    int slot = 0;
    if (s.Draw(500) + 1000 < s.Remaining()) {
        if (s.Remaining() <= 2000) {
            slot = s.Draw(99) > 75 ? 50 : 49;
        } else {
            slot = s.Draw(99) > 50 ? 54 : 51;
            if (s.RoundNumber() <= 1 && s.Year() >= 43 && s.Remaining() > 5000 && s.Draw(99) > 33)
                slot = 55;
        }
    } else {
        slot = first + 750 < s.Remaining() ? 48 : 44;
    }
    // Testing the beach is enough here, because a force that is not assaulting has already
    // returned.
    if (s.Beach()) slot = s.Draw(5) + 59;
    return slot;
}

// Blocks 9 to 12: artillery, carriers and the main pair.
void Artillery(PurchaseScript& s, BritainState& b) {
    if (s.Remaining() > 100) {
        // Each passing test overwrites the slot, so the dearer conditions come later and a beach
        // assault comes last. The slot is bought whatever the outcome, with 94 as the fallback.
        int slot = 94;
        if (s.Year() >= 42 && s.Remaining() > 500 && s.Draw(99) > 50) slot = 21;
        if (s.Remaining() < 250 && s.Year() >= 41 && s.Draw(99) > 33) slot = 133;
        if (s.Remaining() > 500 && s.Draw(99) > 33) slot = 44;
        if (s.Remaining() > 1000 && s.Draw(99) > 50) {
            slot = s.Draw(5) == 1 ? 49 : 48;
            if (s.Draw(4) == 1 && s.Remaining() > 1500) slot = 53;
            if (s.Remaining() > 3000 && s.Draw(3) == 1) slot = 54;
            if (s.RoundNumber() <= 1 && s.Year() >= 43 && s.Remaining() > 4000 && s.Draw(99) > 33)
                slot = 55;
        }
        if (BeachAssault(s)) slot = s.Draw(5) + 59;
        s.Buy(slot);
        if (s.RoundNumber() <= 4) {
            // Chosen after the buy above, so its point tests see what that buy left. A result of 0
            // means no discount buy.
            const int discount = SupportArtillery(s);
            if (discount != 0) s.DiscountBuy(discount, 2);
        }
    }
    // Block 10.
    if (s.EvenRound() && s.RoundNumber() >= 2 && s.Remaining() > 500) {
        int slot = 84;
        if (s.Era(1, 42, 12, 49) && s.Draw(99) > 50) slot = 21;
        // From June 1941 to April 1942 slot 90 needs a second draw, below 21; outside those months
        // the first draw is enough.
        if (s.Era(3, 40, 12, 49) && s.Draw(99) > 50 && !AgainstJapan(s) &&
            (!s.Era(6, 41, 4, 42) || s.Draw(99) < 21))
            slot = 90;
        if (s.Era(10, 44, 12, 49) && s.Draw(99) > 80) slot = 75;
        s.Buy(slot);
    }
    // Block 11.
    int pair = b.second;
    // The first half of the pair needs a round after 0, open ground and points above a shifting
    // limit, and a defender gets it just before round 4. With 1600 points a draw of 200 gives 1450
    // and the first half; a draw of 400 gives 1650 and the second.
    if (!(s.RoundNumber() == 0 || s.Draw(500) + 1250 >= s.Remaining() || s.Beach() ||
          s.UrbanMap() || s.RiverCrossing()))
        pair = !s.Defending() || s.RoundNumber() < 4 ? b.first : b.second;
    s.Buy(pair);
    if (s.Assaulting() && s.Remaining() > 400) s.RiverCrossingBuy(152);
    // Block 12.
    if (!s.Attacking() && s.RoundNumber() <= 1 && s.Remaining() > 500 && s.Draw(99) > 25 &&
        s.Year() >= 37)
        s.Buy(36);
}

// Block 13's choice of assault support.
int AssaultSupport(PurchaseScript& s) {
    int slot = 26;
    if (s.Year() >= 36 && s.Draw(99) > 70) slot = 72;
    if (s.Year() >= 43) slot = 142;
    if (s.Era(1, 32, 12, 49) && s.Draw(99) > 70) slot = 45;
    if (AgainstTheAxis(s)) {
        if (s.Era(1, 30, 12, 49) && s.Draw(99) > 70 && s.Remaining() > 500) slot = 102;
        if (s.Draw(99) > 70) slot = 25;
    }
    // Reserved for very large forces in the first two rounds: a draw of 200 asks for more than
    // 4950 points.
    if (s.RoundNumber() <= 1 && s.Draw(1000) + 4750 < s.Remaining() && s.Draw(99) > 70 &&
        !s.Beach() && !s.RiverCrossing() && !s.UrbanMap())
        slot = s.Era(1, 44, 12, 46) ? 64 : 97;
    if (s.UrbanMap() && s.Era(1, 32, 12, 49) && s.Draw(99) > 30 && s.Remaining() > 300) slot = 45;
    return slot;
}

// Blocks 13 to 18: assault support, anti-tank and engineer buys.
void Assault(PurchaseScript& s) {
    if (s.Attacking() && s.Remaining() > 400 && !s.Beach() && !s.RiverCrossing()) {
        // The flag is 0 for the assault support alone and is back at 1 before the extra buy of 25,
        // which is left out when 97 was chosen.
        s.Garrison(0);
        const int slot = AssaultSupport(s);
        s.Buy(slot);
        s.Garrison(1);
        if (AgainstGermanyOrItaly(s) && s.EvenRound() && !s.UrbanMap() && !s.RiverCrossing() &&
            s.Remaining() > 300 && s.Era(1, 30, 12, 42) && slot != 97)
            s.Buy(25);
    }
    // Block 14.
    if (AgainstJapan(s) && s.Remaining() >= 100 && s.Remaining() <= 500) s.Buy(38);
    // Block 15.
    if (!s.Attacking() || s.Draw(99) > 80) {
        int slot = kBeyondTheSlots;
        if (AgainstJapan(s) && s.Remaining() > 500 && s.RoundNumber() < 3 && !s.Attacking() &&
            s.Draw(99) > 50)
            slot = 146;
        s.Buy(slot);
        if (s.Remaining() > 250 && s.Year() >= 37 && (s.Draw(99) > 20 || s.RoundNumber() <= 3)) {
            // The choice climbs from 31 to 33, then to 168 and 169. Slot 169 is tested inside the
            // 168 branch, so it cannot appear before September 1943 or against Japan. An attacker
            // can reach 168 but neither 33 nor 169.
            int guns = 31;
            if (s.Remaining() > 500 && s.Draw(99) > 50 && !s.Attacking()) guns = 33;
            if (s.Era(9, 43, 12, 49) && s.Remaining() > 600 && s.Draw(99) > 50 &&
                !AgainstJapan(s)) {
                guns = 168;
                if (s.Draw(500) + 750 < s.Remaining() && s.Draw(99) > 50 && !s.Attacking())
                    guns = 169;
            }
            s.Buy(guns);
        }
        if (!s.Attacking() && s.EvenRound() && s.Era(5, 40, 12, 49) &&
            s.Draw(500) + 500 < s.Remaining() && s.Draw(99) > 60 && !AgainstJapan(s))
            s.Buy(90);
        if (s.Remaining() > 300 && s.Era(7, 42, 12, 49) && s.Draw(99) > 50) s.Buy(133);
    }
    // Block 16.
    if (s.Assaulting() || (s.Advancing() && MissionsDiffer() && s.Remaining() > 500)) {
        if (s.Assaulting() && s.Year() >= 43 && s.Draw(99) > 60) {
            s.Garrison(0);
            s.Buy(7);
            s.Garrison(1);
        }
        if (s.Era(8, 42, 12, 49) && s.Draw(99) > 60 && s.Remaining() > 750)
            s.Buy(s.Era(5, 44, 12, 45) && s.Draw(99) < 33 ? 105 : 85);
        if (s.Draw(99) > 60) s.Buy(s.Year() >= 44 ? 73 : 69);
        if (s.Assaulting() && s.Era(10, 42, 12, 49) && s.Remaining() > 500 && s.Draw(99) > 60 &&
            s.Draw(99) > 50)
            s.Buy(86);
    }
    // Block 17.
    if (s.RoundNumber() <= 1 && s.Assaulting() && s.Remaining() > 400) s.RiverCrossingBuy(152);
    // Block 18.
    if (s.Remaining() > 1500 && !s.Beach() && s.Year() >= 39 && s.Draw(99) > 50)
        s.Buy(s.Draw(99) > 70 ? 44 : 56);
}

// Blocks 19 to 23; with no points left after block 19 the round stops
// there, and the end test then ends the purchase.
void Closing(PurchaseScript& s, BritainState& b) {
    if (s.Year() >= 39) {
        s.Garrison(1);
        s.Buy(98);
        // Cleared before the early return, so the flag leaves this block at 0 on either path. The
        // next round starts by setting it to 1 again.
        s.Garrison(0);
        if (s.Remaining() <= 0) return;
    }
    // Block 20.
    if (s.Remaining() < s.Draw(200) + 120) {
        s.Garrison(0);
        s.Buy(38);
        s.Garrison(1);
    }
    // Block 21.
    if (s.Remaining() > 300) {
        s.Garrison(1);
        s.Buy(43);
    }
    // Block 22.
    if (s.EnemyNation() == kGermany && s.Era(10, 44, 12, 46) && s.UrbanMap() && s.Attacking() &&
        s.Remaining() > 500 && s.Draw(99) > 60)
        s.Buy(105);
    // Block 23.
    if (s.DoubleBuy()) s.Buy(s.Draw(500) + 1250 < s.Remaining() ? b.first : b.second);
}

} // namespace

void BuyForceBritain(int side) {
    ScriptProfile profile;
    profile.smallForceBase = 400;
    profile.smallForceRange = 200;
    profile.smallForceBeforeHq = false;
    profile.freeHq = true;
    PurchaseScript script(side, profile);
    BritainState b;
    // Both callables share b by reference, which is how the pair chosen in Opening reaches the
    // rounds.
    script.Run([&](PurchaseScript& s) { Opening(s, b); },
               [&](PurchaseScript& s) {
                   // Needed at the start of the round because Closing can leave the flag at 0, and
                   // Infantry's first buys rely on it being 1 unless they clear it themselves.
                   s.Garrison(1);
                   Infantry(s, b);
                   Support(s, b);
                   Artillery(s, b);
                   Assault(s);
                   Closing(s, b);
               });
}
