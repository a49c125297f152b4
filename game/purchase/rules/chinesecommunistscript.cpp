// The purchase script of the Chinese Communists: infantry-heavy forces
// with few guns, a round charge of one point.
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

// Spends the points of a Chinese Communist force, with the main infantry block leading each round
// and anti-aircraft, weapons and support following. CommunistState carries its counters through
// all rounds of one call; the main counter also numbers the runs, and so decides which run gets
// the first-run extras and which ones get the larger formation. Slots start from a default that
// later tests may replace, so the order of the tests is part of the rule. The points are asked for
// again as the blocks go on.
struct CommunistState {
    int antiAircraft = 0, main = 0, transport = 0, guards = 0, support = 0;
};

// The river crossing brings the army's own crossing formation.
void RiverCrossing(PurchaseScript& s) {
    // Weapons calls this after two of its buys, so a round can bring the crossing formation twice.
    if (gWideRiver == 1 && s.Attacking() && IsWinterBattle() == 0) s.Buy(140);
}

void Main(PurchaseScript& s, CommunistState& c) {
    s.Garrison(0);
    // A poor run buys its small slot alone: the assault, defence and first-run
    // buys belong to the richer run.
    if (s.Remaining() < 301) {
        int slot = 352;
        if (s.Era(1, 38, 12, 49) && s.Draw(99) > 50) slot = 353;
        // Below 100 points slot 376 is certain; from 100 to 300 it takes a draw above 50.
        if (s.Draw(99) > 50 || s.Remaining() < 100) slot = 376;
        s.Buy(slot);
        // Poor runs count too, so a force that is poor in its first run does not get the first-run
        // extras later.
        ++c.main;
        return;
    }
    int slot = 354;
    if (s.Draw(99) > 66) slot = 349;
    // Can put the default back over 349, which makes 349 rarer from 1938 on.
    if (s.Era(1, 38, 12, 49) && s.Draw(99) > 50) slot = 354;
    if (c.main > 2 && s.Draw(99) > 70) slot = 377;
    // Runs 0, 3, 6 and so on take the larger slot when more than 600 points remain, replacing 377.
    // The winter and 8/45 tests below can still overrule it.
    if (c.main % 3 == 0 && s.Remaining() > 600) slot = s.Era(1, 40, 12, 49) ? 356 : 355;
    if (s.WinterSeason() && s.Remaining() > 600 && s.Draw(99) > 70) slot = 401;
    if (s.Era(8, 45, 12, 49) && s.Remaining() > 750 && s.Draw(99) > 80) slot = 356;
    s.Buy(slot);
    if (s.Assaulting()) s.Buy(36);
    if (s.Defending()) s.Buy(54);
    if (c.main == 0 && s.Remaining() > 500) {
        s.Buy(226);
        if (s.Assaulting())
            s.Buy(26);
        else
            s.Buy(s.Remaining() > 1000 ? 86 : 85);
        s.Buy(10);
    }
    ++c.main;
}

void AirAndAntiAircraft(PurchaseScript& s, CommunistState& c) {
    s.Garrison(1);
    const bool air = gAirControl[s.Side()] > 0;
    // The draw is added to a base of 200, so the points needed vary from round to round.
    if (air && s.Visibility() >= 20 && s.Draw(250) + 200 < s.Remaining()) {
        s.Buy(99);
        c.antiAircraft += 3;
    }
    // Without air control the first purchase needs no luck. With it, or once the counter has
    // risen, only a draw above 85 buys.
    if (((c.antiAircraft == 0 && !air) || s.Draw(99) > 85) && s.Era(1, 36, 12, 49) &&
        gSkipAntiAircraft == 0) {
        int slot = 27;
        if (s.Draw(99) > 70) slot = 13;
        if (s.Era(1, 40, 12, 49) && s.Remaining() > 500 && s.Draw(99) > 50) slot = 14;
        s.Buy(slot);
        ++c.antiAircraft;
    }
}

