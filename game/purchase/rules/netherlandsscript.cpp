// The purchase script of the Netherlands: the army of 1940, the force
// abroad and the post-war army, with a second set of formations (the
// East Indies army) used against Japan.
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

constexpr int kJapan = 5;

// Lives for one BuyForceNetherlands call and is shared by the opening and all rounds. Opening must
// run first, because Artillery and Attack rely on the small flag it sets.
struct DutchState {
    bool small = false; // the small-force flag, always set against Japan
    int antiAircraft = 0, infantry = 0, defence = 0, guns = 0, mortars = 0, armour = 0,
        artillery = 0, heavy = 0;
    bool attackDone = false;
};

bool AgainstJapan(PurchaseScript& s) {
    return s.EnemyNation() == kJapan;
}
// Ends at 5/40, and the tests beside it start at 6/40 or 1/41. A block without a choice for 6/40
// to 12/40 therefore keeps its starting slot in those months.
bool Army1940(PurchaseScript& s) {
    return s.Era(1, 30, 5, 40);
}

int LandingOr(PurchaseScript& s, int slot) {
    return s.Beach() && s.Assaulting() ? 56 + s.Draw(3) : slot;
}

// The main armour choice of the opening and block 15.
int MainChoice(PurchaseScript& s) {
    // The date sets a slot first and the enemy may then replace it. Against Japan in 2/42 with 700
    // points, 46 becomes 211, and 206 on a draw below 33; with 801 points or more it is 275 at any
    // date. A landing formation replaces all of these on a beach assault.
    int slot = 71;
    if (s.Era(6, 40, 12, 40)) slot = 261;
    if (s.Era(1, 41, 12, 49)) slot = 46;
    if (s.Era(6, 44, 12, 49) && s.Remaining() > 2000 && s.Die(3) == 1) slot = 47;
    if (AgainstJapan(s)) {
        if (s.Remaining() < 801) {
            if (s.Era(1, 37, 12, 49)) slot = 211;
            if (s.Era(1, 37, 3, 42) && s.Draw(99) < 33) slot = 206;
        } else {
            slot = 275;
        }
    }
    return LandingOr(s, slot);
}

void Opening(PurchaseScript& s, DutchState& c) {
    c.small = s.SmallForce() || AgainstJapan(s);
    if (s.Defending() && s.Remaining() > 100) s.MineBuy();
    if (s.Remaining() > 500) s.Buy(89);
    if (s.Remaining() > 400) s.Buy(MainChoice(s));
}

// Later tests win, so the order of dates and draws matters. In 5/42 the slot goes from 265 to 268,
// may turn to 258 or 254 on a roll, and returns to 268 on a draw above 2. The small-points path
// returns early, but Infantry still counts the run.
void InfantryAgainstJapan(PurchaseScript& s, DutchState& c) {
    if (s.Remaining() < 201) {
        int slot = 255;
        if (s.Era(1, 30, 3, 42)) slot = 263;
        if (s.Era(1, 45, 3, 49)) slot = 264;
        s.Buy(slot);
        return;
    }
    int slot = 265;
    if (s.Draw(9) > 6 && s.Era(1, 30, 3, 42)) slot = 268;
    if (s.Era(4, 42, 12, 44)) slot = 268;
    if (s.Era(6, 40, 12, 46) && s.Die(3) == 1) {
        slot = 258;
        if (s.Draw(99) > 50) slot = 254;
    }
    if (s.Era(1, 45, 12, 49)) slot = 266;
    if (s.Draw(9) > 2 && s.Era(4, 42, 12, 49)) slot = 268;
    s.Buy(slot);
    // The chosen slot is repeated, not chosen again, so an urban map and a lucky draw can together
    // bring three of the same formation.
    if (s.UrbanMap() && c.infantry < 8) s.Buy(slot);
    if (s.Draw(99) > 66 && s.Remaining() > 500 && c.infantry < 8) s.Buy(slot);
    if (s.Defending() && s.Remaining() > 500) s.Buy(64);
    if (s.Assaulting() && s.Remaining() > 50) s.Buy(271);
}

