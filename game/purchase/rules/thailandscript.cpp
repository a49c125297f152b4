// The purchase script of Thailand: a free headquarters and no charge per
// round, so only the points, the round limit or the unit caps end it.
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "purchase/rules/nationscripts.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/rules/scriptconditions.h"

namespace {

// The beach landing's armour: 146, 147 or 148.
int LandingSlot(PurchaseScript& s) {
    return 146 + s.Draw(3);
}

void Opening(PurchaseScript& s) {
    if (s.Defending() && s.Remaining() > 100) s.MineBuy();
    s.Buy(s.Draw(99) > 60 && s.Remaining() > 300 ? 164 : 116);
    if (s.Remaining() > 100) s.Buy(300);
    if (s.Remaining() > 1000) {
        int slot = s.Draw(99) > 20 ? 167 : 164;
        if (s.Assaulting() && s.Beach()) slot = LandingSlot(s);
        s.Buy(slot);
    }
    if (s.Remaining() > 1500 && s.Draw(99) > 70) s.Buy(80);
}

void Infantry(PurchaseScript& s) {
    // Flag 0 on a draw above 70 or in every third round, otherwise 1. The poor branch and the
    // second buy below set it afresh.
    s.Garrison(s.Draw(99) > 70 || s.RoundMultipleOf3() ? 0 : 1);
    int slot;
    if (s.Remaining() < 301) {
        s.Garrison(0);
        slot = s.Era(10, 35, 12, 49) ? 280 : 279;
    } else {
        slot = s.Era(10, 35, 12, 49) ? 289 : 296;
        // A rich side may swap its usual infantry: with 1300 points in year 40, draws of 85 and 50
        // turn 289 into 211. The slot then also serves the repeat buys below.
        if (s.Era(1, 33, 12, 49) && s.Remaining() > 1250 && s.Draw(99) > 80)
            slot = s.Draw(99) > 60 ? 204 : 211;
    }
    s.Buy(slot);
    if (s.EvenRound() && s.Remaining() > 400 && !s.DoubleBuy()) {
        s.Garrison(0);
        s.Buy(slot);
    }
    // Difficult ground earns one more buy of the same slot in the earliest rounds. The points are
    // tested after the buys above, so 900 at the start may no longer be enough.
    if ((s.UrbanMap() || s.Beach() || s.RiverCrossing()) && s.RoundNumber() < 2 &&
        s.Remaining() > 800 && !s.DoubleBuy()) {
        s.Garrison(1);
        s.Buy(slot);
    }
}

void Defence(PurchaseScript& s) {
    s.Garrison(1);
    if (s.DelayOrDefend() && s.Remaining() > 200 && (s.RoundNumber() < 2 || s.DoubleBuy()) &&
        s.Year() > 35)
        s.Buy(180);
    if (s.Draw(3) == 1 && s.Remaining() > 50) {
        s.Garrison(0);
        s.Buy(110);
        s.Garrison(1);
        if (s.Year() > 39) {
            s.Buy(283);
            if (s.UrbanMap()) s.Buy(283);
        }
    }
    s.Garrison(1);
    int slot = 0;
    if (s.Defending() && (s.RoundNumber() < 5 || s.Draw(99) >= 51)) slot = 191;
    if (s.Assaulting()) {
        slot = 281;
        if (s.Draw(99) > 66) s.Garrison(0);
    }
    if (!s.Assaulting() && !s.Defending() && s.RoundNumber() <= 1 && s.Draw(99) > 70) {
        slot = 277;
        if (s.Draw(99) > 80) s.Garrison(0);
    }
    s.Buy(slot);
    if (s.Defending()) {
        if (s.Remaining() > 20 && gMineBuy < 40) s.MineBuy();
        // Up to a count of 120 one draw below 75 is enough. At 150 a second draw, below 11, is
        // needed as well, which makes further mines rare but not impossible.
        if (s.Remaining() > 50 && s.Draw(99) < 75 && (gMineBuy < 121 || s.Draw(99) < 11))
            s.MineBuy();
    }
}

// Holds the mission test, so Guns can repeat the call freely. When slot 270 is bought, an assault
// makes three crossing buys in that round: two with it and one after.
void AssaultRiverCrossing(PurchaseScript& s) {
    if (s.Assaulting()) s.RiverCrossingBuy();
}

void Guns(PurchaseScript& s, int& antiAircraft) {
    if (s.Remaining() > 200 && s.Era(1, 31, 12, 49)) {
        const int slot = s.Era(10, 32, 12, 49) && s.Draw(99) > 50 ? 269 : 265;
        s.Buy(slot);
        if (s.DoubleBuy() && s.Remaining() > 300) s.Buy(slot);
        // The points, era, round and draw belong together; a double buy passes without any of
        // them.
        if ((s.Remaining() > 1500 && s.Era(10, 32, 12, 49) && s.RoundMultipleOf3() &&
             s.Draw(99) > 60) ||
            s.DoubleBuy()) {
            s.Buy(270);
            AssaultRiverCrossing(s);
            AssaultRiverCrossing(s);
        }
        AssaultRiverCrossing(s);
    }
    // Reads what the gun buys left over. A side at 500 points or less ends here, and its slot 300
    // buy is not counted as anti-aircraft.
    if (s.Remaining() <= 500) {
        if (s.Remaining() > 100 && s.Draw(99) > 66 && s.Visibility() > 9) s.Buy(300);
        return;
    }
    if ((antiAircraft < 3 || s.Draw(99) > 70) && s.Visibility() > 10 && gSkipAntiAircraft == 0) {
        s.Buy(s.Era(1, 30, 12, 32) ? 300 : 184);
        ++antiAircraft;
        // The draw moves the threshold up from 1750: with 2000 points a draw of 249 passes and 250
        // fails.
        if (s.Era(6, 33, 12, 46) && s.Draw(500) + 1750 < s.Remaining() && s.RoundMultipleOf3() &&
            s.Attacking())
            s.Buy(302);
    }
    if (gAirControl[s.Side()] > 0 && s.Visibility() > 9 && s.Draw(500) + 500 < s.Remaining() &&
        s.RoundNumber() > 0) {
        s.Buy(230);
        // Added after the anti-aircraft test, so it holds back those buys only from the next round
        // on.
        antiAircraft += 2;
    }
}

void Armour(PurchaseScript& s) {
    if (s.Remaining() > 200) s.Buy(115);
    if (s.Remaining() > 500) {
        int slot = s.Remaining() > 1250 && s.Draw(99) > 70 ? 168 : 167;
        if (s.Assaulting() && s.Beach()) slot = LandingSlot(s);
        s.Buy(slot);
    }
    if (s.Assaulting() && s.Remaining() > 500 && s.EvenRound()) {
        // The richest matching tier wins. With 2600 points in year 40, draws of 400 and 80 give
        // 168 and then 169, but the purse above 2500 makes it 172, and a draw of 50 keeps it. A
        // beach replaces them all.
        int slot = s.Remaining() > 1250 ? 171 : 167;
        if (s.Draw(500) + 1750 < s.Remaining()) {
            slot = 168;
            if (s.Draw(99) > 75 && s.Year() > 33) slot = 169;
        }
        if (s.Remaining() > 2500) {
            slot = 172;
            if (s.Draw(99) > 70 && s.Year() > 33) slot = 173;
        }
        if (s.Beach()) slot = LandingSlot(s);
        s.Buy(slot);
        // Repeats the slot already drawn, so both landing buys are of the same kind.
        if (s.Beach() && s.Remaining() > 2000) s.Buy(slot);
    }
    if (s.Defending() && s.Beach() && s.Remaining() > 500 && gMineBuy < 400) s.MineBuy();
}

void Closing(PurchaseScript& s) {
    if (s.Attacking() && s.Remaining() > 400) {
        s.Garrison(0);
        s.Buy(251);
        s.Garrison(1);
        if (s.DoubleBuy() && s.Remaining() > 750) s.Buy(251);
        if ((s.Draw(99) > 50 || s.Year() < 42) && s.EvenRound() && s.Remaining() > 500)
            s.Buy(s.Draw(99) > 60 ? 92 : 103);
        if (s.EvenRound() && s.Remaining() > 1000) s.Buy(340);
    }
    if (s.Remaining() > 200 && (s.DelayOrDefend() || (s.RoundNumber() < 4 && s.Draw(99) > 80)) &&
        s.Year() > 35) {
        s.Buy(180);
        if (s.Assaulting() && s.RoundNumber() < 6 && s.Remaining() > 750 && s.Draw(99) > 66)
            s.Buy(180);
    }
    if (s.Remaining() < 200) {
        s.Garrison(0);
        s.Buy(95);
        // Puts the flag back to 1 for the buys that follow.
        s.Garrison(1);
    }
    if (s.Year() > 39) {
        s.Buy(283);
        if (s.UrbanMap() || s.DoubleBuy()) s.Buy(283);
    }
    if (s.Remaining() > 300) s.Buy(285);
}

} // namespace

void BuyForceThailand(int side) {
    ScriptProfile profile = ProfileFromAllowed(0, 0, false, 0, true);
    PurchaseScript script(side, profile);
    // The only tally this script keeps itself. It stands outside the round function so that the
    // limit of 3 in Guns counts over the whole run.
    int antiAircraft = 0;
    script.Run(Opening, [&](PurchaseScript& s) {
        Infantry(s);
        Defence(s);
        Guns(s, antiAircraft);
        Armour(s);
        Closing(s);
    });
}
