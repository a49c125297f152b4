// The purchase script of every nation code without one of its own.
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "purchase/rules/nationscripts.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"

namespace {

// Kept across rounds by BuyForceGenericNation. Most limits are compared with a fresh draw, so a
// rising count makes a block rarer; t is shared by blocks 10 and 11 and can rise by two in one
// round.
struct GenericCounts {
    int antiAircraft = 0, a = 0, b = 0, c = 0, d = 0, t = 0, e = 0, f = 0, g = 0, h = 0;
};

void Opening(PurchaseScript& s) {
    s.Buy(26);
    if (s.Defending() && s.Remaining() > 100) s.MineBuy();
    if (s.Remaining() > 1500 && !s.Beach()) {
        int slot = 49;
        if (s.Draw(99) > 60) slot = 51;
        s.Buy(slot);
    }
    // A defender's second chance for mines, judged by the points that the artillery choice above
    // left over.
    if (s.Defending() && s.Remaining() > 200) s.MineBuy();
}

void Infantry(PurchaseScript& s) {
    s.Garrison(1);
    // With 300 points or fewer the round's infantry is slot 36 alone; winter, town and assault
    // extras are all passed over.
    if (s.Remaining() <= 300) {
        s.Garrison(0);
        s.Buy(36);
        return;
    }
    int slot = 4;
    if (s.Draw(99) > 60) s.Garrison(0);
    if (s.WinterTest()) {
        slot = 108;
        // Undoes the 0 that the draw above may have set, so the winter slot is bought with 1.
        s.Garrison(1);
    }
    s.Buy(slot);
    // A town gets a second slot 4 in rounds 0 to 7, other maps only in rounds 0 and 1. The else
    // keeps a town's first rounds from getting both.
    if (s.UrbanMap() && s.RoundNumber() <= 7) {
        s.Buy(4);
    } else if (s.RoundNumber() <= 1) {
        s.Garrison(0);
        s.Buy(4);
    }
    if (s.Assaulting() && s.RoundNumber() == 0 && s.Remaining() > 300) s.Buy(40);
}

void AntiAircraft(PurchaseScript& s, GenericCounts& n) {
    // A draw over 80 lifts only the count limit. Poor visibility or a set skip flag closes the
    // block whatever is drawn.
    if (!((n.antiAircraft < 3 || s.Draw(99) > 80) && s.Visibility() > 10 && gSkipAntiAircraft == 0))
        return;
    int slot = 29;
    if (s.Year() > 34 && s.Remaining() > 200) slot = 22;
    if (s.Year() > 34 && s.Remaining() > 1000 && n.antiAircraft < 1 && s.Draw(99) > 50) slot = 23;
    s.Buy(slot);
    if (s.EvenRound() && n.antiAircraft < 4 && s.Remaining() > 750 && s.Draw(99) > 50) {
        if (s.Year() > 39 && s.Remaining() > 1500) s.Draw(99); // drawn, the slot stays
        s.Buy(20);
    }
    ++n.antiAircraft;
}

// Slots go in pairs, 67 with 66 and 70 with 69, and the second of a pair needs more than 1000
// points and a count below 4. A draw of 50 gives 67; with 1200 points and countA 2 it becomes 66.
int InfantrySupportChoice(PurchaseScript& s, int countA) {
    int slot = s.Draw(99) < 66 ? 67 : 70;
    if (s.Remaining() > 1000 && countA < 4) slot = slot == 67 ? 66 : 69;
    return slot;
}

void Armour(PurchaseScript& s, GenericCounts& n) {
    // Block 10.
    if (s.Assaulting() || (s.Advancing() && !s.MeetingEngagement() && s.Remaining() > 1250)) {
        int slot = 51;
        if (s.Draw(99) > 40 && s.Remaining() > 2000) {
            slot = 50;
            if (s.Draw(99) > 70) slot = 52;
        }
        if (s.Assaulting() && s.Beach()) slot = 136 + s.Draw(2);
        s.Buy(slot);
        ++n.t;
    }
    // Block 11.
    if (((n.t <= 10 && s.EvenRound()) || s.Attacking() || s.Draw(99) > 70) && s.Remaining() > 500) {
        int slot = 49;
        if (s.Remaining() > 1500 && s.Draw(99) > 60) slot = 48;
        if (s.Remaining() > 1000 && n.t <= 3) {
            slot = 51;
            if (s.Remaining() > 2000 && s.Draw(99) > 60) slot = 50;
        }
        if ((s.Assaulting() || s.Defending()) && s.Remaining() > 1000 && s.Die(6) == 1 &&
            n.t <= 8) {
            slot = 53;
            if (s.Remaining() > 2000 && s.Draw(99) > 50) slot = 52;
        }
        if (s.Assaulting() && s.Beach()) slot = 136 + s.Draw(2);
        s.Buy(slot);
        ++n.t;
    }
}

void Support(PurchaseScript& s) {
    if (s.Remaining() <= 200) return;
    int slot = 5;
    if (s.Remaining() > 500) slot = 3;
    if (s.Remaining() > 1500 && s.Draw(99) > 60) slot = 2;
    // When this holds, the choice above is dropped and made again: with 800 points left, 3 turns
    // into 9. Slot 2 then needs more than 2000 points and a new draw.
    if (s.Year() > 34 && s.Draw(99) > 70 && s.Remaining() > 500) {
        slot = 11;
        if (s.Remaining() > 750) slot = 9;
        if (s.Remaining() > 2000 && s.Draw(99) > 60) slot = 2;
    }
    s.Buy(slot);
    // The double buy below reuses the variable, so after a successful crossing buy it repeats 150
    // and not the slot just bought.
    if (s.RiverCrossingBuy()) slot = 150;
    if (s.DoubleBuy() && s.Remaining() > 2000) {
        s.Buy(slot);
        s.RiverCrossingBuy();
    }
}

void LaterBlocks(PurchaseScript& s, GenericCounts& n) {
    // Block 13.
    if (s.Remaining() > 600 && s.Attacking() && !s.Beach() && !s.RiverCrossing()) {
        int slot = 7;
        if (s.Draw(99) > 60) slot = 24;
        if (s.Remaining() > 2500 && s.Draw(99) < 50) {
            slot = 25;
            if (s.Draw(99) > 50) slot = 6;
        }
        s.Buy(slot);
    }
    // Block 14.
    if (s.Remaining() > 500 && (n.e < 2 || (s.Draw(99) > 70 && s.EvenRound())) && !s.Assaulting() &&
        s.Year() > 41) {
        int slot = 17;
        if (s.DelayOrDefend() && s.Remaining() > 1250) {
            slot = 16;
            if (s.Remaining() > 2000 && s.Draw(99) > 60 && n.e < 2) slot = 15;
        }
        s.Buy(slot);
        ++n.e;
        s.RiverCrossingBuy();
    }
    // Block 15.
    if (s.Attacking() && !s.Beach() && !s.RiverCrossing() && s.Draw(3) + 3 >= n.f &&
        s.Remaining() > 1000) {
        int slot = 24;
        if (s.Die(3) == 1 && s.Year() >= 39) slot = 123;
        if ((s.Year() < 39 && s.Die(2) == 1) || (s.Year() < 33 && s.Draw(99) > 40)) {
            slot = 55;
            if (n.f == 0 && s.Year() < 40 && s.Draw(99) > 50) slot = 54;
        }
        s.Buy(slot);
        ++n.f;
    }
    // Block 16.
    if (s.Remaining() > 1500 && s.Era(6, 44, 12, 49) && s.Attacking() && n.g < 2 &&
        s.Draw(99) > 70) {
        s.Buy(13);
        ++n.g;
    }
    // Block 17.
    if (s.RoundNumber() >= 1 && !s.Beach() && !s.RiverCrossing() && s.Attacking() &&
        s.Remaining() > 400 && n.h < 2 && s.Draw(99) > 50) {
        s.Garrison(0);
        const bool large = s.Remaining() > 1000;
        int slot = large ? 54 : 55;
        // Drawn in every year after 1934, though from 1941 on the year alone decides the next
        // line. The windows that follow replace its result again, so 118 and 119 last only where
        // no later draw succeeds.
        const bool drawn = s.Year() > 34 && s.Draw(99) > 70;
        if (drawn || s.Year() > 40) slot = large ? 118 : 119;
        if (s.Era(10, 43, 12, 49) && s.Draw(99) > 50) slot = large ? 38 : 39;
        // A second chance at 38 for a large buy from 1945 on, when the draw above failed.
        if (large && s.Era(1, 45, 12, 49) && s.Draw(99) > 50) slot = 38;
        s.Buy(slot);
        ++n.h;
    }
    // Block 18.
    if (s.Remaining() > 500) {
        s.Garrison(1);
        s.Buy(72);
        if (s.WinterTest()) s.Buy(110);
        if (s.Attacking()) {
            s.Garrison(0);
            s.Buy(62);
        } else {
            s.Buy(61);
        }
    }
    // Block 19.
    s.RiverCrossingBuy();
}

void Round(PurchaseScript& s, GenericCounts& n) {
    if (s.Defending() && s.Remaining() > 20 && gMineBuy < 160 && s.Draw(99) < 50) s.MineBuy();
    Infantry(s);
    if (s.Defending() && s.Remaining() > 500 && s.Draw(99) > 40) s.Buy(64);
    if (gAirControl[s.Side()] > 0 && s.Visibility() >= 20) {
        s.Buy(45);
        // Closes the plain limit of 3 in AntiAircraft, which runs next: from 0 the count becomes
        // 3, so only a draw over 80 opens it this round.
        n.antiAircraft += 3;
    }
    AntiAircraft(s, n);
    // Block 6.
    if ((s.Draw(10) + 1 > n.a && s.DelayOrDefend()) || s.Draw(99) > 80) {
        s.Buy(InfantrySupportChoice(s, n.a));
        if (s.Defending() && n.a <= 3 && s.Remaining() > 1800) s.Buy(InfantrySupportChoice(s, n.a));
        ++n.a;
    }
    // Block 7.
    if (s.Draw(4) > n.b || (s.EvenRound() && s.Remaining() > 300 && s.Draw(99) > 50)) {
        int slot = 26;
        if (s.Draw(3) == 1 && s.Remaining() > 1000) slot = 31;
        s.Buy(slot);
        ++n.b;
    }
    // Block 8.
    if (s.Draw(6) + 4 > n.c || s.Draw(99) > 50) {
        s.Buy(30);
        ++n.c;
    }
    // Block 9.
    if (s.Draw(99) < 30 && s.DelayOrDefend() && n.d < 6 && s.EvenRound() && s.Remaining() > 300) {
        s.Buy(34);
        ++n.d;
    }
    Armour(s, n);
    Support(s);
    LaterBlocks(s, n);
}

} // namespace

void BuyForceGenericNation(int side) {
    ScriptProfile profile;
    profile.smallForceBase = 450;
    profile.smallForceRange = 150;
    PurchaseScript script(side, profile);
    GenericCounts counts;
    // Opening needs no counts and is passed as it is, while the round function holds them by
    // reference so that they last until Run returns.
    script.Run(Opening, [&](PurchaseScript& s) { Round(s, counts); });
}