void InfantryInEurope(PurchaseScript& s, DutchState& c) {
    if (s.Remaining() < 301) {
        int slot = 0;
        if (Army1940(s)) slot = 35;
        if (s.Era(6, 40, 12, 40)) slot = 140;
        if (s.Era(1, 41, 12, 49)) slot = 84;
        s.Buy(slot);
        return;
    }
    int slot = 0;
    if (Army1940(s)) slot = 37;
    if (s.Era(6, 40, 12, 40)) slot = 141;
    if (s.Era(1, 41, 12, 49)) slot = 78;
    if (s.Draw(9) > 7) slot = 141;
    // Needs two earlier runs, because Infantry raises the count after each one. The special
    // formations below are bought with the garrison setting at 0 instead of the 1 that Infantry
    // set.
    if (c.infantry > 1 && s.Remaining() > 2000 && s.Attacking()) {
        if (s.Draw(9) > 6 && Army1940(s)) {
            slot = 4;
            s.Garrison(0);
        }
        if (s.Draw(9) > 3 && s.Era(9, 45, 12, 49)) {
            slot = 135;
            s.Garrison(0);
        }
        // The same test with a new draw: when both draws pass, 7 wins, and 135 stays only when
        // this one fails.
        if (s.Draw(9) > 3 && s.Era(9, 45, 12, 49)) {
            slot = 7;
            s.Garrison(0);
        }
    }
    if (s.Beach() && s.Remaining() > 500) slot = 141;
    s.Buy(slot);
    if (s.UrbanMap() && c.infantry < 8) s.Buy(slot);
    if (s.Draw(99) > 66 && s.Remaining() > 500 && c.infantry < 8 && !s.Advancing()) s.Buy(slot);
    if (s.Defending() && s.Remaining() > 500) {
        s.Buy(64);
    } else if (s.Assaulting()) {
        if (Army1940(s)) s.Buy(43);
        if (s.Era(1, 41, 12, 49)) s.Buy(137);
    }
}

void Infantry(PurchaseScript& s, DutchState& c) {
    s.Garrison(1);
    if (AgainstJapan(s))
        InfantryAgainstJapan(s, c);
    else
        InfantryInEurope(s, c);
    // Counted here and not in the two helpers, so runs that return early with few points count as
    // well.
    ++c.infantry;
}

void AirAndAntiAircraft(PurchaseScript& s, DutchState& c) {
    // Infantry may have left the setting at 0 for an attacking formation, so it is put back before
    // these buys.
    s.Garrison(1);
    if ((c.antiAircraft < 3 || (c.antiAircraft > 3 && s.Die(5) == 1)) && s.Visibility() > 10 &&
        gSkipAntiAircraft == 0) {
        int slot = 0;
        // The 1940 army has a cheap choice below 150 points. At other dates 100 points or fewer
        // leave the slot at 0, and nothing is bought or counted.
        if (Army1940(s) && s.Remaining() < 150)
            slot = 155;
        else if (s.Remaining() > 100)
            slot = 22;
        if (slot != 0) {
            s.Buy(slot);
            ++c.antiAircraft;
        }
    }
    // Adding 3 at once takes the count out of the range below 3, in which anti-aircraft is bought
    // without a roll.
    if (gAirControl[s.Side()] > 0 && s.Visibility() >= 20 && s.Remaining() > 500) {
        s.Buy(45);
        c.antiAircraft += 3;
    }
}

