// The purchase script of Vichy France: the colonial and armistice army,
// whose infantry block runs twice a round against an Asian enemy.
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "purchase/rules/nationscripts.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"

namespace {

// Each round buys mines, then infantry, support, artillery and armour, with slots chosen from the
// enemy, the date, the points left and random draws. VichyState keeps the counts that let early
// purchases through freely and make later ones depend on a draw or stop. Against an Asian enemy,
// unless double buying is preferred, the infantry pass is repeated and the armour choices shift.
// The second pass sees the points left by the first, so the two passes of a round can take
// different branches.
struct VichyState {
    int antiAircraft = 0, infantry = 0, six = 0, seven = 0, nine = 0, eleven = 0, twelve = 0;
};

bool AsianEnemy(int nation) {
    return nation == 5 || nation == 14 || nation == 21 || nation == 41;
}

bool WesternEnemy(int nation) {
    return nation == 6 || nation == 12 || nation == 13;
}

// The Asian rule: an Asian enemy and the double-buy preference off.
bool AsianRule(PurchaseScript& s) {
    return AsianEnemy(s.EnemyNation()) && !s.DoubleBuy();
}

void InfantryPass(PurchaseScript& s, VichyState& v) {
    // A poor pass buys slot 36 alone: the defence and assault slots that
    // follow belong to the richer pass.
    if (s.Remaining() < 301) {
        // Returns before the counter and the garrison setting are touched, so a poor pass does not
        // use up the allowances that depend on v.infantry.
        s.Buy(36);
        return;
    }
    // Kept from before the purchases for the assault choice at the end. A pass that starts with
    // 800 points may still take 167 there, even if its infantry has brought the points below 750.
    const int atStart = s.Remaining();
    const int enemy = s.EnemyNation();
    // The setting is turned off only when the die shows 1 and at least five richer passes have
    // been counted.
    s.Garrison(s.Die(4) == 1 && v.infantry > 4 ? 0 : 1);
    int slot = 6;
    if (s.EvenRound() && s.Remaining() > 600 && s.Draw(99) > 66) {
        slot = 7;
        if (s.Draw(99) > 50) slot = 115;
    }
    // Against these enemies a draw over 50 discards the even-round pick and chooses again: 115, or
    // 7 with a further draw over 66 and more than 600 points.
    if ((AsianEnemy(enemy) || WesternEnemy(enemy)) && s.Draw(99) > 50) {
        slot = 115;
        if (s.Draw(99) > 66 && s.Remaining() > 600) slot = 7;
    }
    if (s.EvenRound() && WesternEnemy(enemy) && s.Remaining() > 500 && s.Draw(99) > 70 &&
        s.Era(11, 42, 4, 43))
        slot = 207;
    s.Buy(slot);
    if (s.UrbanMap() && v.infantry < 8) s.Buy(slot);
    // Ends the garrison setting before the defence and assault slots, so that it covers the
    // infantry alone.
    s.Garrison(0);
    if (s.Defending()) s.Buy(64);
    if (s.Assaulting()) s.Buy(s.Draw(99) > 80 && atStart > 750 ? 167 : 72);
    ++v.infantry;
}

void Support(PurchaseScript& s, VichyState& v) {
    // Block 3.
    if (s.Remaining() > 200 && s.Era(1, 37, 6, 40) && v.infantry < 3)
        s.Buy(s.Draw(99) > 60 ? 15 : 10);
    // Block 4.
    if (gAirControl[s.Side()] > 0 && s.Visibility() >= 20) {
        s.Buy(45);
        // From 0 this gives 3, so the next block still buys without a draw in the same round; a
        // second air purchase takes the count past its limit of 4.
        v.antiAircraft += 3;
    }
    // Block 5.
    if (gSkipAntiAircraft == 0 && (v.antiAircraft < 4 || s.Draw(99) > 80)) {
        s.Buy(21);
        ++v.antiAircraft;
    }
    // Block 6.
    if ((v.six < s.Draw(12) + 1 && s.DelayOrDefend()) ||
        (s.Remaining() > 750 && s.RoundMultipleOf3() && s.Draw(99) > 50)) {
        int slot = 34;
        if (s.Remaining() > 1000 && s.DelayOrDefend() && s.Draw(99) > 50) slot = 185;
        s.Buy(slot);
        ++v.six;
    }
    // Block 7.
    if (v.seven < s.Draw(4) || (s.Remaining() > 300 && s.EvenRound() && s.Draw(99) > 66)) {
        s.Buy(s.Draw(99) > 80 ? 88 : 66);
        ++v.seven;
    }
    // Block 8.
    if ((s.DelayOrDefend() && s.Draw(99) < 20) ||
        (s.Remaining() > 140 && s.EvenRound() && s.Draw(99) > 70))
        s.Buy(35);
}

void Artillery(PurchaseScript& s, VichyState& v) {
    // Block 9: at a count of exactly 6 the block stops.
    if (v.nine < 6 || (v.nine > 6 && s.Die(3) == 1)) {
        int slot = s.Remaining() > 1250 ? 51 : 46;
        if (s.Assaulting() && s.Beach()) slot = 56 + s.Draw(5);
        s.Buy(slot);
        ++v.nine;
    }
    // Block 10.
    if (s.Assaulting()) {
        int slot = s.EvenRound() && s.Remaining() > 1200 ? 51 : 46;
        if (s.Beach()) slot = 56 + s.Draw(5);
        s.Buy(slot);
        // An assault can carry the shared count past 6. With blocks 9 and 10 both buying it goes
        // 2, 4, 6; in the fourth round only this block adds one, and at 7 block 9 opens again on a
        // die of 1.
        ++v.nine;
    }
}

void Armour(PurchaseScript& s, VichyState& v) {
    // Block 11. Under the Asian rule a failed test for 171 falls through to
    // the other two choices, as any failed test of the first choice does.
    if (AsianRule(s) && s.Remaining() > 500 && s.Draw(99) > 66) {
        s.Buy(s.Remaining() > 750 && s.Draw(99) > 66 ? 15 : 171);
        ++v.eleven;
    } else if ((s.Remaining() > 1200 && s.Draw(99) > 50) || s.DoubleBuy()) {
        const int slot = s.Draw(99) > 75 ? 94 : 4;
        s.Buy(slot);
        // The second unit needs all three: the preference, an attack, and more than 1000 points
        // after the first. On defence the preference alone still opens this branch but buys one.
        if (s.DoubleBuy() && s.Attacking() && s.Remaining() > 1000) s.Buy(slot);
        ++v.eleven;
    } else if (s.Draw(300) < s.Remaining() || v.eleven == 0) {
        // With v.eleven at 0 this branch is taken whenever the other two fail, so the first call
        // of Armour always buys something and the count is at least 1 when block 14 reads it.
        s.Buy(s.Draw(99) > 80 ? 20 : 15);
        ++v.eleven;
    }
    // Block 12.
    if (s.Attacking() && !s.Beach() && !s.RiverCrossing() && v.twelve < 5 && s.EvenRound() &&
        s.Remaining() > 750) {
        s.Garrison(0);
        int slot = 67;
        if (s.Draw(99) > 50) slot = 175;
        // Tested last, so it can replace both 67 and 175, but not under the Asian rule.
        if (!AsianRule(s) && s.Remaining() > 1000 && s.Draw(99) > 50) slot = 20;
        s.Buy(slot);
        ++v.twelve;
    }
    // Block 13.
    if (s.Attacking() && !s.Beach() && !s.RiverCrossing() && s.Draw(99) > 66 && s.EvenRound() &&
        s.Remaining() > 750) {
        s.Garrison(0);
        s.Buy(28);
    }
    // Block 14.
    if (v.eleven > 0) s.RiverCrossingBuy(65);
    // Block 15.
    if (s.Remaining() < 150) s.Buy(124);
}

} // namespace

