// The purchase script of Canada: its own battalions, guns and armour, with
// British formations bought against Japan in December 1941.
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "mapgen/rules/mapgenstate.h"
#include "purchase/rules/nationscripts.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/rules/scriptconditions.h"

namespace {

// Spends the points of a Canadian force in numbered blocks: an opening, then rounds of infantry,
// support weapons, heavy equipment and closing buys. CanadaState keeps counters across the rounds
// of one call, and several blocks use them as caps or compare them with a draw. Slots are mostly
// chosen by overwriting a default, so the last matching test decides. The Garrison setting is
// switched between buys and put back to 1 where later blocks expect it, so moving a buy past such
// a switch changes the setting it is made under.
constexpr int kBritain = 7, kJapan = 5, kGermany = 16;

// The spelled-out names are block numbers. Two are shared: fourteen is also raised by block 15,
// and nineteen by block 20.
struct CanadaState {
    int antiAircraft = 0, eight = 0, fourteen = 0, sixteen = 0, seventeen = 0, eighteen = 0;
    int nineteen = 0;
};

bool AgainstJapan(PurchaseScript& s) {
    return s.EnemyNation() == kJapan;
}

bool BeachAssault(PurchaseScript& s) {
    return s.Assaulting() && s.Beach();
}

// The 46 slot for the points remaining: the field artillery of the date.
int Slot46(PurchaseScript& s) {
    const int v = s.Remaining();
    int slot = 46;
    // The two date ranges meet without a gap, but the points needed drop from 1200 to 750. With
    // 1000 points the result is 46 in 3/41 and 57 in 4/41.
    if (s.Era(1, 30, 3, 41) && v > 1200) slot = 48;
    if (s.Era(4, 41, 12, 49) && v > 750) slot = 57;
    return slot;
}

void Opening(PurchaseScript& s) {
    if (s.Defending() && s.Remaining() > 100) s.MineBuy();
    if (s.Remaining() > 300) {
        int slot = Slot46(s);
        if (s.Era(1, 35, 12, 49) && s.Remaining() > 2000 && s.Draw(99) > 60) slot = 129;
        if (s.Era(1, 44, 12, 49) && s.Remaining() > 2999 && s.Draw(99) > 75) slot = 58;
        // Tested last so that a landing replaces whatever the date and points chose.
        if (BeachAssault(s)) slot = s.Draw(2) + 60;
        s.Buy(slot);
    }
}

// Blocks 1 to 4: mines, the rifle companies and the crossings.
void Infantry(PurchaseScript& s) {
    s.Garrison(1);
    if (s.Defending() && s.Remaining() > 20) {
        if (gMineBuy < 300 && s.Draw(99) < 66) s.MineBuy();
        // A separate test, so against Germany one round can buy mines twice, provided the first
        // buy leaves gMineBuy below 80.
        if (s.EnemyNation() == kGermany && gMineBuy < 80 && s.Draw(99) < 80) s.MineBuy();
    }
    // Block 2.
    if (s.Remaining() < 301) {
        s.Garrison(0);
        s.Buy(38);
    } else {
        int slot = 7;
        // The chance of leaving the standard slot 7 rises from a limit of 30 to 50 against Germany
        // from 1944 on, with more than 2000 points.
        const int below =
            s.EnemyNation() == kGermany && s.Year() >= 44 && s.Remaining() > 2000 ? 50 : 30;
        if (s.Year() >= 43 && s.Attacking() && s.RoundNumber() >= 2 && !s.RiverCrossing() &&
            !s.Beach() && !s.SmallForce() && s.Draw(99) < below) {
            s.Garrison(0);
            slot = 4;
            if (s.Era(7, 43, 12, 49) && (s.Remaining() < 600 || s.Draw(99) > 66)) slot = 5;
        }
        // The block above already excludes small forces and years before 1943, so this reset
        // changes the outcome only against Japan, where slot 7 and Garrison(1) are restored.
        if (s.SmallForce() || s.Year() < 43 || AgainstJapan(s)) {
            s.Garrison(1);
            slot = 7;
        }
        s.Buy(slot);
        // Repeats the same slot in rounds 0 and 1, and in every round against Japan. Only the
        // urban case checks the points again first.
        if ((s.UrbanMap() && s.RoundNumber() < 8 && s.Remaining() > 300) || AgainstJapan(s) ||
            s.RoundNumber() <= 1)
            s.Buy(slot);
        s.Garrison(1);
        if (s.Assaulting()) s.Buy(42);
        if (s.Defending()) s.Buy(45);
        if (s.Assaulting() && s.Remaining() > 500 && s.RoundNumber() < 3) {
            s.Garrison(0);
            // Slot 42 may already have been bought a few lines up; before 7/43 this always buys it
            // a second time, now under Garrison(0).
            s.Buy(s.Era(7, 43, 12, 49) && s.Draw(99) > 50 ? 36 : 42);
            if (s.EnemyNation() == kGermany && s.Era(8, 42, 12, 49) && s.Remaining() > 1000 &&
                s.Draw(99) > 40)
                s.Buy(96);
        }
    }
    // Block 3.
    s.Garrison(1);
    if (s.Era(6, 44, 12, 45) && s.Attacking() && s.Remaining() > 600 && s.RiverCrossing() &&
        s.Draw(99) > 60 && !IsWinterBattle())
        s.Buy(84);
    // Block 4.
    s.RiverCrossingBuy(152);
}

// Blocks 5 to 13: air, anti-aircraft, guns and mortars.
void Support(PurchaseScript& s, CanadaState& c) {
    if (gAirControl[s.Side()] > 0 && s.Visibility() > 19 && s.Remaining() > 500) {
        s.Buy(47);
        // Three is also the limit tested in block 6, so one air purchase shuts that block except
        // on a draw above 80.
        c.antiAircraft += 3;
    }
    // Block 6.
    if ((c.antiAircraft < 3 || s.Draw(99) > 80) && s.Remaining() > 300 && s.Visibility() > 10 &&
        gSkipAntiAircraft == 0) {
        int slot = 22;
        if (s.Era(6, 42, 12, 49) && s.Die(3) == 1 && s.Remaining() > 400) slot = 23;
        s.Buy(slot);
        ++c.antiAircraft;
    }
    // Block 7.
    if (s.EvenRound() || s.Remaining() < 300) s.Buy(32);
    // Block 8.
    if (s.Era(9, 42, 12, 46) &&
        ((c.eight < s.Draw(6) + 1 && !s.Attacking()) || (s.Draw(99) > 80 && s.Remaining() > 300))) {
        // An attacker gets here only through the draw above 80 and keeps slot 31; the heavier
        // choices are for the other missions.
        int slot = 31;
        if (!s.Attacking()) {
            if (s.Remaining() > 500) slot = 79;
            if (s.Era(9, 43, 12, 50) && s.Remaining() > 300 && s.Die(3) == 1 && !AgainstJapan(s))
                slot = s.Remaining() > 500 ? 145 : 144;
        }
        s.Buy(slot);
        // Against Japan a purchase counts three times, so the limit of a draw plus one is reached
        // much sooner.
        c.eight += AgainstJapan(s) ? 3 : 1;
    }
    // Block 9.
    if (s.Draw(99) < 85 && s.Remaining() > 1000 && s.EvenRound()) s.Buy(104);
    // Block 10.
    if (s.Remaining() > 300 && s.Draw(99) > 50) {
        int slot = Slot46(s);
        if (s.Era(1, 35, 12, 49) && s.Remaining() > 2000 && s.EvenRound() && s.Draw(99) > 60)
            slot = 129;
        if (!s.Attacking() && s.Remaining() > 2000 && s.Draw(99) > 80) slot = 139;
        if (BeachAssault(s)) slot = s.Draw(2) + 60;
        s.Buy(slot);
    }
    // Block 11.
    if (s.Draw(99) < 50) s.Buy(37);
    // Block 12.
    if (!s.Attacking() && s.Era(9, 43, 12, 49) && s.Remaining() > 500 && !AgainstJapan(s))
        s.Buy(s.Remaining() > 1500 ? 145 : 144);
    // Block 13.
    if (s.Remaining() > 300 && s.Era(9, 42, 12, 49) && s.Draw(99) > 50) s.Buy(159);
}

// Block 14's general-support artillery.
int AssaultArtillery(PurchaseScript& s) {
    int slot = 0;
    if (s.Era(1, 30, 3, 41)) {
        slot = 48;
        if (s.Remaining() > 1200 && s.Draw(99) > 33) {
            // Both draws are taken before either is used, and the second can overrule the first:
            // 70 and then 60 in 1936 give 54, not 139.
            const int first = s.Draw(99);
            const int second = s.Draw(99);
            slot = first > 60 ? 139 : 53;
            if (second > 50 && s.Year() >= 35) slot = 54;
        }
    } else {
        // Each step draws only when the points pass its own limit. With 1500 points a first draw
        // of 50 moves on, and the next step settles on 58 without drawing.
        if (s.Remaining() < 1001 || s.Draw(99) < 34)
            slot = 57;
        else if (s.Remaining() < 2001 || s.Draw(99) < 51)
            slot = 58;
        else if (s.Draw(99) < 81)
            slot = 54;
        else
            slot = 140;
    }
    if (s.Beach()) slot = s.Draw(2) + 60;
    return slot;
}

// The armour of the date for block 16; 0 against Japan before 1943.
int Armour(PurchaseScript& s) {
    const auto heavier = [&] { return s.Remaining() > 1000 && s.Draw(99) > 50 && !s.SmallForce(); };
    int slot = 0;
    if (s.Era(7, 41, 12, 43)) slot = heavier() ? 6 : 10;
    if (s.Era(1, 44, 12, 44)) slot = heavier() ? 2 : 73;
    if (s.Era(1, 45, 12, 49)) slot = heavier() ? 100 : 99;
    // Replaces the dated choice when points are short. It ignores the date itself and relies on
    // the caller testing 7/41-12/49 first.
    if (s.Remaining() < 300) slot = 12;
    // Must stay last, or a poor force facing Japan before 1943 would still get slot 12.
    if (AgainstJapan(s) && s.Year() < 43) slot = 0;
    return slot;
}

// Blocks 14 to 18: assault artillery, armour, carriers and anti-tank guns.
void Heavy(PurchaseScript& s, CanadaState& c) {
    // The first assault round with enough points always buys; later ones need a draw above 70.
    if (s.Assaulting() && s.Remaining() > 1000 && (c.fourteen == 0 || s.Draw(99) > 70)) {
        s.DiscountBuy(AssaultArtillery(s), 2);
        ++c.fourteen;
    }
    // Block 15.
    if (s.Assaulting() && s.Era(2, 44, 12, 49) && s.Remaining() > 1000) {
        s.Buy(62);
        ++c.fourteen;
    }
    // Block 16.
    if (s.Draw(300) < s.Remaining() && s.Era(7, 41, 12, 49)) {
        const int slot = Armour(s);
        s.Buy(slot);
        if (s.DoubleBuy() && s.Remaining() > 300) s.Buy(slot);
        s.RiverCrossingBuy(152);
        ++c.sixteen;
    }
    // Block 17.
    if (c.seventeen < s.Draw(5) && s.EvenRound() && s.Remaining() > 300) {
        int slot = 34;
        if (s.Era(9, 42, 12, 49) && s.Remaining() > 400 && s.Draw(99) > 50) slot = 162;
        // Limited to the first two purchases of this block, though the test below can still
        // replace it with 141 from 10/44.
        if (s.Era(1, 42, 12, 49) && s.Remaining() > 1700 && c.seventeen < 2 && s.Draw(99) > 50)
            slot = 11;
        if (s.Era(10, 44, 12, 49) && s.Draw(99) > 70) slot = 141;
        s.Buy(slot);
        ++c.seventeen;
    }
    // Block 18.
    if (s.Year() >= 42 && s.Draw(200) < s.Remaining() && c.eighteen < 4 && !AgainstJapan(s) &&
        s.EvenRound() && s.Remaining() > 300) {
        int slot = 15;
        if (s.Era(4, 44, 12, 49) && s.Draw(99) > 50) slot = 17;
        if (s.Remaining() > 1000 && s.Draw(99) > 30) slot = 16;
        s.Buy(slot);
        if (s.DoubleBuy() && s.Remaining() > 400) s.Buy(slot);
        // Counts rounds rather than formations: a double buy adds one, so the cap of four can
        // cover eight purchases.
        ++c.eighteen;
    }
}

// Blocks 19 to 24: assault troops, engineers, the closing buys and the
// British formations against Japan in December 1941.
void Closing(PurchaseScript& s, CanadaState& c) {
    s.Garrison(0);
    if (s.Attacking() && !s.Beach() && !s.RiverCrossing() && c.nineteen < 3 && !AgainstJapan(s) &&
        s.Remaining() > 500) {
        int slot = 55;
        if (s.Era(1, 30, 12, 41) && s.Draw(99) > 50) slot = 203;
        if (s.Era(1, 35, 12, 41) && s.Draw(99) > 50) slot = 204;
        if (s.Era(12, 40, 12, 49) && s.Draw(99) > 50) slot = 9;
        if (s.Era(1, 30, 6, 38) && s.Draw(99) > 50) slot = 205;
        // Undoes the dated choices above in most cases. They survive only before 1945 and on a
        // draw of 33 or less: in 1943 slot 9 stays if this draw is 20.
        if (s.Year() >= 45 || s.Draw(99) > 33) slot = 55;
        s.Buy(slot);
        ++c.nineteen;
    }
    // Block 20.
    if (s.Attacking() && s.Remaining() > 700 && s.EvenRound() && !s.SmallForce() && !s.Beach() &&
        !s.RiverCrossing() && s.Year() >= 44) {
        int slot = 9;
        if (s.Year() >= 45 && s.Draw(99) > 33) slot = 55;
        if (s.Draw(99) > 40) slot = 41;
        if (s.Draw(99) > 50) slot = 96;
        s.Buy(slot);
        // Uses up the allowance of three in block 19, while this block does not test the counter
        // itself.
        ++c.nineteen;
    }
    // Block 21.
    s.Garrison(1);
    if (s.Remaining() > 500 && s.EvenRound()) {
        s.Buy(43);
        // The draw decides the setting for slot 103 and the buys after it; the end of the block
        // sets it back to 1.
        if (s.Draw(99) > 50) s.Garrison(0);
        s.Buy(103);
        if (s.Year() >= 44 && s.Remaining() > 600 && s.Attacking()) s.Buy(44);
        if (s.Year() < 38 && s.Remaining() > 300) s.Buy(202);
        s.Garrison(1);
    }
    // Blocks 22 and 23.
    if (s.Remaining() < 500) s.Buy(32);
    // Reads the points again after the buy above. With 800 left only slot 39 is bought; with 400,
    // slot 32 comes first and then 38.
    if (s.Remaining() < 1000) s.Buy(s.Remaining() > 500 ? 39 : 38);
    // Block 24.
    if (AgainstJapan(s) && s.Era(12, 41, 12, 41)) {
        // The date range is the single month 12/41. Attackers need a draw above 60 here, other
        // missions do not.
        if (s.Remaining() > 300 && (!s.Attacking() || s.Draw(99) > 60)) s.AlliedBuy(kBritain, 146);
        if (s.Remaining() > 500 && s.Draw(99) > 70)
            s.AlliedBuy(kBritain, s.Draw(99) > 70 ? 10 : 380);
    }
}

} // namespace

void BuyForceCanada(int side) {
    ScriptProfile profile = ProfileFromAllowed(350, 250, true, 4);
    PurchaseScript script(side, profile);
    CanadaState c;
    script.Run(Opening, [&](PurchaseScript& s) {
        Infantry(s);
        Support(s, c);
        Heavy(s, c);
        Closing(s, c);
    });
}