void Defence(PurchaseScript& s, DutchState& c) {
    if (s.Assaulting() && s.Remaining() > 1500 && c.artillery < 4 && s.Era(10, 44, 12, 49) &&
        s.Draw(99) > 50) {
        int slot = 185;
        if (s.Draw(99) > 50 && s.Era(1, 46, 12, 49)) slot = 184;
        s.Buy(slot);
    }
    // The limit is drawn anew in each round, so every buy makes the next one less likely.
    if (c.defence < s.Draw(6) + 1 && s.DelayOrDefend()) {
        int slot = Army1940(s) ? 168 : 117;
        if (AgainstJapan(s) && s.Era(1, 37, 12, 49)) slot = 213;
        s.Buy(slot);
        ++c.defence;
    }
    if (c.guns < s.Draw(6) && s.DelayOrDefend() && s.EvenRound() && s.Remaining() > 200) {
        int slot = 0;
        if (Army1940(s)) slot = 162;
        // The choices are nested, so 63 can be reached only through 62. In 1945 with 1600 points
        // the slot may go from 60 to 62 to 63, and a draw above 66 then replaces any of them with
        // 74. Against Japan the block below overrides all of this from 1/37.
        if (s.Era(1, 41, 12, 49)) {
            slot = 60;
            if (s.Era(6, 44, 12, 49) && s.Remaining() > 250 && s.Draw(99) > 50) {
                slot = 62;
                if (s.Era(9, 44, 12, 49) && s.Remaining() > 1000 && s.Draw(99) > 50) slot = 63;
            }
            if (s.Year() > 44 && s.Remaining() > 1500 && s.Draw(99) > 66) slot = 74;
        }
        if (AgainstJapan(s) && s.Era(1, 37, 12, 49)) {
            slot = 210;
            if (s.Remaining() > 1000 && s.Draw(99) > 60) slot = 211;
        }
        if (slot != 0) {
            s.Buy(slot);
            ++c.guns;
        }
    }
    if (c.mortars < s.Draw(4) && s.DelayOrDefend() && c.mortars < 2 && s.Era(9, 39, 5, 49)) {
        int slot = 30;
        if (s.Era(1, 41, 12, 49)) slot = 85;
        if (AgainstJapan(s) && s.Era(6, 40, 12, 49)) slot = 262;
        s.Buy(slot);
        ++c.mortars;
    }
    if (s.Draw(9) < 3 && s.Defending() && AgainstJapan(s)) s.Buy(260);
}

void Armour(PurchaseScript& s, DutchState& c) {
    if ((s.Assaulting() || s.Defending()) && c.armour < 3 && s.Remaining() > 1000) {
        int slot = 0;
        if (Army1940(s)) slot = s.Remaining() < 2000 ? 71 : 51;
        if (s.Era(1, 41, 5, 44)) slot = 46;
        if (s.Era(6, 44, 12, 49)) slot = s.Remaining() < 1250 ? 46 : 68;
        if (AgainstJapan(s) && s.Era(1, 30, 3, 42)) slot = s.Remaining() < 2000 ? 275 : 276;
        // Has to come before the zero test: from 6/40 to 12/40 there is no armour slot against
        // enemies other than Japan, yet a beach assault still gets its landing formation.
        slot = LandingOr(s, slot);
        if (slot != 0) {
            s.Buy(slot);
            ++c.armour;
        }
    }
}

// The river crossing brings the army's own bridging formation.
void RiverCrossing(PurchaseScript& s) {
    if (gWideRiver == 1 && s.Attacking() && IsWinterBattle() == 0) s.Buy(149);
}

void Artillery(PurchaseScript& s, DutchState& c) {
    // DoubleBuy stands in for the draw only; the even round and the 300 points are still required.
    if ((s.Draw(300) < s.Remaining() || s.DoubleBuy()) && s.EvenRound() && s.Remaining() > 300) {
        int slot = 0;
        if (AgainstJapan(s)) {
            if (c.artillery < 6) {
                if (Army1940(s)) slot = 87;
                if (s.Era(1, 39, 12, 49)) slot = 196;
                if (s.Era(1, 37, 3, 42) && c.artillery == 1 && s.Remaining() > 2000) slot = 200;
                if (s.Era(1, 43, 12, 49)) slot = 201;
                // Together with the count after the buy, each purchase against Japan before 1943
                // counts twice, so three of them, starting from 0, reach the limit of 6.
                if (s.Year() < 43) ++c.artillery;
            }
        } else {
            if (Army1940(s)) {
                slot = 97;
                if (s.Draw(99) > 33) slot = 98;
                if (s.Draw(99) > 33 && c.artillery < 3 && s.Attacking()) slot = 25;
                // While delaying or defending, the 1940 army stops after two artillery buys: slot
                // 0 skips the buy, the count and the crossing.
                if (s.DelayOrDefend() && c.artillery > 1) slot = 0;
            }
            // Later dates and more points win: in 1945 with 1600 points the slot passes through 17
            // and perhaps 13 to 82 and ends at 83.
            if (s.Era(1, 41, 12, 49)) slot = 17;
            if (s.Era(1, 42, 12, 49) && s.Die(6) > 2) slot = 13;
            if (s.Era(6, 44, 12, 49) && s.Remaining() > 500) slot = 82;
            if (s.Era(1, 45, 12, 49) && s.Remaining() > 1500) slot = 83;
        }
        if (slot != 0) {
            s.Buy(slot);
            ++c.artillery;
            RiverCrossing(s);
        }
    }
    // DoubleBuy replaces the draw, the count and the mission tests as well as the small flag, but
    // not the year: nothing is bought here before 1942.
    if (((s.Draw(450) < s.Remaining() && c.artillery == 1 &&
          (s.Advancing() || gScenario.mission[s.Side()] == 2)) ||
         s.DoubleBuy()) &&
        (c.small || s.DoubleBuy()) && s.Year() > 41) {
        s.Buy(17);
        ++c.artillery;
    }
    if (s.Draw(150) < s.Remaining() && c.heavy < 2 && s.EvenRound() && s.Era(6, 45, 6, 48) &&
        s.Remaining() > 400) {
        s.Buy(s.Die(3) == 1 ? 19 : 18);
        ++c.heavy;
    }
}