void BuyForceVichyFrance(int side) {
    ScriptProfile profile;
    profile.smallForceBase = 150;
    profile.smallForceRange = 150;
    PurchaseScript script(side, profile);
    VichyState v;
    script.Run(
        [&](PurchaseScript& s) {
            // The casts come before the subtraction, so the result can go negative when more has
            // been spent than allowed.
            s.SetRemaining(static_cast<int>(gAllowed) - static_cast<int>(gSpent));
            if (s.Defending() && s.Remaining() > 100) s.MineBuy();
            if (s.Remaining() > 600 && !s.Beach()) {
                int slot = 89;
                if (s.Era(1, 30, 4, 43) && s.Draw(99) > 50) {
                    slot = 46;
                    if (s.Draw(99) > 60 && s.Remaining() > 2000) slot = 51;
                }
                s.Buy(slot);
            }
        },
        [&](PurchaseScript& s) {
            if (s.Defending() && s.Remaining() > 20 && gMineBuy < 200 && s.Draw(99) < 50)
                s.MineBuy();
            InfantryPass(s, v);
            // The second pass tests the points again: if the first leaves 300 or fewer, this one
            // buys slot 36 alone. Two full passes raise v.infantry by two, so its limits are
            // reached in half the rounds.
            if (AsianRule(s)) InfantryPass(s, v);
            Support(s, v);
            Artillery(s, v);
            Armour(s, v);
        });
}
