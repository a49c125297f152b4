// The purchase script of Japan: infantry-heavy forces whose choices turn on
// the enemy (the western powers in 1941-42, the Americans, China, Russia).
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "purchase/rules/nationscripts.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/rules/scriptconditions.h"

namespace {

// Spends a side's purchase points on Japanese units through an opening step and a round step given
// to PurchaseScript::Run. The opening step fixes two flags, early and smallForce, which steer many
// later choices, so it has to come before the rounds. Each round then goes from mines and infantry
// through air defence, support and guns to tanks, assault units and late-war extras, with the
// points left read again along the way. Slots start from a default that later tests override, and
// the counters in JapanState make repeats rarer.
constexpr int kHongKong = 105; // map region id

struct JapanState {
    bool early = false;      // the 1941-42 flag: the first campaigns against the British
    // Later steps read this copy and not s.SmallForce(), because Opening may force it to true.
    bool smallForce = false; // the drawn flag, or any battle against the Americans to 5/45
    bool lateDone = false;   // block 17 has bought
    int antiAircraft = 0;
    // The armour counter is raised in Artillery and the tanks counter in Tanks, so a limit on one
    // says nothing about the other.
    int defence = 0, guns = 0, mortars = 0, mg = 0, armour = 0, tanks = 0, assault = 0;
};

bool AgainstBritish(const PurchaseScript& s) {
    return EnemyIsOneOf(s, {7, 18, 30});
}
bool AgainstAmericans(const PurchaseScript& s) {
    return EnemyIsOneOf(s, {12, 13});
}
bool AgainstChina(const PurchaseScript& s) {
    return EnemyIsOneOf(s, {14, 21});
}

void Opening(PurchaseScript& s, JapanState& j) {
    j.smallForce = s.SmallForce();
    // The die is rolled in 1941-42 whoever the enemy is, since the enemy is tested last. Hong Kong
    // in 1941 gives a second chance below, so with fair dice the flag is set there in 4 cases of
    // 9.
    if ((s.Year() == 41 || s.Year() == 42) && s.Die(6) == 1 && AgainstBritish(s)) j.early = true;
    if (s.Year() == 41 && s.MapRegion() == kHongKong && AgainstBritish(s) && s.Die(3) == 1)
        j.early = true;
    if (s.Defending() && s.Remaining() > 100) s.MineBuy();
    if (s.Era(1, 33, 12, 49) && s.Remaining() > 500) s.Buy(127);
    // Comes after the copy from s.SmallForce() and only ever sets the flag, so a drawn small force
    // is not undone.
    if (AgainstAmericans(s) && s.Era(1, 39, 5, 45)) j.smallForce = true;
}

// The tests are independent and read gMineBuy afresh, so a defender may buy mines more than once
// in a round. The global count stops the first at 200 and the others at 120.
void Mines(PurchaseScript& s) {
    if (!s.Defending()) return;
    if (s.Remaining() > 20 && gMineBuy < 200 && s.Draw(99) < 50) s.MineBuy();
    if (AgainstAmericans(s) && s.Remaining() > 100 && gMineBuy < 120) s.MineBuy();
    if (s.Beach() && s.Remaining() > 250 && gMineBuy < 120) s.MineBuy();
}

void Infantry(PurchaseScript& s, JapanState& j) {
    s.Garrison(1);
    if (s.Remaining() < 301) {
        s.Garrison(0);
        s.Buy(36);
        return;
    }
    // The order gives the priority: the beach and enemy choices override 5, slot 35 overrides
    // those, and the early flag overrides them all with 84.
    int slot = 5;
    if (s.Beach() && s.Attacking()) slot = 6;
    if ((s.Year() == 41 || s.Year() == 42) && EnemyIsOneOf(s, {12, 13, 15, 28}) && s.Die(3) == 1)
        slot = 6;
    if (s.Year() > 44 && s.Defending() && AgainstAmericans(s) && s.Die(3) == 1) slot = 35;
    if (j.early) slot = 84;
    s.Buy(slot);
    if ((s.UrbanMap() || s.Beach()) && s.RoundNumber() <= 7 && s.Remaining() > 500) s.Buy(slot);
    // Adds to the buy above: in round 0 on an urban map the same slot is bought three times, as
    // long as more than 500 points remain before each repeat.
    if (s.RoundNumber() == 0 && s.Remaining() > 500) s.Buy(slot);
    int mission = 0;
    if (s.Defending() && s.Remaining() > 200) mission = 106;
    // The slot stays 0 when the side neither defends with over 200 points nor assaults. The repeat
    // in round 0 checks for that.
    if (s.Assaulting()) mission = j.early ? 108 : 40;
    s.Buy(mission);
    if (mission != 0 && s.RoundNumber() == 0 && s.Remaining() > 1500) s.Buy(mission);
}

void AirAndAntiAircraft(PurchaseScript& s, JapanState& j) {
    s.Garrison(1);
    if (gAirControl[s.Side()] > 0 && s.Visibility() > 19 && s.Remaining() > 50) {
        const int slot = s.Year() < 43 ? 44 : 45;
        s.Buy(slot);
        // Weighs as three, so the block below no longer passes on a count of 0 and needs a draw
        // above 70. Slot 22, which needs a count under two, is closed as well.
        j.antiAircraft += 3;
        if (s.Year() < 43 && s.Remaining() > 1000 && gAirControl[s.Side()] > 0) s.Buy(slot);
    }
    if (s.Era(1, 33, 12, 49) && (j.antiAircraft == 0 || s.Draw(99) > 70) && s.Visibility() > 10 &&
        s.Remaining() > 100 && gSkipAntiAircraft == 0) {
        // With 1200 points in 1941, a count of 1 and draws of 75 and 60, the slot goes from 127 to
        // 23 to 22.
        int slot = 127;
        if (s.Era(1, 37, 12, 49) && s.Remaining() > 250) {
            slot = 23;
            if (j.antiAircraft < 2 && s.Remaining() > 1000 && s.Draw(99) > 50) slot = 22;
        }
        s.Buy(slot);
        ++j.antiAircraft;
    }
}

void Support(PurchaseScript& s, JapanState& j) {
    // j.tanks is raised in Tanks, later in the round, so this test sees only the tanks of earlier
    // rounds.
    if (s.Assaulting() && s.Remaining() > 2000 && s.Draw(99) > 90 && s.Era(1, 34, 12, 49) &&
        j.tanks < 3)
        s.Buy(86);
    // The added 1 lets a count of 0 pass even on a draw of 0. The gun test below has no such help.
    if ((j.defence < s.Draw(6) + 1 || s.Draw(99) > 80 || s.Beach()) && s.Remaining() > 200 &&
        s.DelayOrDefend() && s.Year() > 35) {
        int slot = 15;
        if (s.Remaining() > 750 && j.defence < 4 && s.Draw(99) > 33 && s.Year() > 42) slot = 61;
        s.Buy(slot);
        ++j.defence;
    }
    if ((j.guns < s.Draw(6) || (s.EvenRound() && s.Draw(99) > 70)) && s.Remaining() > 200) {
        int slot = 32;
        // Slot 69 needs a count below two and 117 a count above two, so at exactly two the slot
        // stays 32.
        if (s.Draw(99) > 33 && j.guns < 2) slot = 69;
        if (s.Era(6, 41, 12, 49) && j.guns > 2 && s.Draw(99) > 80) slot = 117;
        s.Buy(slot);
        ++j.guns;
    }
    if (j.mortars < s.Draw(4) && s.Era(6, 37, 12, 49)) {
        s.Buy(31);
        ++j.mortars;
    }
    if (s.Era(6, 44, 12, 49) && s.Remaining() > 100 && s.Draw(99) > 25) {
        s.Garrison(0);
        s.Buy(30);
        s.Garrison(1);
    }
    if (s.Draw(99) < 10 && j.mg < 6 && s.DelayOrDefend() && s.EvenRound()) {
        s.Buy(34);
        ++j.mg;
    }
}

// The beach landing's armour: 56, 57 or 58.
int LandingSlot(PurchaseScript& s) {
    return 56 + s.Draw(3);
}

void Artillery(PurchaseScript& s, JapanState& j) {
    // An assault may come here every round, but a defender only while j.armour is 0, which in
    // practice means once.
    if (s.Assaulting() || (s.Defending() && j.armour == 0 && s.Remaining() > 600)) {
        int slot = 47;
        if (j.armour == 0 && s.Assaulting() && s.Remaining() > 1500 && s.Draw(99) > 50 &&
            s.Year() > 36)
            slot = 48;
        if (s.Assaulting() && s.Remaining() > 2000 && j.armour < 2 && s.Draw(99) > 50) {
            slot = 51;
            if (s.Draw(99) > 60) slot = 53;
        }
        if (s.Assaulting() && s.Beach()) slot = LandingSlot(s);
        s.Buy(slot);
        ++j.armour;
    }
    // This block leaves j.armour alone, so the limit of 12 counts only buys of the block above.
    if (j.armour < 12 && s.Draw(99) > 25 && s.Remaining() > 400 &&
        (s.EvenRound() || s.Assaulting())) {
        int slot = s.Draw(99) > 60 ? 81 : 46;
        if ((s.Assaulting() || s.Defending()) && s.Remaining() > 2000 && s.Year() > 36) {
            if (s.Die(3) == 1) slot = 47;
            if (s.Die(12) == 1) slot = 54;
        } else if (((s.Remaining() > 1200 && s.Die(3) == 1) || j.early) &&
                   (s.Die(3) == 1 || (j.early && j.armour < 4))) {
            slot = 47;
        }
        if (s.Assaulting() && s.Beach()) slot = LandingSlot(s);
        s.Buy(slot);
    }
}

// Block 13's first choice: a tank slot by year, force size and the 1941-42 flag.
int TankSlot(PurchaseScript& s, const JapanState& j) {
    int slot = s.Year() < 36 ? 112 : 8;
    if (s.Remaining() < 600 && s.Die(2) == 1 && s.Year() > 35) slot = 112;
    if ((s.Year() > 35 && !j.smallForce && s.Remaining() > 1500) ||
        (s.Remaining() > 1000 && s.Year() < 43 && (s.Die(2) == 1 || j.early)))
        slot = 2;
    // The die is part of the condition, so when it fails against the British the next branch still
    // gets its chance.
    if (s.Year() >= 41 && s.Year() <= 43 && s.Remaining() > 1500 && AgainstBritish(s) &&
        s.Die(2) == 1) {
        slot = 13;
        if ((s.Remaining() > 2500 && s.Die(3) == 1 && !j.smallForce) || (j.early && j.tanks < 3))
            slot = 4;
    } else if ((s.Die(4) == 1 && s.Remaining() > 1200) || s.Year() < 36) {
        slot = 13;
        if (s.Remaining() > 3000 && !j.smallForce && (s.Die(3) == 1 || s.Year() > 35)) {
            slot = 4;
            if (s.Era(9, 42, 12, 49) && s.Die(2) == 1) slot = 123;
        }
    }
    // Tested last, so from 1943 it can replace any slot chosen above.
    if (s.Era(1, 43, 12, 49) && s.Remaining() > 750 && s.Draw(99) > 70) slot = 114;
    return slot;
}

void Tanks(PurchaseScript& s, JapanState& j) {
    if (!(s.Draw(99) > 50 && (s.Attacking() || s.DoubleBuy()) && s.EvenRound() && s.Year() > 32))
        return;
    int slot = TankSlot(s, j);
    // These limits cancel the choice by setting 0, and DoubleBuy() lifts them. The two tests that
    // follow can still put in 13 or 70, so they must stay after this one.
    if (!s.DoubleBuy() && (j.tanks > 5 || (s.DelayOrDefend() && j.tanks >= 3) ||
                           (s.EnemyNation() == 13 && s.Year() < 43 && s.Draw(99) > 10) ||
                           (AgainstAmericans(s) && s.Era(1, 43, 3, 44) && s.Draw(99) > 50)))
        slot = 0;
    if (EnemyIsOneOf(s, {11, 14, 21}) && s.Era(1, 35, 5, 45) && s.Draw(99) > 60 &&
        s.Remaining() > 500)
        slot = 13;
    if (s.Assaulting() && s.Beach() && s.Era(1, 35, 5, 45) && s.Draw(99) > 20 && j.tanks < 3)
        slot = 70;
    if (slot == 0) return;
    s.Buy(slot);
    ++j.tanks;
    s.RiverCrossingBuy();
}

void Assault(PurchaseScript& s, JapanState& j) {
    // With a die of 1 to 3, a count of 0 passes, a count of 1 or 2 passes less often and a count
    // of 3 shuts the block.
    if (s.Attacking() && !s.Beach() && s.Remaining() > 1000 && s.EvenRound() &&
        !s.RiverCrossing() && j.assault < s.Die(3)) {
        s.Garrison(0);
        int slot = 24;
        if (s.Year() < 34 && s.Draw(99) > 50) slot = 91;
        if (s.Die(3) == 1 && s.Year() > 32) slot = 112;
        if (s.Era(1, 30, 12, 41) && s.Die(4) == 1) slot = 99;
        if (EnemyIsOneOf(s, {11, 14, 21}) && s.Year() < 42 && s.Draw(99) > 70) slot = 91;
        if (AgainstChina(s) && s.Draw(99) > 50) slot = 39;
        // Placed last so that these enemies, or a small force, get 121 whatever the earlier draws
        // chose.
        if (EnemyIsOneOf(s, {12, 13, 15}) || j.smallForce) slot = 121;
        s.Buy(slot);
        ++j.assault;
    }
    if (s.Remaining() > 250) {
        s.Garrison(0);
        int slot = 41;
        if (s.DelayOrDefend() && s.Remaining() > 750 && (s.EnemyNation() == 13 || s.Draw(99) > 70))
            slot = 72;
        if (s.Attacking() && s.EvenRound() && s.Remaining() > 500) slot = 121;
        // Overrides the even-round 121 above. It also switches to Garrison(1), which must happen
        // before the shared buy below.
        if (s.EvenRound() && s.Remaining() > 500 && s.Draw(99) > 70) {
            slot = 77;
            s.Garrison(1);
        }
        s.Buy(slot);
    }
}

void Late(PurchaseScript& s, JapanState& j) {
    if (s.Era(9, 45, 12, 49) && s.Remaining() > 1000 && s.EvenRound() && s.Draw(99) > 70) {
        s.Buy(17);
        s.RiverCrossingBuy();
        s.Garrison(0);
        s.Buy(35);
        s.Garrison(1);
    }
    if (!j.lateDone && s.Remaining() > 1500 && s.RoundMultipleOf3() && !j.smallForce &&
        s.Draw(99) > 90) {
        int slot = 0;
        if (s.Era(1, 44, 12, 49) && s.Draw(99) > 50) slot = 74;
        if (s.Era(1, 45, 12, 47) && s.Draw(99) > 80) slot = 300;
        if (s.Era(6, 45, 12, 49) && s.Draw(99) > 50) slot = 146;
        // If every draw failed, lateDone stays false and a later round may try again. Only a real
        // choice closes the block.
        if (slot != 0) {
            s.Buy(slot);
            s.RiverCrossingBuy();
            j.lateDone = true;
        }
    }
}

} // namespace

// Both lambdas capture the same JapanState, which is how the flags set in Opening reach the
// rounds.
void BuyForceJapan(int side) {
    ScriptProfile profile = ProfileFromAllowed(1050, 350, true, 2);
    PurchaseScript script(side, profile);
    JapanState j;
    script.Run([&](PurchaseScript& s) { Opening(s, j); },
               [&](PurchaseScript& s) {
                   Mines(s);
                   Infantry(s, j);
                   AirAndAntiAircraft(s, j);
                   Support(s, j);
                   Artillery(s, j);
                   Tanks(s, j);
                   Assault(s, j);
                   Late(s, j);
               });
}
