/*
 * Picks a round by rolling where a strike would land on the target, scoring each stocked type
 * against the armour there, then letting a few random rules overturn the top score. ChooseAmmoType
 * does the roll, the stock check and the final choice; ScoreTypes only fills in the scores. A type
 * without rounds carries -1 from the penetration table into the scores, which keeps it out of
 * every later comparison. Soft targets and indices past the unit table are answered before any
 * scoring.
 */
#include "combat/rules/ammochoice.h"

#include "combat/rules/combatmath.h"
#include "combat/rules/hitlocation.h"
#include "combat/rules/penetration.h"
#include "combat/rules/shots.h"
#include "combat/rules/targetrules.h"
#include "data/rules/unitrules.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

const uint8_t gStrikeArmourLocation[15] = {0, 1, 3, 2, 8, 4, 5, 7, 6, 8, 8, 8, 8, 8, 8};
const uint8_t gStrikeSlopeFace[15] = {0, 1, 2, 1, 6, 3, 4, 5, 4, 6, 6, 6, 6, 6, 6};

namespace {

constexpr int kShapedChargeMarker = 222;

// Scores of each type against the target: penetration per point of armour
// (x 100) on an armoured vehicle, fixed preferences on anything else.
void ScoreTypes(int target, const WeaponRecord& w, const int (&pen)[4], int location,
                int strikeLocation, int slopeFace, int (&score)[4]) {
    const UnitRecord& t = gUnit[target];
    for (int& s : score)
        s = -1;
    if (t.armour[0][kAmmoHe] != 0 && t.vehicle && !t.airborne) {
        for (int i = 0; i < 4; ++i) {
            if (pen[i] < 0) continue;
            // A round whose table entry holds the marker is measured against the HEAT armour
            // column, whatever its own type.
            const int k = w.pen[i] == kShapedChargeMarker ? kAmmoHeat : i;
            const int armour = location < 0 ? SlopedArmourThickness(t.armour[strikeLocation][k],
                                                                    t.slope[slopeFace])
                                            : t.armour[location][k];
            // Penetration 120 against armour 79 scores 120 x 100 / 80 = 150. The added 1 also
            // avoids a division by zero on bare plate.
            score[i] = pen[i] * 100 / (armour + 1);
        }
        return;
    }
    // AP and SABOT stay at -1 here, so they are fired only as the first stocked type when neither
    // HE nor HEAT is left.
    if (pen[kAmmoHe] >= 0) score[kAmmoHe] = 200;
    if (pen[kAmmoHeat] >= 0) score[kAmmoHeat] = 100;
}

} // namespace

int ChooseAmmoType(int firer, int slot, int target, uint8_t* penetrates, int location) {
    if (penetrates) *penetrates = 0;
    if (!IsUnitSlot(firer) || slot < 0 || slot >= kWeaponSlots || target < 0) return kAmmoNone;
    if (target >= gUnitCount || target >= kMaxUnits)
        return RoundsLeft(firer, slot, kAmmoHe) > 0 ? kAmmoHe : kAmmoNone;
    int part = 0;
    const int quadrant = RollHitLocation(target, firer, &part, false);
    // Part 1 with quadrant 2 gives strike 7: armour location 7 and slope face 5.
    const int strike = part * 5 + quadrant;
    const int strikeLocation = strike >= 0 && strike < 15 ? gStrikeArmourLocation[strike] : 8;
    const int slopeFace = strike >= 0 && strike < 15 ? gStrikeSlopeFace[strike] : 6;
    const int weapon = gUnit[firer].weapon[slot];
    if (!IsWeaponIndex(weapon)) return kAmmoNone;
    if (IsSoftTarget(target) && RoundsLeft(firer, slot, kAmmoHe) > 0) return kAmmoHe;

    const int d = UnitDistance(firer, target);
    int pen[4];
    int best = kAmmoNone;
    for (int i = 0; i < 4; ++i) {
        pen[i] = -1;
        if (RoundsLeft(firer, slot, i) <= 0) continue;
        if (best == kAmmoNone) best = i;
        pen[i] = PenetrationAtRange(weapon, d, i);
    }
    int score[4];
    // A unit has nine armour locations: any other asked for is scored as a
    // rolled strike, as -1 asks, rather than read past the armour table.
    if (location > 8) location = -1;
    ScoreTypes(target, gWeaponCache[weapon], pen, location, strikeLocation, slopeFace, score);
    // Starting at -1 with a strict comparison leaves the first stocked type in place when nothing
    // scores, and the lower type wins a tie.
    int bestScore = -1;
    for (int i = 0; i < 4; ++i)
        if (score[i] > bestScore) {
            bestScore = score[i];
            best = i;
        }

    const int t = Random(5) + 135;
    // Keep scarce SABOT rounds for armour that needs them.
    bool toHeat = false;
    if (best == kAmmoSabot && score[kAmmoAp] >= 200) best = kAmmoAp;
    // If AP has just replaced SABOT this test fails. When HEAT wins here, toHeat stops the next
    // block from turning it back to AP.
    if (best == kAmmoSabot && score[kAmmoHeat] >= 300) {
        best = kAmmoHeat;
        toHeat = true;
    }
    if (!toHeat) {
        const int a = gUnit[target].armour[0][kAmmoAp];
        if (best == kAmmoHeat && (score[kAmmoAp] >= t || score[kAmmoSabot] >= t)) {
            if (Random(3) + 6 < a) best = score[kAmmoAp] < score[kAmmoSabot] ? kAmmoSabot : kAmmoAp;
        } else if (a != 0 && a < Random(6) + 6 && score[kAmmoHeat] >= Random(15) + 100) {
            // Shaped charges against thin armour, except in the early years
            // when AP still does the work.
            bool keepAp = false;
            if (best == kAmmoAp) {
                const int up = Random(3);
                const int down = Random(3);
                keepAp = gScenario.year < 73 + up - down && a < Random(3) + 5;
            }
            if (!keepAp) best = kAmmoHeat;
        }
    }
    // The best < 4 test keeps kAmmoNone, which is 9, from indexing past the scores.
    if (penetrates && best < 4 && score[best] >= 100) *penetrates = 1;
    return best;
}
