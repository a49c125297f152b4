// The purchase script of Belgium: the army of 1940 and the force raised in
// Britain afterwards, which buys some formations from Britain and Canada.
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "platform/debuglog.h"
#include "purchase/rules/nationscripts.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/rules/scriptconditions.h"

namespace {

constexpr int kBritain = 7;
constexpr int kCanada = 30;

// One instance lasts for the whole purchase. The counters limit or thin out later buys of their
// kind, and some blocks raise them by more or less than the number of buys made.
struct BelgianState {
    int slot = 0; // the current slot, kept across blocks and rounds
    int antiAircraft = 0, infantry = 0, defence = 0, support = 0, mortars = 0, armour = 0,
        artillery = 0, engineers = 0, recce = 0;
};

bool Army1940(PurchaseScript& s) {
    return s.Era(1, 30, 6, 40);
}

// Buys the slot and makes it the current slot.
void Take(PurchaseScript& s, BelgianState& c, int slot) {
    // The slot is remembered because Engineers can buy it again without choosing one of its own.
    c.slot = slot;
    s.Buy(slot);
}

void Mines(PurchaseScript& s) {
    if (s.Defending() && s.Remaining() > 20 && gMineBuy < 120 && s.Draw(99) < 50) s.MineBuy();
    // This test stands apart from the one above, so a defender up to June 1940 can buy mines twice
    // in a round, and with gMineBuy from 120 to 159 this is the one that still applies.
    if (s.Defending() && s.Remaining() > 20 && gMineBuy < 160 && Army1940(s) && s.Draw(99) < 60)
        s.MineBuy();
}

void Infantry(PurchaseScript& s, BelgianState& c) {
    s.Garrison(1);
    // With 300 points or fewer there is a single buy with the garrison flag at 0, and the pass is
    // not counted in c.infantry. Air sets the flag back to 1 straight afterwards.
    if (s.Remaining() < 301) {
        s.Garrison(0);
        int slot = 0;
        if (Army1940(s)) slot = 204;
        if (s.Era(7, 40, 12, 49)) slot = 36;
        Take(s, c, slot);
        return;
    }
    int slot = 0;
    if (Army1940(s)) slot = 205;
    if (s.Era(7, 40, 12, 49)) slot = 227;
    // Two later-war alternatives for an attacker after three counted passes. The second overrides
    // the first where their dates overlap, October 1944 to June 1945. The draw comes before the
    // date test, so swapping them would change how many draws are made.
    if (s.Attacking() && s.Remaining() > 600 && c.infantry > 2) {
        if (s.Draw(10) > 3 && s.Era(1, 42, 12, 49)) {
            slot = 228;
            s.Garrison(0);
        }
        if (s.Draw(10) > 7 && s.Era(10, 44, 6, 45)) {
            slot = 321;
            s.Garrison(0);
        }
    }
    Take(s, c, slot);
    // The same slot can be bought up to three times in a pass: once above, once more on an urban
    // map and once more after round 2. The points are asked for again before each extra buy.
    if (s.UrbanMap() && c.infantry < 8 && s.Remaining() > 500) s.Buy(slot);
    if (c.infantry < 8 && s.Remaining() > 500 && s.RoundNumber() > 2) s.Buy(slot);
    int second = 0;
    if (s.Defending() && s.Remaining() > 500) second = 66;
    if (s.Assaulting()) second = 40;
    if (second != 0) Take(s, c, second);
    // Counts the pass, not the formations bought in it.
    ++c.infantry;
}

void Air(PurchaseScript& s, BelgianState& c) {
    s.Garrison(1);
    // The flag is set before this early return, so the blocks that follow start with it at 1
    // whether or not aircraft are bought.
    if (gAirControl[s.Side()] <= 0 || s.Visibility() < 20 || s.Remaining() <= 500) return;
    if (s.Era(7, 41, 7, 43)) {
        s.AlliedBuy(kBritain, 47);
    } else if (s.Era(8, 43, 5, 45)) {
        s.AlliedBuy(kCanada, 47);
    } else if (s.Era(4, 41, 6, 41) && s.Draw(99) > 80) {
        s.AlliedBuy(kBritain, 47);
    } else {
        Take(s, c, 45);
    }
    // Adding 3 takes the counter past the limit of 2 in AntiAircraft, which runs next: after an
    // air buy, anti-aircraft guns depend on a draw above 80.
    c.antiAircraft += 3;
}

void AntiAircraft(PurchaseScript& s, BelgianState& c) {
    if ((c.antiAircraft < 2 || s.Draw(99) > 80) && s.EvenRound() && s.Remaining() > 200 &&
        s.Visibility() > 10 && gSkipAntiAircraft == 0) {
        // Later matches replace earlier ones. Slot 209 remains for dates before 1935 and for July
        // 1940 to December 1941, which neither range covers.
        int slot = 209;
        if (s.Era(1, 35, 6, 40)) slot = 236;
        if (s.Era(1, 42, 12, 49)) slot = 237;
        Take(s, c, slot);
        // Must come before the increment: the extra 210 goes with the first counted anti-aircraft
        // buy, and a preceding air buy rules it out.
        if (c.antiAircraft == 0 && s.Era(1, 39, 6, 40) && s.Remaining() > 1000) Take(s, c, 210);
        ++c.antiAircraft;
    }
}

void Support(PurchaseScript& s, BelgianState& c) {
    // The limit is drawn anew in each round, so another buy becomes less likely as c.defence
    // grows, without a fixed cut-off date or round.
    if (c.defence < s.Draw(6) + 1 && s.DelayOrDefend()) {
        int slot = 0;
        if (s.Era(1, 39, 6, 40)) slot = s.Remaining() > 600 ? 15 : 17;
        if (s.Era(1, 42, 12, 49)) slot = s.Remaining() > 600 ? 239 : 240;
        // From July 1940 to December 1941 the two ranges above leave the slot at 0 and Britain
        // supplies the formation instead. That path does not touch c.slot, while the other branch
        // writes it even when it is 0.
        if (s.Era(7, 40, 12, 41)) {
            s.AlliedBuy(kBritain, 31);
            ++c.defence;
        } else {
            c.slot = slot;
            if (slot != 0) {
                s.Buy(slot);
                ++c.defence;
            }
        }
    }
    if (c.support < s.Draw(4) && s.Remaining() > 100) {
        int slot = 0;
        if (Army1940(s)) slot = 206;
        if (s.Era(7, 40, 12, 41)) {
            s.AlliedBuy(kBritain, 34);
            ++c.support;
        } else {
            if (s.Era(1, 42, 12, 49)) slot = 65;
            c.slot = slot;
            if (slot != 0) {
                s.Buy(slot);
                ++c.support;
            }
        }
    }
    if (c.mortars < s.Draw(4)) {
        c.slot = s.Era(1, 42, 12, 49) ? 30 : 0;
        if (c.slot != 0) {
            s.Buy(c.slot);
            ++c.mortars;
        }
    }
    if (s.Draw(99) < 10) Take(s, c, 34);
}

// The armour choice of blocks 9 and 10: the 1941 army's slot, the later
// one, or landing armour when assaulting a beach.
void Armour(PurchaseScript& s, BelgianState& c, int early, int earlyHeavy, int earlyAbove,
            int later, int laterHeavy, int laterAbove) {
    int slot = 0;
    if (s.Era(1, 30, 12, 41)) {
        slot = early;
        // The heavier slot needs both the draw and the points. With the 60, 50, 2000 set, a force
        // of 2400 points and a draw of 70 takes 50; at 1800 points it stays with 60.
        if (s.Draw(99) > 50 && s.Remaining() > earlyAbove) slot = earlyHeavy;
    } else {
        slot = later;
        if (s.Remaining() > laterAbove && s.Draw(99) > 50) slot = laterHeavy;
    }
    if (s.Beach() && s.Assaulting()) slot = 56 + s.Draw(3);
    Take(s, c, slot);
    ++c.armour;
}

void ArmourBlocks(PurchaseScript& s, BelgianState& c) {
    // A defender gets this buy while it has no armour at all; the increment in Armour then closes
    // it. The even-round buy below is independent, so both can happen in one round if the points
    // last.
    if ((s.Assaulting() || (s.Defending() && c.armour == 0)) && s.Remaining() > 1500)
        Armour(s, c, 60, 50, 2000, 61, 63, 2000);
    if (s.EvenRound() && s.Remaining() > 500) Armour(s, c, 58, 49, 1000, 59, 62, 1000);
    if (s.Remaining() > 300 && s.Era(9, 42, 12, 49) && s.Draw(99) > 50) Take(s, c, 54);
}

void Artillery(PurchaseScript& s, BelgianState& c) {
    if ((s.Draw(300) < s.Remaining() || s.DoubleBuy()) && s.Remaining() > 500) {
        if (s.Era(7, 40, 12, 45)) {
            int buys = 0;
            // Buys at least once, then repeats while more than 1000 points remain, the draw passes
            // and the round is below 4. The cap is tested last, so ++buys runs just when the other
            // tests would allow another pass, and it ends the loop even if the points do not fall.
            do {
                if (s.Era(7, 40, 7, 43))
                    s.AlliedBuy(kBritain, 11);
                else if (s.Era(8, 43, 12, 43))
                    s.AlliedBuy(kCanada, 10);
                else if (s.Era(1, 44, 12, 44))
                    s.AlliedBuy(kCanada, 73);
                else if (s.Era(1, 45, 12, 45))
                    s.AlliedBuy(kCanada, 99);
            } while (s.Remaining() > 1000 && s.Draw(99) > 66 && s.RoundNumber() < 4 &&
                     !LoopCapReached("Artillery (Belgium)", ++buys, kMostRepeatBuys));
        } else {
            int slot = 0;
            if (Army1940(s)) {
                slot = 224;
                if (s.Attacking() && c.artillery == 0 && s.Remaining() > 2500 && s.Draw(99) > 60)
                    slot = 2;
            }
            if (s.Era(1, 46, 12, 49)) slot = 281;
            Take(s, c, slot);
            if (s.DoubleBuy() && s.Remaining() > 500) s.Buy(slot);
        }
        ++c.artillery;
        s.RiverCrossingBuy();
    }
    // The count includes the buy made just above, so a round that bought there leaves less room
    // here. Later matches win: an attacker in March 1940 with 2000 points goes from 4 to 9, and to
    // 222 on a draw above 7.
    if (s.Draw(150) < s.Remaining() && c.artillery < 3 && s.Remaining() > 400) {
        int slot = 0;
        if (Army1940(s) && s.Attacking()) slot = 4;
        if (s.Era(9, 38, 12, 49)) slot = 9;
        if (s.Era(1, 46, 12, 49)) slot = 277;
        if (s.Remaining() > 1600 && s.Attacking() && s.Draw(10) > 7 && s.Era(1, 34, 6, 40))
            slot = 222;
        c.slot = slot;
        if (slot != 0) {
            s.Buy(slot);
            ++c.artillery;
            s.RiverCrossingBuy();
        }
    }
}

void Engineers(PurchaseScript& s, BelgianState& c) {
    if (s.Draw(100) < s.Remaining() && c.engineers < 2 && !s.Assaulting()) {
        bool bought = false;
        // Outside these dates c.slot keeps what an earlier block left and is bought again. In late
        // 1943, for example, slot 9 from the second artillery buy would be repeated here, followed
        // by the Canadian buy; the pair counts as one in c.engineers.
        if (s.Era(1, 34, 6, 40)) {
            c.slot = 220;
            if (s.Remaining() > 1500 && s.Draw(99) > 66) c.slot = 221;
        }
        if (c.slot != 0) {
            s.Buy(c.slot);
            bought = true;
        }
        if (s.Era(7, 43, 5, 45)) {
            s.AlliedBuy(kCanada, 16);
            bought = true;
        }
        if (bought) ++c.engineers;
    }
    if (s.Attacking() && !s.Beach() && !s.RiverCrossing() && c.recce < 2 && s.RoundMultipleOf3() &&
        s.Remaining() > 500) {
        int slot = 0;
        if (s.Era(1, 30, 12, 36)) slot = 5;
        if (s.Era(1, 37, 6, 40)) slot = 211;
        if (s.Era(1, 42, 12, 49)) slot = 24;
        c.slot = slot;
        bool bought = slot != 0;
        s.Buy(slot);
        // The three date ranges above leave a gap from July 1940 to December 1941; the British buy
        // covers it up to November 1941.
        if (s.Era(7, 40, 11, 41)) {
            s.AlliedBuy(kBritain, 25);
            bought = true;
        }
        if (bought) ++c.recce;
    }
}

} // namespace

void BuyForceBelgium(int side) {
    ScriptProfile profile = ProfileFromAllowed(450, 150, true, 2);
    PurchaseScript script(side, profile);
    BelgianState c;
    // The state is captured by reference so that its counters carry over from round to round. The
    // order of the blocks matters: Air raises the counter that AntiAircraft reads, and Engineers
    // may reuse the slot left by the blocks before it.
    script.Run(
        [](PurchaseScript& s) {
            if (s.Defending() && s.Remaining() > 100) s.MineBuy();
        },
        [&](PurchaseScript& s) {
            Mines(s);
            Infantry(s, c);
            Air(s, c);
            AntiAircraft(s, c);
            Support(s, c);
            ArmourBlocks(s, c);
            Artillery(s, c);
            Engineers(s, c);
        });
}
