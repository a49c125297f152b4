// The purchase script of Romania: infantry by era (to 1941, from 1942),
// armour drawn from a run of short eras, and a fixed cap of 500 units.
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "purchase/rules/nationscripts.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/rules/scriptconditions.h"

namespace {

constexpr int kYugoslavia = 20;

// Shared by the opening and all rounds; the counts limit blocks over the whole force, not within a
// round.
struct RomaniaState {
    bool largeForce = false;
    int infantry = 0; // runs of blocks 2 and 11
    int antiAircraft = 0, antiTank = 0, guns = 0, mg = 0, artillery = 0, assault = 0,
        assaultGuns = 0, attack = 0;
};

bool Early(PurchaseScript& s) {
    return s.Era(1, 36, 12, 41);
}
bool Late(PurchaseScript& s) {
    return s.Era(1, 42, 12, 49);
}

void Opening(PurchaseScript& s, RomaniaState& r) {
    // Decided once, before any opening buy has lowered the points, and then fixed for all rounds.
    r.largeForce = s.Draw(99) < 5 && s.Remaining() > 4000 && s.Year() < 48;
    if (s.Defending() && s.Remaining() > 200) s.MineBuy();
    if (!s.Beach()) s.Buy(s.Remaining() > 1500 && s.Draw(99) < 50 ? 50 : 49);
}

// The infantry choice of blocks 2 and 11 up to its 207 step: the era's
// slot, one higher on the draw below `chance`; that one draw serves the
// slot of every era.
int InfantryChoice(PurchaseScript& s, int chance) {
    // With 600 points or fewer no draw is spent here.
    const bool stronger = s.Remaining() > 600 && s.Draw(99) < chance;
    int slot = Early(s) ? 5 : Late(s) ? 160 : 70;
    if (stronger) ++slot;
    // A second draw replaces the whole choice, the step up included: in 1943 with 700 points a
    // draw of 20 against a chance of 50 gives 161, and a next draw under 30 turns that into 202.
    if (s.Draw(99) < 30) slot = Early(s) ? 200 : Late(s) ? 202 : 207;
    return slot;
}

int LastInfantry(PurchaseScript& s) {
    return s.Era(1, 42, 12, 49) ? 162 : 39;
}

void Infantry(PurchaseScript& s, RomaniaState& r) {
    if (s.Defending() && s.Remaining() > 20 && gMineBuy < 120 && s.Draw(99) < 50) s.MineBuy();
    s.Garrison(s.EvenRound() ? 0 : 1);
    int slot = InfantryChoice(s, 50);
    if (s.Remaining() > 1000 && s.Draw(99) < 20) {
        if (s.Draw(99) < 40)
            slot = s.Era(1, 37, 12, 49) ? 177 : 176;
        else
            slot = Late(s) ? 98 : 97;
    }
    // Overrules both choices above while over 1000 points remain; the test under 100 points comes
    // last and can no longer meet it.
    if (r.largeForce && s.Remaining() > 1000)
        slot = Early(s) ? 204 : s.Era(1, 42, 12, 47) ? 206 : 208;
    if (s.Remaining() < 100) slot = LastInfantry(s);
    s.Buy(slot);
    // The count also includes SecondInfantry's runs. At two a round the urban extras stop after
    // six rounds.
    if (s.UrbanMap() && r.infantry < 12) {
        s.Buy(slot);
        s.Buy(Late(s) ? 30 : 109);
        if (s.Draw(99) < 33) s.Buy(109);
    }
    if (s.Defending()) s.Buy(63);
    if (s.Assaulting()) s.Buy(109);
    ++r.infantry;
}

void AirAndAntiAircraft(PurchaseScript& s, RomaniaState& r) {
    if (r.antiAircraft == 0 && s.Remaining() > 200 && s.Visibility() > 10 &&
        gSkipAntiAircraft == 0) {
        // Kept from before the buy, so the second 37 depends on the points the block started with,
        // not on what the first buy left.
        const int before = s.Remaining();
        s.Buy(before < 300 && s.Era(1, 37, 12, 49) ? 33 : 37);
        if ((s.Assaulting() || s.Defending()) && before > 1000) s.Buy(37);
        r.antiAircraft = 1;
    }
    // The chance grows with the points left. Adding three also closes the block above, which needs
    // a count of 0, even if it has not bought yet.
    if (gAirControl[s.Side()] > 0 && s.Visibility() > 19 && s.Draw(400) < s.Remaining()) {
        s.Buy(46);
        r.antiAircraft += 3;
    }
}

void Support(PurchaseScript& s, RomaniaState& r) {
    // Only the assault case is limited by the count; a delay or defence goes on as long as its
    // draw stays below the points.
    if ((s.DelayOrDefend() && s.Draw(200) < s.Remaining()) ||
        (s.Assaulting() && r.antiTank < 2 && s.Remaining() > 1000)) {
        // The fewer the points, the likelier 183; under 100 the next line replaces either choice.
        int slot = s.Remaining() < s.Draw(600) ? 183 : 146;
        if (s.Remaining() < 100) slot = s.Era(1, 42, 12, 49) && s.Draw(99) < 76 ? 30 : 109;
        s.Buy(slot);
        ++r.antiTank;
    }
    if (s.EvenRound() && s.Remaining() > 500 && s.DelayOrDefend() && s.Draw(99) < 40 &&
        s.Year() > 38) {
        s.Buy(s.Era(10, 42, 12, 49) && s.Draw(99) < 40 ? 165 : 184);
        ++r.antiTank;
    }
    if (r.guns < 7 && s.EvenRound() && s.Remaining() > 200) {
        int slot = s.Year() > 41 ? 68 : 66;
        if (s.Draw(99) < 50 && s.Remaining() > 500) slot = s.Draw(99) < 33 ? 31 : 41;
        if (s.Draw(99) < 30 && s.Remaining() > 600 && s.Era(1, 42, 12, 49)) slot = 45;
        // The first two runs take 41 when over 500 points remain, whatever the draws above chose;
        // those draws are still spent.
        if (r.guns < 2 && s.Remaining() > 500) slot = 41;
        s.Buy(slot);
        ++r.guns;
    }
    if (s.Era(1, 42, 12, 49) && s.EvenRound()) s.Buy(30);
    if (s.Draw(99) < 25 && s.Defending() && r.mg < 5 && s.EvenRound()) {
        s.Buy(35);
        ++r.mg;
    }
}

void Artillery(PurchaseScript& s, RomaniaState& r) {
    if (!(s.EvenRound() && s.Remaining() > 300)) return;
    int slot = s.Remaining() > 2000 && s.Draw(99) < 66 ? 55 : 49;
    if (s.Remaining() > 1000 && s.Draw(99) < 30) {
        slot = 50;
        // From 1001 to 3000 points the step stays at 50; above that the year picks 58 or 56.
        if (s.Remaining() > 3000) slot = s.Year() > 41 ? 58 : 56;
    }
    // An assault with over 1600 points always lands here, replacing the ladder above: 2000 points
    // give 51, 5000 give 57.
    if (s.Remaining() > 1600 && (s.Draw(99) < 10 || s.Assaulting()))
        slot = s.Remaining() > 4000 ? 57 : 51;
    // Between September 1944 and December 1945 neither beach slot applies and the choice above
    // stands.
    if (s.Assaulting() && s.Beach()) {
        if (s.Era(1, 30, 8, 44)) slot = 59;
        if (s.Era(1, 46, 12, 49)) slot = 60;
    }
    s.Buy(slot);
    if (s.Assaulting() && s.Remaining() > 3000) s.Buy(slot);
    if (r.artillery == 0 && s.Remaining() > 1500) s.Buy(s.Draw(99) < 33 ? 26 : 43);
    ++r.artillery;
}

void SecondInfantry(PurchaseScript& s, RomaniaState& r) {
    // Infantry has already counted this round. With the double-buy preference this block runs only
    // in the first round, taking the count from 1 to 2; otherwise it runs in the first six.
    // Returning here leaves the garrison flag Infantry set.
    if (r.infantry >= (s.DoubleBuy() ? 2 : 12)) return;
    s.Garrison(0);
    int slot = InfantryChoice(s, 25);
    if (s.Remaining() < 100) slot = LastInfantry(s);
    s.Buy(slot);
    ++r.infantry;
}

// (draw) of the armour block: an even chance in four, or always with the
// double-buy preference.
bool ArmourDraw(PurchaseScript& s) {
    return s.Draw(99) < 25 || s.DoubleBuy();
}

// One armour step: `slot` in its era when `chosen`, the stronger slot above
// `points` on the armour draw.
int Upgrade(PurchaseScript& s, int slot, int stronger, int points) {
    // The points are tested first, so the armour draw is spent only when the stronger slot is
    // affordable by that test.
    return s.Remaining() > points && ArmourDraw(s) ? stronger : slot;
}

// Works through the eras and lets each later match overwrite the slot, so the order of steps is
// their priority. In November 1943 with 2000 points and another enemy than Yugoslavia, 9 or 2 may
// give way to 135 or 136, then to 15 or 3, then to 14 or 8. A result of 0 means no armour this
// time.
int ArmourSlot(PurchaseScript& s) {
    const bool yugoslavia = s.EnemyNation() == kYugoslavia;
    int slot = 0;
    if (s.Era(1, 30, 10, 40) && (s.Draw(99) < 25 || s.DoubleBuy()))
        slot = s.Remaining() > 1000 && !s.RiverCrossing() ? 92 : 93;
    // Needs no draw of its own, so from 1937 to 1944 a slot is always found, and it replaces 92 or
    // 93 where the eras overlap.
    if (s.Era(1, 37, 12, 44)) slot = Upgrade(s, 9, 2, 600);
    if (s.Era(1, 38, 7, 44) && (s.Draw(99) < 33 || yugoslavia)) slot = Upgrade(s, 135, 136, 600);
    if (s.Era(7, 41, 12, 44) && yugoslavia && s.Draw(99) < 33 && s.Remaining() > 250 &&
        s.Remaining() < 2500 && slot != 0)
        slot = 133;
    if (!yugoslavia) {
        if (s.Era(10, 42, 12, 42) && s.Draw(99) < 25) slot = Upgrade(s, 13, 12, 1600);
        if (s.Era(11, 43, 12, 44) && s.Draw(99) < 40) slot = Upgrade(s, 15, 3, 1600);
        if (s.Era(1, 44, 10, 44) && s.Draw(99) < 40) slot = Upgrade(s, 130, 131, 1600);
    }
    if (s.Era(6, 43, 10, 44) && s.Draw(99) < 25) slot = Upgrade(s, 14, 8, 1600);
    if (s.Era(11, 44, 12, 45) && s.Draw(99) < 60) {
        slot = 15;
        if (s.Die(3) == 3) slot = 10;
        // Tested after the die, so 132 can replace 10 as well as 15.
        if (s.Remaining() > 1000 && (s.Draw(99) < 35 || s.DoubleBuy())) slot = 132;
    }
    if (s.Era(1, 46, 12, 49) && s.Draw(99) < 33) slot = Upgrade(s, 106, 16, 1600);
    // Fills in only when nothing was chosen, as in 1946 after the draw above fails. From January
    // to May 1945 a failed draw leaves 0.
    if (s.Era(6, 45, 12, 49) && slot == 0) slot = Upgrade(s, 15, 16, 1600);
    return slot;
}

void Armour(PurchaseScript& s) {
    if (!(s.Draw(300) < s.Remaining() || s.DoubleBuy())) return;
    const int slot = ArmourSlot(s);
    if (slot == 0) return;
    s.Buy(slot);
    if (s.DoubleBuy() && s.Remaining() > 500) s.Buy(slot);
    // The crossing buy happens inside this condition, so the order matters: the year and the 1000
    // points left after it decide only whether the list is bought again.
    if (s.Remaining() > 200 && s.RiverCrossingBuy() && s.Year() > 44 && s.Remaining() > 1000)
        BuyPreparedListAgain(s, 150);
}

void Attack(PurchaseScript& s, RomaniaState& r) {
    s.Garrison(0);
    if (s.Draw(400) < s.Remaining() && r.attack < 3 && s.Attacking() && s.RoundMultipleOf3() &&
        s.Remaining() > 500 && s.Draw(99) < 60) {
        // Years are two digits, so 1943 gives a draw of 73 against 30; the later the year, the
        // likelier the slots below.
        const int years = s.Year() + 30;
        int slot = s.Remaining() > 1000 ? 21 : 11;
        if (s.Era(1, 37, 12, 42) && s.Draw(years) > 30 && !s.RiverCrossing())
            slot = 23;
        else if ((s.Era(1, 37, 12, 49) && s.Draw(years) > 30) || s.Year() > 45)
            slot = s.Draw(99) < 30 ? 140 : 141;
        if (s.Era(8, 41, 12, 42) && s.Draw(99) < 20 && s.Remaining() > 1500 && !s.RiverCrossing())
            slot = 138;
        // Overrules all choices above; from 1944 the first attack buy takes 156 and the later ones
        // 223.
        if (s.Era(10, 42, 5, 45) && s.Remaining() > 2000 && !s.RiverCrossing()) {
            slot = 222;
            if (s.Era(1, 44, 5, 45)) slot = r.attack == 0 ? 156 : 223;
        }
        s.Buy(slot);
        ++r.attack;
    }
    if (s.Draw(350) < s.Remaining() && !s.Assaulting() && s.Remaining() > 400 && s.Draw(99) < 40 &&
        s.Era(6, 43, 12, 49) && r.assaultGuns < 2) {
        int slot = 14;
        if (s.Era(1, 44, 10, 44) && s.Draw(99) < 40) slot = 130;
        if (s.Era(11, 44, 12, 44)) slot = s.Draw(99) < 30 ? 15 : 133;
        if (s.Era(1, 45, 12, 45)) slot = 15;
        if (s.Era(1, 46, 12, 49)) slot = 105;
        s.Buy(slot);
        // From 1946 a draw under 50 leaves the count alone, so more than two such buys can happen.
        if (s.Year() < 46 || s.Draw(99) >= 50) ++r.assaultGuns;
    }
    // The first run needs no draw; the second and third need one under 25, and after three the
    // block is closed.
    if (s.Attacking() && !s.SmallForce() && !s.Beach() && !s.RiverCrossing() &&
        s.Remaining() > 450 && (r.assault == 0 || (r.assault < 3 && s.Draw(99) < 25))) {
        s.Buy(s.Era(1, 37, 12, 49) && s.Draw(99) < 33 ? 141 : 22);
        ++r.assault;
        if (s.Era(1, 42, 12, 44) && s.Remaining() > 1500 && s.Draw(99) < 25) s.Buy(197);
    }
    if (s.EvenRound() && s.Remaining() > 300) s.Buy(42);
    // Not tied to any count, so a force low on points still ends its round with a buy attempt.
    if (s.Remaining() < 200) s.Buy(LastInfantry(s));
}

} // namespace

void BuyForceRomania(int side) {
    ScriptProfile profile = ProfileFromAllowed(150, 250, true, 2);
    // The script keeps its own copy of the profile, so the fixed cap must be set before the script
    // is built.
    profile.fixedUnitCap = true;
    PurchaseScript script(side, profile);
    RomaniaState r;
    script.Run([&](PurchaseScript& s) { Opening(s, r); },
               [&](PurchaseScript& s) {
                   // The order sets who spends first, and each block sees only the points left by
                   // those before it.
                   Infantry(s, r);
                   AirAndAntiAircraft(s, r);
                   Support(s, r);
                   Artillery(s, r);
                   SecondInfantry(s, r);
                   Armour(s);
                   Attack(s, r);
               });
}
