// The purchase script of the USA: a long opening that buys a first set of
// formations once, then rounds of twenty-four blocks, with rules of their
// own for the Ardennes in December 1944 and for battles against Japan.
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "purchase/rules/nationscripts.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/rules/scriptconditions.h"

namespace {

// Each block picks a slot number by testing date, mission, enemy, points left and random draws,
// then passes it to Buy. Within a block later tests overwrite earlier ones, so the order of the
// ifs sets the priority. BuyForceUsa hands Run two callbacks: the opening, and a round that goes
// through Infantry, Support, Tanks and Closing in that order. One UsaState outlives the rounds and
// carries counts between blocks, some of them read by blocks other than the one that raises them.
// Points are read again for each test, so what an early block spends decides which later blocks
// still qualify.
constexpr int kJapan = 5, kRussia = 11, kGermany = 16;

struct UsaState {
    // A weight rather than a count of purchases: the opening sets it to 1, 2 or 3, block 6 adds 3
    // for one or two buys, and block 7 adds 1, or 2 against Japan.
    int antiAircraft = 0;
    // The numbered counters belong to blocks, but some are shared: block 3 also raises two, block
    // 10 raises eight, and thirteen limits the river crossing buys and block 17 as well as the
    // tanks.
    int two = 0, heavyInfantry = 0, eight = 0, twelve = 0, thirteen = 0, fifteen = 0;
    int sixteen = 0, nineteen = 0, twenty = 0;
};

bool AgainstJapan(PurchaseScript& s) {
    return s.EnemyNation() == kJapan;
}

bool BeachAssault(PurchaseScript& s) {
    return s.Assaulting() && s.Beach();
}

// A defence of the Ardennes against Germany in December 1944.
bool ArdennesDefence(PurchaseScript& s) {
    const int region = s.MapRegion();
    // The first and last month are the same, so the date test holds for that single month.
    return s.DelayOrDefend() && s.Era(12, 44, 12, 44) && s.EnemyNation() == kGermany &&
           (region == 66 || region == 67 || region == 249);
}

// The rifle battalion of the date, or now and then the heavier one.
int Slot223(PurchaseScript& s) {
    // 223 stands for every date that neither range covers, that is before 7/43 and after 12/49.
    int slot = 223;
    if (s.Era(7, 43, 12, 44)) slot = 225;
    if (s.Era(1, 45, 12, 49)) slot = 224;
    // The draw comes before the date test, so it is made at any date. In March 1944 the slot is
    // 225 at this point, and a draw of 90 turns it into 454.
    if (s.Draw(99) > 80 && s.Era(7, 43, 12, 45)) {
        if (s.Era(7, 43, 12, 44)) slot = 454;
        if (s.Era(1, 45, 12, 45)) slot = 455;
    }
    return slot;
}

// The tank battalion of the date.
int Slot194(PurchaseScript& s) {
    // The three ranges below adjoin without overlapping, so at most one replaces 194, which is
    // left for dates before 7/44 or after 12/49.
    int slot = 194;
    if (s.Era(7, 44, 12, 44)) slot = 188;
    if (s.Era(1, 45, 6, 46)) slot = 184;
    if (s.Era(7, 46, 12, 49)) slot = 182;
    return slot;
}

// The second buy tests the points left after the first. The parameter above is therefore a reserve
// that must still be exceeded once one unit is paid for.
void BuyTwiceWhenDouble(PurchaseScript& s, int slot, int above) {
    s.Buy(slot);
    if (s.DoubleBuy() && s.Remaining() > above) s.Buy(slot);
}

// The opening's armour choice and block 13's second branch share their
// tests against Japan and before mid-1941.
void JapanArmourTests(PurchaseScript& s, int& slot, bool late8Draw) {
    // The slot is the caller's own choice and is changed only where a test holds. Against Japan in
    // October 1942 it becomes 8, then 194 if the draw is over 66.
    if (AgainstJapan(s) && s.Era(1, 30, 12, 42)) {
        slot = 8;
        if (s.Era(9, 42, 12, 42) && s.Draw(99) > 66) slot = 194;
    }
    // The flag picks the rule against Japan from 1943. With it set, the caller's slot stands
    // unless a draw over 70 gives 8; without it, 194 replaces the caller's slot up to 12/45, and a
    // draw over 80 gives 8.
    if (late8Draw) {
        if (AgainstJapan(s) && s.Era(1, 43, 12, 49) && s.Draw(99) > 70) slot = 8;
    } else if (AgainstJapan(s) && s.Era(1, 43, 12, 45)) {
        slot = 194;
        if (s.Draw(99) > 80) slot = 8;
    }
    // This must stay last: it holds against every enemy and overrides whatever was chosen for
    // dates up to 5/41.
    if (s.Era(1, 30, 5, 41)) slot = 8;
}

void Opening(PurchaseScript& s, UsaState& u) {
    // Both values are cast before the subtraction, so spending above the allowance gives a
    // negative number, which fails every "more than" test on the points below.
    s.SetRemaining(static_cast<int>(gAllowed) - static_cast<int>(gSpent));
    if (AgainstJapan(s)) s.SetSmallForce();
    if (s.Defending() && s.Remaining() > 100) s.MineBuy();
    // The floor varies with the draw: a draw of 200 asks for more than 800 points, a draw of 50
    // for more than 650.
    if (s.Draw(250) + 600 < s.Remaining()) {
        int slot = s.Era(1, 30, 6, 42) ? 390 : 46;
        if (BeachAssault(s)) slot = s.Draw(6) + 56;
        s.Buy(slot);
        if (s.Assaulting() && s.Remaining() > 2500) s.Buy(slot);
    }
    if (s.Attacking() && MissionsDiffer() && !s.Beach() && s.Remaining() > 4000)
        s.DiscountBuy(s.Era(1, 30, 6, 42) ? 389 : 51, 2);
    // The garrison setting stays on for the infantry and the slots bought with it, until
    // Garrison(0) before the air purchases.
    s.Garrison(1);
    int slot = Slot223(s);
    if (ArdennesDefence(s) && s.Draw(99) > 50) slot = 452;
    if (s.Era(6, 44, 12, 49) && s.Remaining() > 1250 && s.Draw(99) > 80) slot = 383;
    // As the last test it wins over 452, and unlike the general test for 383 above it asks for no
    // minimum of points.
    if (ArdennesDefence(s) && s.UrbanMap() && s.Draw(99) > 50) slot = 383;
    s.Buy(slot);
    if (s.Year() >= 43 && s.Remaining() > 200)
        s.Buy(s.Assaulting() && AgainstJapan(s) && s.Era(7, 43, 12, 49) ? 444 : 65);
    // Outside an attack the points alone decide; an attacker also needs a draw over 50.
    if (s.Remaining() > 600 && (!s.Attacking() || s.Draw(99) > 50)) s.Buy(15);
    if (s.Remaining() > 1000) s.Buy(121);
    s.Garrison(0);
    // The count follows the purchases one by one. With 1500 points left after the second buy the
    // third is skipped, since it needs more than 2000, and antiAircraft stays at 2.
    if (gAirControl[s.Side()] > 0 && s.Visibility() > 19 && s.Remaining() > 1000) {
        s.Buy(45);
        u.antiAircraft = 1;
        if (s.Era(6, 44, 12, 49) && s.Remaining() > 1000) {
            s.Buy(45);
            u.antiAircraft = 2;
            if (s.Remaining() > 2000) {
                s.Buy(45);
                u.antiAircraft = 3;
            }
        }
    }
    if (s.Defending() && s.Remaining() > 20 && gMineBuy < 100) {
        s.MineBuy();
        if (s.Remaining() > 300) s.MineBuy();
    }
    // This purchase does not raise u.thirteen. The first round therefore still finds it at 0 and
    // goes to the second branch of block 13.
    if (s.Attacking() && s.Remaining() > 750 && s.Draw(99) > 25) {
        int armour = Slot194(s);
        JapanArmourTests(s, armour, false);
        BuyTwiceWhenDouble(s, armour, 200);
        s.RiverCrossingBuy();
    }
}

// Blocks 1 to 5: mines, the infantry and the assault and defence support.
void Infantry(PurchaseScript& s, UsaState& u) {
    if (s.Defending() && s.Remaining() > 20 && gMineBuy < 300 && s.Draw(99) < 50) {
        s.MineBuy();
        if (s.Remaining() > 1000 && gMineBuy < 120 && s.Draw(99) < 80) s.MineBuy();
    }
    // Block 2.
    ++u.two;
    // At 300 points or fewer the round buys one smaller unit and skips all the special picks of
    // the other branch.
    if (s.Remaining() < 301) {
        s.Garrison(1);
        if (s.Die(99) > 60 || (AgainstJapan(s) && s.Year() >= 43 && s.Draw(99) > 40)) s.Garrison(0);
        int slot = 177;
        if (s.Era(3, 43, 12, 44)) slot = 176;
        if (s.Era(1, 45, 12, 49)) slot = 175;
        s.Buy(slot);
    } else {
        s.Garrison(1);
        if (s.Die(4) == 1) s.Garrison(0);
        int slot = Slot223(s);
        if (s.Era(11, 42, 12, 46) && s.Draw(6) == 1 && s.Remaining() > 1000) {
            if (AgainstJapan(s))
                slot = 209;
            else if (s.Beach() && s.Era(6, 44, 12, 46))
                slot = 323;
        }
        if (s.Era(6, 44, 12, 49) && s.Draw(6) == 1 && s.Remaining() > 1000) slot = 383;
        // The limit of under 1000 points keeps this choice apart from the two before it, which
        // both need more than 1000, so it never replaces 209, 323 or 383.
        if (s.DelayOrDefend() && s.Era(1, 43, 12, 45) && !AgainstJapan(s) && s.Remaining() < 1000 &&
            s.Draw(99) > 70) {
            slot = 450;
            if (s.Era(7, 43, 12, 44)) slot = 452;
            if (s.Era(1, 45, 12, 49)) slot = 451;
        }
        // The last and most restricted choice: it overrides all the others, turns the garrison
        // setting off again, and is taken at most three times, counted by heavyInfantry.
        if (s.Attacking() && s.Era(3, 42, 12, 49) && s.Draw(99) > 70 && !s.RiverCrossing() &&
            !s.SmallForce() && !s.Beach() && !s.UrbanMap() && !AgainstJapan(s) &&
            s.Remaining() > 1250 && u.heavyInfantry < 3) {
            s.Garrison(0);
            slot = s.Era(9, 43, 12, 49) ? 230 : 350;
            ++u.heavyInfantry;
        }
        s.Buy(slot);
        // Here two has been raised once this round. If every round has over 300 points and block 3
        // never runs, it reads 1, 3, 5, 7 and then 9, so the extra battalion is possible in four
        // rounds.
        if (s.UrbanMap() && u.two < 8 && s.Remaining() > 500) {
            s.Garrison(1);
            s.Buy(s.Era(1, 45, 12, 49) ? 224 : s.Era(7, 43, 12, 44) ? 225 : 223);
        }
        // The second increment makes a round with over 300 points count two, and a poorer one
        // count one. The limits on two in blocks 2 to 4 are set against this pace, not against the
        // number of rounds.
        ++u.two;
    }
    // Block 3.
    if (AgainstJapan(s) && u.two < 32 && s.Remaining() > 300) {
        s.Garrison(1);
        int slot = Slot223(s);
        if (s.Era(1, 44, 12, 46) && s.Draw(5) == 1 && s.Remaining() > 1000) slot = 209;
        s.Buy(slot);
        ++u.two;
        s.Garrison(0);
    }
    // Block 4.
    if ((s.Assaulting() || s.Defending()) && s.Remaining() > 200) {
        int slot = 0;
        if (s.Defending() && u.two < 6) slot = 64;
        if (s.Assaulting()) {
            s.Garrison(1);
            slot = AgainstJapan(s) && s.Era(7, 43, 12, 49) ? 445 : 95;
        }
        s.Buy(slot);
        if (AgainstJapan(s) && s.Year() >= 43) s.Garrison(0);
        // A first round with over 300 points arrives here with two at 2, or 3 after block 3. A
        // second such round brings at least 4, so the extra assault buy belongs to the start of
        // the battle's purchases.
        if (s.Assaulting() && u.two < 4 && s.Remaining() > 300) {
            if (s.Year() >= 42 && !AgainstJapan(s) && s.Remaining() > 1000 && s.Draw(99) > 60) {
                s.Garrison(0);
                s.Buy(89);
            } else {
                s.Buy(slot);
            }
        }
        // Clears the setting for the guns and tanks that follow, whichever path block 4 took.
        s.Garrison(0);
    }
    // Block 5.
    // The crossing's prepared list is bought again, not prepared again.
    if (u.thirteen < 11 && s.RiverCrossingBuy()) {
        if (s.Remaining() > 500) BuyPreparedListAgain(s, 150);
        if (s.Remaining() > 1500) BuyPreparedListAgain(s, 150);
    }
}

// Blocks 6 to 12: air, anti-aircraft, artillery and anti-tank guns.
void Support(PurchaseScript& s, UsaState& u) {
    if (gAirControl[s.Side()] > 0 && s.Visibility() > 19 && s.Remaining() > 500) {
        s.Buy(45);
        if (s.Remaining() > 1000) s.Buy(45);
        // The flat 3 brings a count of 1 or more to at least 4, so block 7 then needs a draw over
        // 50. From 0 it gives 3, and block 7 still goes ahead without that draw.
        u.antiAircraft += 3;
    }
    // Block 7.
    if ((u.antiAircraft < 4 || s.Draw(99) > 50) && s.Visibility() > 10 && s.Remaining() > 100 &&
        gSkipAntiAircraft == 0) {
        int slot = 0;
        if (s.Era(1, 30, 12, 34) || s.Remaining() < 150)
            slot = 342;
        else if (s.Year() >= 35)
            slot = u.antiAircraft < 2 && s.Remaining() > 500 ? 373 : 22;
        s.Buy(slot);
        // Counting double against Japan uses up the draw-free purchases sooner: from 0 two buys
        // reach the limit of 4, where other enemies take four.
        u.antiAircraft += AgainstJapan(s) ? 2 : 1;
    }
    // Block 8.
    if ((s.Assaulting() || s.Defending() || (s.Advancing() && MissionsDiffer())) && u.eight < 3 &&
        s.Remaining() > 1000) {
        // The choice climbs with the points. With 2200 points and draws of 50, 70 and 40, the test
        // for 48 fails, the next gives 52, and the last leaves it there.
        int slot = 47;
        if (s.Remaining() > 1500 && s.Draw(99) > 66) slot = 48;
        if (s.Remaining() > 2000 && s.Draw(99) > 66) {
            slot = 52;
            if (s.Draw(99) > 66) slot = 53;
        }
        if (BeachAssault(s)) slot = s.Draw(6) + 56;
        s.DiscountBuy(slot, s.Assaulting() ? 2 : 1);
        // Block 10 raises the same counter, so block 8, which needs it below 3, runs at most three
        // times and stops earlier when block 10 buys as well.
        ++u.eight;
    }
    // Block 9.
    if (s.Assaulting() && s.Era(9, 43, 12, 49) && s.Die(2) == 1 && s.Remaining() > 750) {
        s.Buy(s.Era(6, 44, 12, 49) && s.Draw(99) > 50 ? 82 : 81);
        if (u.thirteen < 11) s.RiverCrossingBuy();
    }
    // Block 10.
    if (s.Draw(99) > 20 && s.Remaining() > 600 && u.eight < 99) {
        int slot = 0;
        if (s.Era(1, 30, 6, 42)) {
            slot = 390;
            if (s.Remaining() > 2000) {
                // The second draw is made only if the first fails, so 47 cannot be overwritten by
                // 389. In the later years below both draws are made, and 51 replaces 47 when both
                // succeed.
                if (s.Draw(99) > 60)
                    slot = 47;
                else if (s.Draw(99) > 50)
                    slot = 389;
            }
        } else {
            slot = 46;
            if (s.Remaining() > 1000 && s.Draw(99) > 66) {
                if (s.Draw(99) > 60) slot = 47;
                if (s.Draw(99) > 50) slot = 51;
            }
        }
        if (BeachAssault(s)) slot = s.Draw(6) + 56;
        s.Buy(slot);
        ++u.eight;
    }
    // Block 11.
    if (s.DelayOrDefend() && s.Remaining() > 300 && (s.Die(2) == 1 || AgainstJapan(s)))
        s.Buy(s.Year() < 43 || AgainstJapan(s) ? 106 : 65);
    // Block 12.
    if ((u.twelve < s.Draw(8) + 1 || s.Draw(99) > 60) && s.DelayOrDefend() && s.Remaining() > 200) {
        int slot = s.Remaining() > 800 ? 16 : 15;
        if (s.Era(10, 44, 12, 49) && !AgainstJapan(s) && s.Draw(99) > 50 && s.Remaining() > 500)
            slot = 117;
        // From the second purchase on, this may replace 117 or the plain gun, but not for a small
        // force or against Japan.
        if (!s.SmallForce() && u.twelve > 0 && s.Remaining() > 300 && !AgainstJapan(s) &&
            s.Draw(99) > 50 && s.Era(1, 41, 12, 49)) {
            slot = 73;
            if (s.Remaining() > 500 && s.Draw(99) > 50) slot = 74;
        }
        s.Buy(slot);
        u.twelve += AgainstJapan(s) ? 2 : 1;
    }
}

// Block 13: the tank battalions, and the light armour before them.
void Tanks(PurchaseScript& s, UsaState& u) {
    // The first purchase always goes to the other branch, because this one needs u.thirteen above
    // 0. A round that fails here can still qualify below, even with more than 900 points.
    if (s.Remaining() > 900 && u.thirteen > 0 && (s.Draw(99) > 40 || s.DoubleBuy())) {
        int slot = 190;
        if (s.Era(7, 44, 12, 44)) slot = 185;
        if (s.Era(1, 45, 6, 46)) slot = 183;
        if (s.Era(7, 46, 12, 49)) slot = 181;
        if (s.Era(1, 30, 5, 41)) slot = 8;
        if (s.Era(2, 45, 12, 45) && s.Remaining() > 1500 && s.Draw(99) > 90) slot = 195;
        // Comes after the date tests so that it overrides them against Japan, including the 195
        // just above. The first two purchases that reach this branch with a count of 1 or 2 get
        // 190, later ones 195, unless the early-war draw gives 8.
        if (AgainstJapan(s) && s.Era(6, 41, 12, 45)) {
            slot = u.thirteen > 2 ? 195 : 190;
            if (s.Era(6, 41, 8, 42) && s.Draw(99) < 80) slot = 8;
        }
        BuyTwiceWhenDouble(s, slot, 600);
        ++u.thirteen;
    } else if (s.Remaining() > 200 && s.Draw(99) > 20) {
        int slot = Slot194(s);
        if (AgainstJapan(s) && s.Era(6, 41, 12, 45)) slot = 194;
        // A low budget replaces the battalion with a cheaper pick before JapanArmourTests runs, so
        // the tests there can still turn 13 or 72 into 8.
        if (s.Remaining() < 500 && s.Era(6, 41, 12, 49)) {
            slot = 13;
            if (s.Era(7, 43, 12, 49) && s.Draw(99) > 70) slot = 72;
        }
        JapanArmourTests(s, slot, true);
        BuyTwiceWhenDouble(s, slot, 200);
        ++u.thirteen;
    }
    // Block 14.
    if (u.thirteen < 11) s.RiverCrossingBuy();
}

// Block 15's choice: the lighter support of a small force or against Japan.
int SmallSupport(PurchaseScript& s) {
    int slot = 103;
    if (s.Era(7, 43, 12, 49) && s.Draw(3) == 1) slot = 79;
    if (!s.Beach() && s.Remaining() > 400 && s.Draw(99) > 66) slot = 252;
    // The later test wins, so 161 or 43 can replace 252 or 79. At 1000 points only 161 is open,
    // since 43 needs more than 1250.
    if (s.Era(1, 44, 12, 49) && !s.Beach() && s.Draw(99) > 60 && s.Remaining() > 800) {
        slot = 161;
        if (s.Remaining() > 1250 && s.Draw(99) > 50) slot = 43;
    }
    return slot;
}

// Block 15's choice for all other forces. Slot 101 is limited to the first three purchases, and
// the 76, 161 and 43 group is tested last and so overrides it. The counter is only read here; the
// caller raises it.
int FullSupport(PurchaseScript& s, const UsaState& u) {
    int slot = 103;
    if (s.Era(7, 43, 12, 49) && s.Draw(3) == 1) slot = 79;
    if (u.fifteen < 3 && s.Remaining() > 550 && s.Draw(99) > 80 && s.DelayOrDefend() &&
        s.Era(11, 44, 12, 49))
        slot = 101;
    if (s.Era(1, 42, 12, 49) && s.Remaining() > 750 && s.Draw(99) > 66) {
        slot = 76;
        if (s.Era(4, 42, 12, 49) && s.Draw(99) > 60) {
            slot = 161;
            if (s.Remaining() > 1000 && s.Draw(99) > 50) slot = 43;
        }
    }
    return slot;
}

// Blocks 15 to 24: support, landing vehicles, guns and engineers.
void Closing(PurchaseScript& s, UsaState& u) {
    if (u.fifteen < s.Draw(6) && s.Remaining() > 200 &&
        (s.EvenRound() || u.fifteen == 0 || s.UrbanMap())) {
        s.Buy(s.SmallForce() || AgainstJapan(s) ? SmallSupport(s) : FullSupport(s, u));
        ++u.fifteen;
    }
    // Block 16.
    if (BeachAssault(s) && s.Year() >= 43 && s.Remaining() > 1000 && s.Draw(99) > 50 &&
        u.sixteen < 2) {
        s.Buy(70);
        ++u.sixteen;
    }
    // Block 17.
    if (s.Remaining() > 150 && s.EvenRound() && u.thirteen < 6 && s.Attacking()) {
        int slot = 8;
        if (!AgainstJapan(s) && s.Era(3, 43, 12, 49) && s.Remaining() > 500 && s.Draw(99) > 80) {
            slot = 13;
            if (s.Era(7, 43, 12, 49) && s.Draw(99) > 70) slot = 72;
        }
        // Under 300 points this drops any earlier pick to 4. Only the early-war test after it can
        // still change that, to 42.
        if (s.Remaining() < 300) slot = 4;
        if (s.Era(1, 30, 5, 42) && s.Remaining() < 750 && s.Draw(99) > 66 &&
            (AgainstJapan(s) || s.Year() < 39))
            slot = 42;
        s.Buy(slot);
        // A separate purchase judged on the points left after the first one; against Japan a lower
        // draw is enough.
        if (s.Era(7, 44, 12, 49) && s.Remaining() > 400 && s.Draw(99) > (AgainstJapan(s) ? 50 : 75))
            s.Buy(80);
    }
    // Block 18.
    if (s.Remaining() > 500 && !AgainstJapan(s) && s.Era(9, 44, 12, 47) && s.Draw(99) > 50) {
        int slot = 191;
        if (s.Era(2, 45, 12, 45) && s.Draw(99) > (s.EnemyNation() == kRussia ? 20 : 50)) {
            slot = 112;
            if (s.Remaining() > 1500 && s.Draw(99) > 25) slot = 195;
        }
        s.Buy(slot);
    }
    // Block 19.
    if (s.Draw(99) > 30 && u.nineteen < 4 && s.EvenRound() && s.Remaining() > 200 &&
        !AgainstJapan(s) && s.Era(1, 41, 12, 49)) {
        s.Buy(s.Remaining() > 500 && s.Draw(99) > 50 ? 74 : 73);
        ++u.nineteen;
    }
    // Block 20.
    if (s.Attacking() && !s.Beach() && !s.RiverCrossing() && u.twenty < 3 && s.EvenRound() &&
        s.Remaining() > 500 && s.Draw(99) > 33) {
        int slot = 0;
        // The three date ranges join up from 1/30 to 12/49, so each date in that span gets a slot
        // before the points are looked at.
        if (s.Era(1, 30, 6, 41)) slot = s.Draw(99) > 66 ? 4 : 42;
        if (s.Era(7, 41, 12, 41)) slot = 4;
        if (s.Era(1, 42, 12, 49)) {
            slot = 25;
            // The second draw is made only when the first fails, which gives 4 two chances to
            // replace 25. Against Japan it replaces it whatever the draws.
            if (s.Draw(99) > 66 || s.Draw(99) > 66 || AgainstJapan(s)) slot = 4;
        }
        if (s.Remaining() > 1500 && s.Draw(99) > 66 && !AgainstJapan(s)) {
            if (s.Era(3, 42, 8, 43)) slot = s.Draw(3) == 1 ? 204 : 205;
            if (s.Era(9, 43, 12, 49)) slot = 178;
            // Only the first purchase of this block can get these slots. For 3/42 to 8/43 both
            // dice are thrown, and 261 wins over 211 if both come up 1.
            if (u.twenty == 0 && s.Remaining() > 2500) {
                if (s.Era(3, 42, 8, 43) && s.Die(2) == 1) slot = 211;
                if (s.Era(3, 42, 8, 43) && s.Die(3) == 1) slot = 261;
                if (s.Era(9, 43, 12, 45) && s.Die(2) == 1) slot = 212;
                if (s.Era(1, 46, 12, 49) && s.Die(2) == 1) slot = 213;
            }
        }
        s.Buy(slot);
        ++u.twenty;
    }
    // Block 21.
    if (s.Remaining() > 300 && s.EvenRound() && s.Draw(99) > 50) {
        s.Garrison(1);
        s.Buy(41);
        if (s.Draw(99) > 50) s.Buy(44);
    }
    // Block 22.
    const int enemy = s.EnemyNation();
    // The round test keeps this out of round 0, so it adds to a force that has already been
    // through a round.
    if ((enemy == kGermany || enemy == kRussia) && s.Era(1, 44, 12, 46) && s.RoundNumber() >= 1 &&
        s.Remaining() > 750 && s.Draw(99) > 50)
        s.Buy(73);
    // Block 23.
    if (s.Year() >= 43 && s.Remaining() < 300)
        s.Buy(s.Attacking() && AgainstJapan(s) && s.Era(7, 43, 12, 49) ? 444 : 65);
    // Block 24.
    if (s.Era(1, 44, 12, 46) && s.RoundNumber() >= 1 && s.Draw(99) > 50 && s.Remaining() > 1000 &&
        !s.Beach())
        s.Buy(s.Draw(99) > 50 ? 252 : 161);
}

} // namespace

void BuyForceUsa(int side) {
    ScriptProfile profile;
    profile.smallForceBase = 450;
    profile.smallForceRange = 150;
    profile.roundCharge = 2;
    PurchaseScript script(side, profile);
    // Declared outside the callbacks and captured by reference: the counts last through all rounds
    // of this call and start from zero at the next call.
    UsaState u;
    script.Run([&](PurchaseScript& s) { Opening(s, u); },
               [&](PurchaseScript& s) {
                   Infantry(s, u);
                   Support(s, u);
                   Tanks(s, u);
                   Closing(s, u);
               });
}