void Attack(PurchaseScript& s, DutchState& c) {
    // The flag is set only after a real buy, so the attacking formation comes at most once in a
    // purchase. The garrison setting goes back to 1 whether or not a slot was found.
    if (!c.attackDone && s.Attacking() && !c.small && !s.Beach() && !s.RiverCrossing()) {
        s.Garrison(0);
        int slot = 0;
        if (Army1940(s)) {
            slot = 25;
            if (s.Draw(99) > 60) slot = 97;
            if (s.Draw(99) > 60) slot = 98;
        }
        if (s.Era(1, 41, 12, 49)) slot = 17;
        if (s.Era(6, 44, 12, 49) && s.Draw(99) > 70 && !AgainstJapan(s)) slot = 39;
        if (s.Era(9, 45, 12, 49) && s.Remaining() > 1500 && s.Draw(99) > 50 && !AgainstJapan(s))
            slot = 7;
        if (AgainstJapan(s) && s.Era(3, 36, 3, 42)) slot = 192;
        if (slot != 0) {
            s.Buy(slot);
            c.attackDone = true;
        }
        s.Garrison(1);
    }
    if (s.Draw(300) < s.Remaining() && c.armour < 12 && s.EvenRound()) {
        const int slot = MainChoice(s);
        s.Buy(slot);
        // Buys in an assault are not counted, so the limit of 12 never closes this block for an
        // assaulting side.
        if (!s.Assaulting()) {
            const int next = c.armour + 1;
            // Against Japan in 1941 and 1942 buys count double once the count is 6: it goes 6, 8,
            // 10, 12 and then stops, while elsewhere it rises by one.
            const bool earlyPacific = (s.Year() == 41 || s.Year() == 42) && AgainstJapan(s);
            c.armour = earlyPacific && next > 6 ? c.armour + 2 : next;
        }
    }
    // Spends the last few points on a small formation, chosen by date alone even against Japan.
    if (s.Remaining() < 50) s.Buy(s.Era(1, 41, 12, 49) ? 84 : 37);
}

} // namespace

// The mine buy opens each round ahead of the other blocks and stops once gMineBuy reaches 160.
// Infantry follows, so it has first call on the remaining points.
void BuyForceNetherlands(int side) {
    ScriptProfile profile = ProfileFromAllowed(450, 150, false, 2);
    PurchaseScript script(side, profile);
    DutchState c;
    script.Run([&](PurchaseScript& s) { Opening(s, c); },
               [&](PurchaseScript& s) {
                   if (s.Defending() && s.Remaining() > 20 && gMineBuy < 160 && s.Draw(99) < 50)
                       s.MineBuy();
                   Infantry(s, c);
                   AirAndAntiAircraft(s, c);
                   Defence(s, c);
                   Armour(s, c);
                   Artillery(s, c);
                   Attack(s, c);
               });
}