void Weapons(PurchaseScript& s) {
    if (s.Draw(99) > 10 && s.Remaining() > 300 && s.EvenRound()) {
        int slot = 42;
        if (s.Remaining() > 760 && s.Draw(99) > 40) slot = 46;
        if (s.Remaining() > 1000 && s.Draw(99) > 50) slot = 89;
        s.Buy(slot);
    }
    if (s.Assaulting() && s.Remaining() > 500 && s.EvenRound()) {
        s.Buy(ChineseAssaultGunSlot(s, true));
    }
    if ((s.EvenRound() && s.Draw(99) < 67) || s.DoubleBuy()) {
        int slot = 321;
        if (s.Era(3, 33, 12, 49) && s.Draw(99) > 80) slot = 323;
        if (s.Era(3, 33, 12, 49) && s.Remaining() > 1500 && s.Draw(99) > 75) slot = 326;
        // Replaces any of the choices above with 76 on a draw above 50. From 8/45 the two tests
        // below can still turn it into 326, which is certain for a double buy with more than 400
        // points.
        if (s.Draw(99) > 50) slot = 76;
        if (s.Era(8, 45, 12, 49) && s.Remaining() > 750 && s.Draw(99) > 66) slot = 326;
        if (s.DoubleBuy() && s.Remaining() > 400 && s.Era(8, 45, 12, 49)) slot = 326;
        s.Buy(slot);
        RiverCrossing(s);
    }
    if ((s.Draw(99) < 50 && s.Remaining() > 750) || s.DoubleBuy()) {
        s.Buy(76);
        RiverCrossing(s);
    }
    if (s.Attacking() && s.Draw(99) < 66 && s.Remaining() > 300 && s.EvenRound())
        s.Buy(s.Remaining() > 650 && s.Draw(99) > 50 ? 4 : 120);
    // Takes its own draw instead of reusing the one above, so an even round may make both buys,
    // one of them or neither.
    if (s.Attacking() && s.Draw(99) > 66 && s.Remaining() > 1000 && s.EvenRound()) {
        int slot = s.Era(3, 43, 12, 49) ? 19 : 18;
        if (s.Era(1, 39, 12, 39) && s.Draw(99) > 33) {
            s.Garrison(0);
            slot = s.Draw(99) > 50 ? 336 : 335;
        }
        s.Buy(slot);
    }
}

void Support(PurchaseScript& s, CommunistState& c) {
    if (s.EvenRound() && s.Draw(200) < s.Remaining()) {
        int slot = 0;
        // Once three purchases are counted, 86 becomes the only choice left; the 95 below is open
        // only while fewer than two are counted.
        if (s.Draw(99) > 49 || c.transport > 2) {
            slot = 86;
        } else {
            slot = 300;
            if (s.Remaining() > 1250 && s.Draw(99) > 75) slot = 301;
        }
        if (s.Remaining() > 500 && s.Draw(99) > 50 && c.transport < 2) slot = 95;
        s.Buy(slot);
        // Counts every purchase of this block, slot 86 included, so those also use up the chances
        // of 300, 301 and 95.
        ++c.transport;
    }
    BuyChineseGuardsAndSupport(s, c.guards, 6, c.support, 80);
    if (s.Remaining() > 500 && s.EvenRound() && s.Draw(99) > 75) {
        if (s.Era(7, 37, 12, 49)) s.Buy(365);
        if (s.Assaulting() && s.Remaining() > 600 && s.Era(6, 46, 12, 49) && s.Draw(99) > 50)
            s.Buy(366);
    }
    // Has no draw or even-round test, so any round that gets here with fewer than 1500 points adds
    // one of these two slots.
    if (s.Remaining() < 1500) {
        s.Garrison(1);
        s.Buy(s.Remaining() > 200 ? 377 : 376);
    }
    if (s.EvenRound() && s.Remaining() > 100 && s.Draw(99) > 70) {
        s.Garrison(1);
        s.Buy(37);
    }
}

} // namespace

void BuyForceChineseCommunists(int side) {
    ScriptProfile profile;
    profile.smallForceBase = 150;
    profile.smallForceBeforeHq = false;
    profile.roundCharge = 1;
    PurchaseScript script(side, profile);
    CommunistState c;
    script.Run(
        [&](PurchaseScript& s) {
            if (s.Defending()) s.MineBuy();
            s.Buy(226);
            if (s.Remaining() > 1000) s.Buy(95);
        },
        [&](PurchaseScript& s) {
            if (s.Defending() && s.Remaining() > 20) {
                if (gMineBuy == 0 && s.Draw(99) < 66) s.MineBuy();
                // Tested after the buy above, so a defender can lay mines twice in a round while
                // gMineBuy stays under 120.
                if (gMineBuy < 120 && s.Draw(99) < 40) s.MineBuy();
            }
            // The main block runs twice in round 0, whatever the opening bought.
            Main(s, c);
            // The first run has already raised the counter, so this one sees 1 and gets neither
            // the first-run extras nor the every-third-run slot. Round 2 is then the next to start
            // at 3.
            if (s.RoundNumber() == 0) Main(s, c);
            AirAndAntiAircraft(s, c);
            Weapons(s);
            Support(s, c);
        });
}
