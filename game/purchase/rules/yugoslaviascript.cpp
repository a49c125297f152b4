// The purchase script of Yugoslavia: the royal army to 4/41, the resistance
// (5/41-12/44) and the post-war army; a few slots change in a battle
// against another Yugoslav side.
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "mapgen/rules/mapgenstate.h"
#include "purchase/rules/nationscripts.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"

namespace {

// Buys the force by first asking which of four date periods the battle falls in and then picking
// the slot that belongs to it. The opening takes at most one slot, and each round runs infantry,
// air, support, armour and attack purchases under limits counted in a YugoslavState. Most
// purchases go through Take, which also remembers the slot, because some later blocks fall back on
// the last one taken when their own tests choose nothing. Infantry must therefore stay first in
// the round: it always takes a slot and so gives the others something to fall back on.
constexpr int kYugoslavia = 20;

struct YugoslavState {
    // The last slot, kept across blocks and rounds: a block that chooses
    // nothing leaves it as it was.
    int slot = 0;
    // Limits on how often each kind is bought, kept for the whole run. Not all of them rise by one
    // per purchase: an air purchase adds 3 to antiAircraft.
    int antiAircraft = 0, defence = 0, mortars = 0, guns = 0, heavyGuns = 0, armour = 0,
        artillery = 0, attack = 0, tankHunters = 0, recce = 0;
};

// The four period tests adjoin without overlap from 1/30 to 12/49, so exactly one holds for a date
// in that span. Blocks that set slots with a row of separate ifs rely on this.
bool RoyalArmy(PurchaseScript& s) {
    return s.Era(1, 30, 4, 41);
}
bool Rising(PurchaseScript& s) {
    return s.Era(5, 41, 8, 41);
}
bool Resistance(PurchaseScript& s) {
    return s.Era(9, 41, 12, 44);
}
bool PostWar(PurchaseScript& s) {
    return s.Era(1, 45, 12, 49);
}
bool CivilWar(PurchaseScript& s) {
    return s.EnemyNation() == kYugoslavia;
}

// Buys that repeat a slot call s.Buy directly, since the remembered slot is already the right one.
void Take(PurchaseScript& s, YugoslavState& c, int slot) {
    c.slot = slot;
    s.Buy(slot);
}

void Opening(PurchaseScript& s, YugoslavState& c) {
    if (s.Defending() && s.Remaining() > 100) s.MineBuy();
    // The mine purchase above comes before this return, so a defender with 101 to 1000 points
    // still gets it.
    if (s.Remaining() <= 1000) return;
    int slot = 0;
    if (s.Era(5, 41, 12, 44)) {
        slot = 30;
        if (s.Draw(99) < 20 && s.Era(1, 44, 12, 44)) slot = 33;
        // This second test overrides 33. An attacker then gets 59; for other missions a further
        // draw decides between 59 and 57.
        if (s.Era(5, 43, 12, 44) && s.Draw(99) < 10)
            slot = s.Attacking() || s.Draw(99) > 32 ? 59 : 57;
    } else {
        slot = s.Year() < 45 ? 54 : 57;
    }
    Take(s, c, slot);
}

void Infantry(PurchaseScript& s, YugoslavState& c) {
    s.Garrison(1);
    if (s.Remaining() < 301) {
        // Takes back the setting made just above: a poor round buys its single unit without it, as
        // the post-war infantry further down does.
        s.Garrison(0);
        int slot = 120;
        if (PostWar(s)) slot = 101;
        if (Rising(s)) slot = 141;
        if (Resistance(s)) slot = CivilWar(s) ? 129 : 115;
        Take(s, c, slot);
        return;
    }
    int slot = 121;
    if (Rising(s)) slot = 142;
    if (Resistance(s)) slot = CivilWar(s) ? 130 : 116;
    if (PostWar(s)) {
        s.Garrison(0);
        slot = 102;
    }
    Take(s, c, slot);
    // Doubles the battalion in rounds 0 to 7, and in every round on an urban map, without testing
    // the points left.
    if (s.UrbanMap() || s.RoundNumber() <= 7) s.Buy(slot);
    int second = 0;
    if (s.Defending()) second = 76;
    if (s.Assaulting()) {
        if (RoyalArmy(s)) second = 104;
        if (Rising(s)) second = 140;
        if (Resistance(s)) second = 106;
        if (PostWar(s)) second = 105;
        // Comes last so that it replaces the 106 chosen for the resistance when the enemy is
        // Yugoslav too.
        if (CivilWar(s) && s.Era(1, 43, 12, 44)) second = 108;
    }
    if (second != 0) Take(s, c, second);
}

void AirAndAntiAircraft(PurchaseScript& s, YugoslavState& c) {
    // The first purchase needs no draw; once the count is above 0, by this block or the air
    // purchase, a draw over 70 is required.
    if ((c.antiAircraft == 0 || s.Draw(99) > 70) && s.Remaining() > 150 && s.Visibility() > 10 &&
        gSkipAntiAircraft == 0) {
        int slot = 23;
        if (s.Era(5, 41, 12, 44) && s.Remaining() > 300) slot = 20;
        if (PostWar(s) && s.Remaining() > 200) slot = 21;
        Take(s, c, slot);
        ++c.antiAircraft;
    }
    if (gAirControl[s.Side()] > 0 && s.Visibility() >= 20 && s.Remaining() > 500) {
        // The months from 5/41 to 12/43 give 0, which means no air purchase and no change to the
        // count.
        const int slot = RoyalArmy(s) ? 38 : s.Era(1, 44, 12, 49) ? 39 : 0;
        if (slot != 0) {
            Take(s, c, slot);
            c.antiAircraft += 3;
        }
    }
}

void Support(PurchaseScript& s, YugoslavState& c) {
    if (s.DelayOrDefend() && s.Draw(99) > 50 && s.Year() > 37 && c.defence < 6) {
        int slot = 0;
        if (s.Era(1, 38, 4, 41))
            slot = s.Remaining() < 501 ? 45 : 15;
        else if (s.Year() >= 45)
            slot = 17;
        // Stays 0 from 5/41 to the end of 1944, so nothing is taken and the limit of six is not
        // used up.
        if (slot != 0) {
            Take(s, c, slot);
            ++c.defence;
        }
    }
    if (c.mortars < s.Draw(6) && s.EvenRound() && s.Remaining() > 150 && s.Era(1, 32, 12, 49)) {
        int slot = 30;
        // The extra points and draw change the slot only in the royal army's years or from 1944;
        // in between, 30 stands.
        if (s.Draw(99) < 40 && s.Remaining() > 250) {
            if (RoyalArmy(s)) slot = 32;
            if (s.Era(1, 44, 12, 49)) slot = 33;
        }
        Take(s, c, slot);
        ++c.mortars;
    }
    if (s.Draw(99) > 25) {
        // Starts from the last slot taken, so when no branch applies the block buys that one
        // again. In 1940, after three purchases of 110, a round that has just taken mortars in
        // slot 32 buys another 32.
        int slot = c.slot;
        if (s.Era(6, 39, 4, 41) && c.guns < 3)
            slot = 110;
        else if (Resistance(s) && c.guns < 5)
            slot = 111;
        else if (PostWar(s))
            slot = 113;
        if (slot != 0) {
            Take(s, c, slot);
            ++c.guns;
        }
    }
    if (s.Draw(99) < 10 && s.Defending() && c.heavyGuns < 3 && s.EvenRound()) {
        // Falls back in the same way: from 5/41 to 12/41 neither branch holds and the last slot
        // taken is bought again.
        int slot = c.slot;
        if (RoyalArmy(s))
            slot = 89;
        else if (s.Era(1, 42, 12, 49))
            slot = 88;
        if (slot != 0) {
            Take(s, c, slot);
            ++c.heavyGuns;
        }
    }
}

// Block 9's armour of the years from 5/43.
int LaterArmour(PurchaseScript& s) {
    // The common result: 1250 points or fewer, a draw below 26 or a date in 1943 all end here, and
    // the draw is made only if the points suffice.
    if (s.Remaining() < 1251 || s.Draw(99) < 26 || s.Year() < 44) return 57;
    if (PostWar(s)) {
        if (s.Draw(99) < 51) return 61;
        // Each special slot needs every test before it to fail to return. In an assault in 1945
        // with 1600 points, draws of 40, 60, 60 and 40 lead past 57, 61 and 49 to slot 50.
        if (s.Remaining() < 1501 || s.Draw(99) < 51 || !s.Assaulting()) return 49;
        return s.Draw(99) < 51 ? 50 : 53;
    }
    return s.Year() == 44 ? 61 : 0;
}

void Armour(PurchaseScript& s, YugoslavState& c) {
    // The floor moves with the draw: a draw of 150 asks for more than 650 points.
    if (s.Draw(200) + 500 < s.Remaining()) {
        int slot = 0;
        if (RoyalArmy(s)) {
            slot = 54;
            if (s.Draw(99) > 70) slot = 58;
            if (s.Remaining() > 1250 && s.Draw(99) > 50) {
                // With more than 1250 points and a draw over 50, this pick replaces 54 or 58.
                // Outside an assault it is always 60; 55 and 56 need an assault and a draw of 71
                // or more.
                if (s.Draw(99) < 71 || !s.Assaulting()) {
                    slot = 60;
                } else {
                    slot = 55;
                    if (s.Remaining() > 1500 && s.Draw(99) > 50) slot = 56;
                }
            }
        } else if (s.Era(5, 41, 4, 43)) {
            // After six armour purchases the slot becomes 0 and this period buys no more here.
            slot = c.armour > 5 ? 0 : 30;
        } else if (s.Era(5, 43, 12, 49)) {
            slot = LaterArmour(s);
        }
        if (slot != 0) {
            Take(s, c, slot);
            ++c.armour;
        }
    }
    if (s.Remaining() > 500 && (s.EvenRound() || s.DoubleBuy())) {
        int slot = 0;
        if (!Rising(s)) {
            if (PostWar(s)) {
                slot = 3;
                // Any one of these reasons is enough for 2, so 3 needs over 1500 points, a draw of
                // 34 or more, at most one counted purchase and a force that is not small.
                if (s.Remaining() < 1501 || s.Draw(99) < 34 || c.artillery > 1 || s.SmallForce())
                    slot = 2;
            }
            if (RoyalArmy(s)) {
                slot = 5;
                if (c.artillery > 1 || s.Remaining() < 1601 || s.SmallForce() || s.DelayOrDefend())
                    slot = 4;
            }
            if (Resistance(s) && s.Remaining() > 1200 && c.artillery < 2 && s.Draw(99) < 30) {
                slot = 12;
                if (CivilWar(s) && s.Era(5, 43, 12, 44)) slot = 118;
            }
        }
        if (slot != 0) {
            // The buy is not recomputed: the next test reads the points before it.
            const int before = s.Remaining();
            Take(s, c, slot);
            if (s.DoubleBuy() && before > 500) {
                s.Buy(slot);
                // Only a doubled buy is counted, and the crossing purchase comes with the first of
                // them alone.
                ++c.artillery;
                if (c.artillery == 1) s.RiverCrossingBuy();
            }
        }
    }
}

void Attack(PurchaseScript& s, YugoslavState& c) {
    if (s.Draw(99) > 70 && c.attack < 3 && s.Attacking() && s.Remaining() > 1000 && s.EvenRound() &&
        !s.SmallForce() && !s.RiverCrossing()) {
        s.Garrison(0);
        int slot = c.slot;
        if (RoyalArmy(s)) {
            slot = 99;
            // Together with the increment after the purchase a royal run counts two, so the limit
            // of 3 allows it two runs, where the other periods get three.
            ++c.attack;
        } else if (PostWar(s)) {
            slot = 7;
        }
        if (slot != 0) {
            Take(s, c, slot);
            ++c.attack;
        }
    }
    if (s.Draw(350) < s.Remaining() && s.Era(11, 44, 12, 49) && c.tankHunters < 3 &&
        !s.Assaulting() && !s.SmallForce()) {
        Take(s, c, 14);
        ++c.tankHunters;
    }
    if (s.Attacking() && !s.SmallForce() && !s.Beach() && !s.RiverCrossing() && c.recce < 3 &&
        s.Remaining() > 1000 && s.RoundMultipleOf3()) {
        s.Garrison(0);
        int slot = 0;
        if (PostWar(s)) slot = 11;
        if (s.Era(11, 44, 12, 46) && s.Draw(99) > 50) slot = 8;
        // Must come after the test for 8: both ranges cover 11/44 and 12/44, and there 10 wins.
        // Slot 8 is thus left for 1945 and 1946, in place of 11.
        if (s.Era(1, 42, 12, 44)) slot = 10;
        if (slot != 0) {
            Take(s, c, slot);
            ++c.recce;
        }
    }
    if (s.Remaining() > 250) {
        s.Garrison(1);
        Take(s, c, 73);
    }
}

} // namespace

void BuyForceYugoslavia(int side) {
    ScriptProfile profile;
    profile.smallForceBase = 150;
    profile.remainingAfterHq = true;
    profile.roundCharge = 4;
    profile.fixedUnitCap = true;
    PurchaseScript script(side, profile);
    // Shared by reference with both callbacks, so the remembered slot and the limits survive from
    // the opening through every round.
    YugoslavState c;
    script.Run([&](PurchaseScript& s) { Opening(s, c); },
               [&](PurchaseScript& s) {
                   if (s.Defending() && s.Remaining() > 20 && gMineBuy < 120 && s.Draw(99) < 50)
                       s.MineBuy();
                   Infantry(s, c);
                   AirAndAntiAircraft(s, c);
                   Support(s, c);
                   Armour(s, c);
                   Attack(s, c);
               });
}
