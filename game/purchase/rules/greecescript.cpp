// The purchase script of Greece: the army to 5/41, the force abroad
// (6/41-12/45) and the post-war army.
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "purchase/rules/nationscripts.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/rules/scriptconditions.h"

namespace {

// Chooses what Greece buys by testing the date, the mission, the points left and random draws to
// pick numbered slots. BuyForceGreece hands Run an opening step and a step made of Infantry,
// AirAndAntiAircraft, Support, Heavy and Attack, in that order. They share one GreekState:
// counters limit repeated buys, two flags make buys one-time, and the current slot lets a later
// block buy again what an earlier one chose. Moving a block therefore changes what the blocks
// after it buy.
struct GreekState {
    int slot = 0; // the current slot, kept across blocks and rounds
    int antiAircraft = 0, infantry = 0, defence = 0, support = 0;
    bool heavyDone = false, attackDone = false;
};

bool Army1941(PurchaseScript& s) {
    return s.Era(1, 30, 5, 41);
}
bool PostWar(PurchaseScript& s) {
    return s.Era(1, 46, 12, 49);
}

// Makes the slot the current slot and buys it.
void Take(PurchaseScript& s, GreekState& c, int slot) {
    c.slot = slot;
    s.Buy(slot);
}

int LandingOr(PurchaseScript& s, int slot) {
    return s.Beach() && s.Assaulting() ? 56 + s.Draw(3) : slot;
}

void Infantry(PurchaseScript& s, GreekState& c) {
    s.Garrison(1);
    // Below 301 points a separate choice by date ends the block. No second formation is bought and
    // c.infantry does not rise, so such rounds do not use up the urban limit of 8.
    if (s.Remaining() < 301) {
        int slot = 36;
        if (s.Era(6, 41, 12, 43)) slot = 183;
        if (s.Era(1, 44, 12, 45)) slot = 376;
        Take(s, c, slot);
        return;
    }
    int slot = 0;
    if (Army1941(s)) slot = 6;
    if (s.Era(6, 41, 12, 43)) slot = 185;
    if (s.Era(1, 44, 12, 45)) slot = 378;
    if (PostWar(s)) slot = 43;
    if (s.Draw(10) > 7 && Army1941(s)) slot = 370;
    if (s.Attacking() && s.Beach()) {
        if (s.Draw(99) > 33 && Army1941(s)) slot = 165;
        if (s.Draw(99) > 33 && s.Era(6, 41, 12, 45)) slot = 168;
        if (s.Draw(99) > 33 && PostWar(s)) slot = 171;
    }
    Take(s, c, slot);
    if (s.UrbanMap() && c.infantry < 8 && s.Remaining() > 300) s.Buy(slot);
    // With neither a defence nor an assault this stays 0, and Take still records it, so the
    // current slot is 0 when the next block starts.
    int second = 0;
    if (s.Defending()) second = 64;
    if (s.Assaulting()) {
        if (Army1941(s)) second = 175;
        if (s.Era(6, 41, 12, 43)) second = 195;
        if (s.Era(1, 44, 12, 45)) second = 187;
        if (PostWar(s)) second = 176;
    }
    Take(s, c, second);
    ++c.infantry;
}

void AirAndAntiAircraft(PurchaseScript& s, GreekState& c) {
    if (gAirControl[s.Side()] > 0 && s.Visibility() >= 20 && s.Remaining() > 500) {
        int slot = 0;
        if (s.Era(1, 33, 12, 39)) slot = 107;
        if (s.Era(1, 40, 12, 40)) slot = 108;
        if (s.Era(1, 41, 5, 41)) slot = 109;
        if (s.Era(6, 41, 12, 41)) slot = 110;
        if (s.Era(1, 42, 12, 49)) slot = 111;
        Take(s, c, slot);
        // Adding 3 meets the limit tested below, so after an air buy the anti-aircraft block opens
        // only on a draw above 85.
        c.antiAircraft += 3;
    }
    if ((c.antiAircraft < 3 || s.Draw(99) > 85) && s.Visibility() > 10 && s.Remaining() > 250 &&
        gSkipAntiAircraft == 0) {
        // Buys again whatever slot was taken last: the air slot if the block above ran, otherwise
        // the last one from Infantry.
        s.Buy(c.slot);
        int slot = 201;
        if (s.Era(1, 37, 5, 41)) slot = 100;
        if (s.Era(6, 41, 9, 43)) slot = 192;
        if (s.Era(10, 43, 12, 45)) slot = 359;
        if (PostWar(s)) slot = 101;
        Take(s, c, slot);
        ++c.antiAircraft;
    }
}

void Support(PurchaseScript& s, GreekState& c) {
    // Each formation already bought makes the test against a fresh draw harder: with 3 bought,
    // Draw(6) must give at least 3.
    if (c.defence < s.Draw(6) + 1 && s.DelayOrDefend() && s.Year() > 32) {
        if (s.Era(1, 33, 5, 41)) {
            c.slot = 15;
            if (s.SmallForce() && s.Era(10, 39, 5, 41)) c.slot = 28;
        } else if (s.Era(6, 41, 12, 43)) {
            c.slot = 188;
        }
        // After 12/43 neither date branch sets the slot, so the one left by the earlier blocks is
        // bought unless it is 0.
        if (c.slot != 0) {
            s.Buy(c.slot);
            ++c.defence;
        }
    }
    if (c.support < s.Draw(5) && !s.EvenRound()) {
        int slot = 74;
        if (s.Draw(4) > 2) slot = 220;
        if (s.Era(6, 41, 12, 49)) slot = 265;
        Take(s, c, slot);
        ++c.support;
    }
    if (s.Draw(99) < 30 && s.Defending() && s.Remaining() > 200) Take(s, c, 34);
}

void Heavy(PurchaseScript& s, GreekState& c) {
    if (!c.heavyDone && s.Draw(600) < s.Remaining() && s.Remaining() > 500) {
        int slot = 324;
        // Later tests win: 1200 points in 1938 turn 324 into 320, while in 1942 the date then
        // makes it 223.
        if (s.Remaining() < 1500) slot = 320;
        if (s.Era(6, 41, 12, 45)) slot = 223;
        if (PostWar(s)) slot = 322;
        slot = LandingOr(s, slot);
        Take(s, c, slot);
        if (s.Assaulting() && s.Remaining() > 800) s.Buy(slot);
        if (s.Defending() && s.Remaining() > 800) s.Buy(slot);
        c.heavyDone = true;
    }
    if (s.RoundMultipleOf3() && s.Remaining() > 500) {
        int slot = 0;
        if (Army1941(s)) {
            slot = 219;
            if (s.Remaining() > 900 && s.Draw(99) > 60) slot = 320;
        } else if (PostWar(s)) {
            slot = 226;
            if (s.Remaining() > 750 && s.Draw(99) > 30) slot = 322;
        }
        Take(s, c, LandingOr(s, slot));
    }
    // A low balance helps here, the reverse of the first test in this method: 100 points pass on a
    // draw above 100. DoubleBuy opens the block at any balance.
    if ((!s.SmallForce() && s.Draw(500) > s.Remaining()) || s.DoubleBuy()) {
        int slot = 0;
        if (s.Era(1, 30, 10, 40)) slot = 247;
        if (s.Era(11, 40, 4, 41)) slot = 249;
        if (s.Era(1, 41, 4, 41)) slot = 251;
        // In 4/41 this test and the two above it all match, and 261 stands because it comes last.
        if (s.Era(4, 41, 5, 41)) slot = 261;
        if (s.Year() > 45) {
            slot = 95;
            if (s.Remaining() > 1500 && s.Draw(99) > 50) slot = 94;
        }
        if (s.Era(6, 41, 12, 45)) slot = 0;
        c.slot = slot;
        if (slot != 0) {
            s.Buy(slot);
            s.RiverCrossingBuy();
        }
    }
}

// Block 11's attack formation: each test with its own draw, in order.
int AttackSlot(PurchaseScript& s) {
    int slot = 0;
    if (Army1941(s)) slot = 257;
    if (s.Draw(10) > 6 && Army1941(s)) slot = 2;
    if (s.Draw(10) > 3 && s.Era(11, 40, 5, 41)) slot = 7;
    if (s.Draw(10) > 7 && s.Era(11, 40, 5, 41)) slot = 181;
    if (s.Draw(10) > 3 && s.Era(1, 41, 4, 41)) slot = 251;
    if (s.Draw(10) > 4 && s.Era(4, 41, 5, 41)) slot = 261;
    if (s.Era(6, 41, 9, 43) && s.Draw(100) > 70) slot = 189;
    if (s.Era(10, 43, 12, 45) && s.Draw(100) > 90) slot = 362;
    // The three draws are independent and the last success wins: draws of 3, 5 and 4 set 11, then
    // 91, and leave 91 in place. If all three fail, the slot returned is 0.
    if (PostWar(s)) {
        if (s.Draw(10) > 2) slot = 11;
        if (s.Draw(10) > 3) slot = 91;
        if (s.Draw(10) > 4) slot = 95;
    }
    return slot;
}

void Attack(PurchaseScript& s, GreekState& c) {
    s.Garrison(0);
    if (!c.attackDone && s.Attacking() && !s.SmallForce() && !s.Beach() && !s.RiverCrossing() &&
        s.Remaining() > 1000) {
        Take(s, c, AttackSlot(s));
        c.attackDone = true;
    }
    if (s.Attacking() && !s.RiverCrossing() && s.Remaining() > 1000 && PostWar(s) && s.EvenRound())
        Take(s, c, 91);
    if (s.Attacking() && !s.RiverCrossing() && s.Remaining() > 1000 && s.Era(1, 35, 5, 41) &&
        s.EvenRound()) {
        int slot = 2;
        if (s.Draw(10) > 3 && s.Era(11, 40, 5, 41)) slot = 180;
        Take(s, c, slot);
    }
    s.Garrison(1);
    if (s.Remaining() > 500 && s.Draw(99) > 50) Take(s, c, 70);
    // The buy above may bring the balance below 500, so both tests can pass in one round. From
    // 6/41 to 12/45 no date sets the slot here, and the last one taken is bought again.
    if (s.Remaining() < 500) {
        if (s.Era(10, 39, 5, 41)) c.slot = 28;
        if (PostWar(s)) c.slot = 29;
        s.Buy(c.slot);
    }
}

} // namespace

void BuyForceGreece(int side) {
    ScriptProfile profile = ProfileFromAllowed(350, 150, true, 4);
    PurchaseScript script(side, profile);
    // Declared outside both lambdas, which capture it by reference, so counts, flags and the
    // current slot survive from one round to the next.
    GreekState c;
    script.Run(
        [&](PurchaseScript& s) {
            if (s.Defending() && s.Remaining() > 100) s.MineBuy();
            if (s.Remaining() > 250) Take(s, c, 74);
        },
        [&](PurchaseScript& s) {
            if (s.Defending() && s.Remaining() > 20 && gMineBuy < 120 && s.Draw(99) < 50)
                s.MineBuy();
            Infantry(s, c);
            AirAndAntiAircraft(s, c);
            Support(s, c);
            Heavy(s, c);
            Attack(s, c);
        });
}
