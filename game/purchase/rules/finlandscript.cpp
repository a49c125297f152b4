// The purchase script of Finland: ski and winter slots, mines against
// Russia, anti-aircraft guns only from 1931.
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "purchase/rules/nationscripts.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/rules/scriptconditions.h"

namespace {

constexpr int kRussia = 11;

// Kept for one purchase. Runs that leave Infantry early are not counted, and an air buy adds three
// to antiAircraft.
struct FinlandCounts {
    int infantry = 0; // runs of block 2's second branch
    int antiAircraft = 0, antiTank = 0, guns = 0, artillery = 0, moreArtillery = 0, armour = 0;
    bool attackBought = false; // block 13, once per purchase
};

// Slot `plain`, or `winter` in winter season on a 70 per cent draw.
int WinterChoice(PurchaseScript& s, int plain, int winter, int points = -1) {
    return s.WinterSeason() && s.Draw(99) > 30 && s.Remaining() > points ? winter : plain;
}

// Works without the counts, so a 115 or 116 bought here does not stop Artillery from making its
// own first buy.
void Opening(PurchaseScript& s) {
    if (s.Defending() && s.Remaining() > 100) s.MineBuy();
    if (s.Remaining() > 1000) {
        int slot = s.Remaining() > 2250 && s.Draw(99) > 60 ? 116 : 115;
        if (s.Assaulting() && s.Beach()) slot = 57;
        s.Buy(slot);
    }
}

void Infantry(PurchaseScript& s, FinlandCounts& c) {
    if (s.Defending() && s.Remaining() > 20 && gMineBuy < 160 && s.Draw(99) < 60) s.MineBuy();
    if (s.EnemyNation() == kRussia && s.Defending() && s.Remaining() > 20 && gMineBuy < 80 &&
        s.Draw(99) < 90)
        s.MineBuy();
    s.Garrison(1);
    if (s.Remaining() < 251) {
        s.Buy(s.Remaining() > 100 && s.WinterSeason() && s.Draw(99) > 30 ? 39 : 36);
        return;
    }
    const int slot = s.WinterSeason() && s.Remaining() > 400 && s.Draw(99) > 30 ? 13 : 7;
    s.Buy(slot);
    // Remaining is what the first buy left. The second buy is open to the first two full runs, or
    // to the first eight on an urban map.
    if (s.UrbanMap() ? c.infantry < 8 && s.Remaining() > 250
                     : c.infantry < 2 && s.Remaining() > 250)
        s.Buy(slot);
    if (s.Defending() && s.Remaining() > 500) s.Buy(64);
    if (s.Assaulting()) {
        // Chosen once so that both buys get the same slot; two calls could draw differently.
        const int mission = WinterChoice(s, 40, 94);
        s.Buy(mission);
        if (c.infantry < 3) s.Buy(mission);
    }
    ++c.infantry;
}

void AirAndAntiAircraft(PurchaseScript& s, FinlandCounts& c) {
    if (gAirControl[s.Side()] > 0 && s.Visibility() > 19 && s.Remaining() > 500) {
        s.Buy(45);
        // Takes the count to at least 3, so after an air buy the block below opens only on a draw
        // over 80, and slot 49, which needs a count under 2, is out.
        c.antiAircraft += 3;
    }
    if ((c.antiAircraft < 3 || s.Draw(99) > 80) && s.Remaining() > 100 && s.Visibility() > 10 &&
        gSkipAntiAircraft == 0) {
        int slot = 0; // nothing before 1931
        if (s.Era(1, 31, 12, 49)) slot = 71;
        if (s.Era(1, 36, 12, 49) && s.Remaining() > 250 && s.Draw(99) > 33) {
            slot = 22;
            if (s.Remaining() > 1500 && s.Era(1, 39, 12, 49) && c.antiAircraft < 2) slot = 49;
        }
        if (slot != 0) {
            s.Buy(slot);
            ++c.antiAircraft;
        }
    }
}

void Defence(PurchaseScript& s, FinlandCounts& c) {
    // Thanks to the added 1, the first buy passes even on a draw of 0; each buy then raises the
    // draw needed for the next.
    if (c.antiTank < s.Draw(4) + 1 && s.DelayOrDefend()) {
        s.Buy(s.Era(1, 41, 12, 49) ? 17 : 11);
        ++c.antiTank;
    }
    if (s.DelayOrDefend() && s.Era(1, 35, 12, 46)) BuyFortifications(s);
    if (s.Era(1, 40, 12, 49)) s.Buy(WinterChoice(s, 30, 67, 50));
    if (c.guns < 7 && s.Remaining() > 200 && s.EvenRound()) {
        int slot = 51;
        if (s.Era(1, 33, 12, 49)) {
            slot = 32;
            if (s.Draw(99) > 60 && s.Remaining() > 500) slot = 51;
        }
        s.Buy(slot);
        ++c.guns;
    }
    if (s.Draw(99) < 20 && s.EvenRound() && s.Remaining() > 100) s.Buy(90);
}

void Artillery(PurchaseScript& s, FinlandCounts& c) {
    if ((s.Assaulting() || s.Defending()) &&
        ((c.artillery == 0 && c.moreArtillery == 0) ||
         (s.RoundMultipleOf3() && s.Draw(450) < s.Remaining() && s.Remaining() > 300))) {
        int slot = 115;
        if (s.Era(1, 30, 7, 40)) {
            if (s.Remaining() > 750 && s.Draw(99) > 50) slot = 116;
        } else {
            if (s.Remaining() > 750 && s.Draw(99) > 40) slot = 116;
            if (s.Remaining() > 1250 && s.Draw(99) > 70) slot = 117;
        }
        if (s.Assaulting() && s.Beach()) slot = 57 + s.Draw(2);
        s.Buy(slot);
        if (s.Assaulting() && s.Remaining() > 2000) s.Buy(slot);
        ++c.artillery;
    }
    if ((s.Draw(300) < s.Remaining() && s.EvenRound() && s.Remaining() > 300) || s.DoubleBuy()) {
        int slot = 9;
        // DoubleBuy can open this block with 300 or less left, so the money is tested again: at
        // 200, slot 9 stands.
        if (s.Era(3, 40, 12, 49) && s.Remaining() > 300 && s.Draw(99) > 50) slot = 43;
        if (s.Era(7, 43, 12, 49) && s.Remaining() > 300 && s.Draw(99) > 50) {
            slot = 19;
            // A count of exactly 1 limits slot 21 to the block's second run.
            if (s.Remaining() > 1500 && c.armour == 1 && !s.SmallForce() && s.Attacking() &&
                s.Draw(99) > 50)
                slot = 21;
        }
        s.Buy(slot);
        ++c.armour;
        s.RiverCrossingBuy();
    }
    if (s.EvenRound() && s.Remaining() > 500 && s.Draw(99) > 50) {
        int slot = s.Remaining() > 1250 && s.Draw(99) > 60 ? 116 : 115;
        if (s.Assaulting() && s.Beach()) slot = 57;
        s.Buy(slot);
        ++c.moreArtillery;
        // Both counts include this round's buys: 1 + 1 still passes, 1 + 2 does not.
        if (s.Draw(99) > 70 && s.Remaining() > 750 && c.artillery + c.moreArtillery <= 2) s.Buy(74);
    }
}

void Attack(PurchaseScript& s, FinlandCounts& c) {
    if (!c.attackBought && s.Attacking() && !s.SmallForce() && s.Remaining() > 1250 && !s.Beach() &&
        !s.RiverCrossing()) {
        int slot = 87;
        // From 1940 the next line overwrites this choice, so slot 10 is possible only from 7/36 to
        // 12/39.
        if (s.Era(7, 36, 12, 49) && s.Draw(99) > 60) slot = 10;
        if (s.Era(1, 40, 12, 49)) slot = 24;
        if (s.Era(1, 40, 12, 41)) slot = 65;
        s.Buy(slot);
        c.attackBought = true;
    }
    // Infantry has already counted this round: c.infantry is 1 in the first full round and 2 in
    // the second, so only the first can buy slot 98.
    if (s.Assaulting() && s.Remaining() > 1250 && c.infantry < 2 && s.Era(5, 41, 4, 42) &&
        s.Draw(99) > 70)
        s.Buy(98);
    // Defence has made the same buy for every mission from 1940 on, so a delaying or defending
    // side gets it twice a round.
    if (s.DelayOrDefend() && s.Era(1, 40, 12, 49)) s.Buy(WinterChoice(s, 30, 67, 50));
    if (s.Remaining() > 100 && s.Remaining() < 2000) {
        s.Buy(WinterChoice(s, 41, 63));
        s.Buy(WinterChoice(s, 69, 68));
    }
}

} // namespace

void BuyForceFinland(int side) {
    ScriptProfile profile = ProfileFromAllowed(450, 150, true, 2);
    PurchaseScript script(side, profile);
    FinlandCounts c;
    script.Run(Opening, [&](PurchaseScript& s) {
        Infantry(s, c);
        AirAndAntiAircraft(s, c);
        Defence(s, c);
        Artillery(s, c);
        Attack(s, c);
    });
}
