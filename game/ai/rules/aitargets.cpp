#include "ai/rules/aitargets.h"

#include "ai/rules/enemyqueries.h"
#include "combat/rules/ammochoice.h"
#include "combat/rules/hitchance.h"
#include "combat/rules/targetrules.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/rules/unitrules.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "data/visibility.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

#include <algorithm>

namespace {

TargetFireRules gTargetFireRules;

constexpr int kWeaponClassGuidedMissile = 13;
constexpr int kClassCavalry = 3;
constexpr int kClassCrew = 54;
constexpr int kClassAmmoCarrier = 56;

bool IsInfantryAntiTankClass(int c) {
    return ClassIn(c, {2, 142, 146, 165, 217});
}

bool IsAntiTankGunClass(int c) {
    return ClassIn(c, {6, 157, 158, 238});
}

int HitChance(int firer, int slot, int target, int range) {
    const int weapon = gUnit[firer].weapon[slot];
    if (gTargetFireRules.hitChance)
        return gTargetFireRules.hitChance(firer, weapon, target, range, slot);
    return ComputeHitChance(firer, weapon, target, range, slot);
}

// True when the rounds the slot would fire can defeat the target.
bool CanDefeat(int firer, int slot, int target) {
    uint8_t penetrates = 0;
    if (gTargetFireRules.chooseAmmoType)
        gTargetFireRules.chooseAmmoType(firer, slot, target, &penetrates, -1);
    else
        ChooseAmmoType(firer, slot, target, &penetrates, -1);
    return penetrates != 0;
}

// A slot with a weapon that is switched on and not knocked out.
bool IsUsableSlot(const UnitRecord& u, int slot) {
    return u.weapon[slot] >= 0 && u.fireEnabled[slot] != 0 && u.knockedOut[slot] == 0;
}

bool IsUnarmed(const UnitRecord& u) {
    for (int slot = 0; slot < kWeaponSlots; ++slot)
        if (u.weapon[slot] >= 0) return false;
    return true;
}

bool IsEmpty(const UnitRecord& u) {
    return u.passenger == -1;
}

int CategoryOf(const UnitRecord& u) {
    return ClassCategoryOf(u.unitClass);
}

int WeaponRange(int weapon) {
    const WeaponRecord* w = WeaponAt(weapon);
    return w ? w->range : 0;
}

// The pair being judged, with what every scoring rule reads.
struct Match {
    int firer, target, round, d;
    bool missile;
    const UnitRecord& f;
    const UnitRecord& t;
    int fcat, tcat;
};

// Whether the firer may consider the enemy at all: seen, an enemy on the map
// able to act, and neither of them fighting from off the map or waiting to
// arrive.
bool IsCandidate(int firer, int target) {
    const UnitRecord& f = gUnit[firer];
    const UnitRecord& t = gUnit[target];
    if (!gLosList[firer][target] || !t.inUse || t.side == f.side || t.status >= kStatusAbandoned)
        return false;
    if (t.offMapClass || t.reinforceTurn || f.offMapClass || f.reinforceTurn) return false;
    return !IsOffMap(gLoc[target].x, gLoc[target].y) && !IsOffMap(gLoc[firer].x, gLoc[firer].y);
}

// Enemies the firer passes over this round: far empty soft transports in
// the first rounds, far targets a tank or carrier does not care for in the
// opening rounds, and crews more than two hexes away.
bool IsPassedOver(const Match& m) {
    if (m.round < 8 && m.tcat == kCatSoft && IsEmpty(m.t) && IsUnarmed(m.t) && m.d > 2) return true;
    if (m.round < 3 && m.fcat == kCatArmour && !m.missile && m.tcat != kCatArmour &&
        m.tcat != kCatCarrier && m.tcat != kCatGun && m.d > 5)
        return true;
    if (m.round < 3 && m.fcat == kCatCarrier && !m.missile && m.tcat != kCatCarrier &&
        m.tcat != kCatGun && m.tcat != kCatSupport && m.d > 5)
        return true;
    return m.t.unitClass == kClassCrew && m.d > 2;
}

// An aircraft or helicopter in flight: the best hit chance of a usable slot
// that may engage it.
int AirborneScore(const Match& m) {
    int score = -1;
    for (int slot = 0; slot < kWeaponSlots; ++slot) {
        if (!IsUsableSlot(m.f, slot) || !CanEngageAirborne(m.firer, m.target, slot)) continue;
        const int hc = HitChance(m.firer, slot, m.target, m.d);
        if (hc >= 1) score = std::max(score, hc);
    }
    return score;
}

// One slot's worth against a vehicle, before the bonuses.
int MotorisedSlotBase(const Match& m, int slot, bool* canHurt) {
    *canHurt = false;
    if (!IsUsableSlot(m.f, slot)) return 0;
    const int hc = HitChance(m.firer, slot, m.target, m.d);
    if (hc < 10) return 1;
    if (IsSoftTarget(m.target)) {
        *canHurt = true;
        return IsAnyMachineGunClass(m.f.unitClass) && hc > 15 ? 30 : hc;
    }
    *canHurt = CanDefeat(m.firer, slot, m.target);
    return *canHurt ? hc : -1;
}

// A soft transport is worth at most 35 to a tank, gun or carrier.
int SoftTransportScore(int s) {
    return std::min(s - 5, 35);
}

int MotorisedScore(const Match& m) {
    int score = 0;
    for (int slot = 0; slot < kWeaponSlots; ++slot) {
        bool hurt = false;
        int s = MotorisedSlotBase(m, slot, &hurt);
        if (!IsEmpty(m.t) && s > 0 && (hurt || m.t.protectedCarrier == 0)) s += 15;
        if (s > 30 && IsEmpty(m.t) && IsUnarmed(m.t) && hurt && m.d > 4 && m.round < 4)
            s = m.fcat == kCatArmour ? Random(9) + 24 : Random(9) + 28;
        if ((m.fcat == kCatArmour || m.fcat == kCatGun) && hurt && s > 5) {
            if (m.tcat == kCatArmour && m.d < 30)
                s += 50;
            else if (m.tcat == kCatCarrier && m.d < 20)
                s += 20;
            else if (m.tcat == kCatSoft)
                s = SoftTransportScore(s);
        }
        if (m.fcat == kCatCarrier && hurt && s > 5) {
            if (m.tcat == kCatCarrier && m.d < 20)
                s += 30;
            else if (m.tcat == kCatSoft)
                s = SoftTransportScore(s);
        }
        if ((IsInfantryAntiTankClass(m.f.unitClass) || m.f.unitClass == kClassCavalry) && s > 5 &&
            hurt) {
            if (m.tcat == kCatArmour)
                s += 50;
            else if (m.tcat == kCatCarrier)
                s += 30;
            else if (m.tcat == kCatSoft)
                s -= 5;
        }
        if (m.missile && hurt) s += 100;
        if (m.t.unitClass == kClassAmmoCarrier && hurt) s += 50;
        if (m.t.status >= kStatusRetreating && m.tcat != kCatArmour && s > 40 && m.round < 3)
            s = 40;
        score = std::max(score, s);
    }
    return score;
}

// The best hit chance of a usable slot against the target.
int BestHitChance(const Match& m) {
    int best = -1;
    for (int slot = 0; slot < kWeaponSlots; ++slot)
        if (IsUsableSlot(m.f, slot)) best = std::max(best, HitChance(m.firer, slot, m.target, m.d));
    return best;
}

// A gun served by a crew.
int CrewedScore(const Match& m) {
    const bool antiTankGun = IsAntiTankGunClass(m.t.unitClass);
    if (!m.f.vehicle) return (10 - m.d) * 11 + (antiTankGun && m.d < 11 ? 15 : 0);
    if (m.t.status >= kStatusRouted) {
        // A routed anti-tank gun close by is still worth silencing when the
        // firer can hit it.
        return antiTankGun && m.d < 11 && BestHitChance(m) >= 10 ? 15 : -1;
    }
    int score = -1;
    for (int slot = 0; slot < kWeaponSlots; ++slot) {
        if (!IsUsableSlot(m.f, slot)) continue;
        const int h = HitChance(m.firer, slot, m.target, m.d) / 2;
        const bool he = m.f.ammo[slot][kAmmoHe] > 0;
        if (h > score && he) {
            score = h;
            if (m.missile && h > 5) score += 25;
            if (IsAnyMachineGunClass(m.f.unitClass) && h > 15) score += 15;
        }
        if (h > 5 && he && m.d < 21 && antiTankGun) score += 25;
    }
    return score;
}

// Foot troops and the like.
int FootScore(const Match& m) {
    const bool infantryAntiTank = IsInfantryAntiTankClass(m.t.unitClass);
    if (m.f.vehicle) {
        if (m.t.status >= kStatusRouted) return infantryAntiTank && m.d < 3 ? 9 : -1;
        int score = 8 - m.d;
        if (m.missile) score += 25;
        if (infantryAntiTank && m.d < 7) score += m.d <= 3 ? 40 : 15;
        return score;
    }
    const bool infantryDuel =
        m.fcat == kCatInfantry && (m.tcat == kCatInfantry || m.tcat == kCatSupport);
    const bool strongPoint =
        IsAnyMachineGunClass(m.t.unitClass) || IsFortificationClass(m.t.unitClass);
    int score = -1;
    for (int slot = 0; slot < kWeaponSlots; ++slot) {
        if (!IsUsableSlot(m.f, slot)) continue;
        const int hc = HitChance(m.firer, slot, m.target, m.d);
        const int r = WeaponRange(m.f.weapon[slot]);
        if (hc <= score || m.f.ammo[slot][kAmmoHe] == 0) continue;
        score = hc;
        if (infantryDuel && m.d < 9 && m.d < r && hc >= 2) {
            score += 3;
            if (strongPoint && m.d < 11 && hc > 5) score += 10;
        }
        if (infantryDuel && m.d < 6 && m.d < r && hc >= 10 && Random(99) > 60 &&
            m.t.status < kStatusRetreating)
            score += 25;
        if (m.missile && hc > 5 && m.d < r && m.d < 30) score += 25;
        if (IsAnyMachineGunClass(m.f.unitClass) && hc >= 10 && m.d < r && m.d < 30) score += 25;
    }
    return score;
}

int TargetScore(const Match& m) {
    if (m.t.airborne) return AirborneScore(m);
    if (m.t.motorised) return MotorisedScore(m);
    if (m.t.vehicle) return CrewedScore(m);
    return FootScore(m);
}

// Units quick enough to run for an objective rather than march.
bool IsFastClass(int c) {
    return ClassIn(c, {11,  12,  14,  15,  18,  32,  35,  45,  49,  58,  80,
                       81,  82,  88,  94,  101, 108, 131, 143, 147, 150, 164,
                       168, 172, 175, 178, 179, 187, 188, 189, 190, 230, 240}) ||
           ClassCategoryOf(c) == kCatCarrier;
}

bool IsReconnaissanceClass(int c) {
    return ClassIn(c, {11, 12, 32, 36, 37, 49, 108, 131, 150, 172, 175, 179, 187, 188});
}

void EndMarch(UnitRecord& u) {
    u.destX = 0;
    u.destY = 0;
    u.destUntilTurn = 0;
}

} // namespace

void SetTargetFireRules(const TargetFireRules& rules) {
    gTargetFireRules = rules;
}

bool HasAntiTankMissile(int unit) {
    if (!IsUnitSlot(unit)) return false;
    for (int slot = 0; slot < kWeaponSlots; ++slot) {
        const WeaponRecord* w = WeaponAt(gUnit[unit].weapon[slot]);
        if (w && w->weaponClass == kWeaponClassGuidedMissile) return true;
    }
    return false;
}

int AiSelectTargets(int firer, int round) {
    if (!IsUnitSlot(firer)) return -1;
    UnitRecord& f = gUnit[firer];
    int best = -1, chosen = -1;
    const int count = std::min<int>(gUnitCount, kMaxUnits);
    const uint8_t* sight = gLosList[firer];
    for (int target = 0; target < count; ++target) {
        // A firer sees few of the slots: eight entries of its row of the
        // visibility matrix that are all 0 are passed at once.
        if (target % kVisibilityWord == 0 && target + kVisibilityWord <= count &&
            NoEntrySet(sight + target)) {
            target += kVisibilityWord - 1;
            continue;
        }
        if (!IsCandidate(firer, target)) continue;
        const UnitRecord& t = gUnit[target];
        const Match m{firer,
                      target,
                      round,
                      UnitDistance(firer, target),
                      HasAntiTankMissile(target),
                      f,
                      t,
                      CategoryOf(f),
                      CategoryOf(t)};
        if (IsPassedOver(m)) continue;
        const int score = TargetScore(m);
        if (score > best) {
            best = score;
            chosen = target;
        }
    }
    f.target = int16_t(chosen);
    return best;
}

int AiPickObjective(int unit) {
    if (!IsUnitSlot(unit)) return kNoObjective;
    UnitRecord& u = gUnit[unit];
    const int side = u.side & 1;
    const int ux = gLoc[unit].x, uy = gLoc[unit].y;

    // The nearest objective the enemy holds that is worth having.
    int result = kNoObjective, distance = kNoObjective;
    for (int o = 0; o < kObjectiveCount; ++o) {
        if (gScenario.objectiveOwner[o] == u.side || gScenario.objectiveValue[o] < 20) continue;
        const int d = HexDistance(ux, uy, gScenario.objectiveX[o], gScenario.objectiveY[o]);
        if (d < distance) {
            distance = d;
            result = o;
        }
    }
    const bool generated = gScenario.preparedScenario == 0;

    // A march set at the start of the battle ends once the unit is close to
    // its objective or the enemy, or has passed the march hex.
    if (generated && u.destX != 0 && u.destY != 0 && u.destUntilTurn == 0) {
        const int r = Random(12) + 6;
        const int e = NearestEnemy(unit, nullptr);
        const bool past = gScenario.mapEdge[side] == 0 ? u.destX <= ux || ux >= gMaxX - 10
                                                       : ux <= u.destX || ux <= 10;
        if ((IsFastClass(u.unitClass) &&
             (distance < r || gScenario.turn > gScenario.gameLength / 4)) ||
            distance <= 6 || e < 11 || past) {
            EndMarch(u);
            return result;
        }
        if (result == kNoObjective) result = Random(kObjectiveCount);
    }

    // An attacker holds back in the opening turns while its objective is far.
    const int mission = gScenario.mission[side];
    if (generated && (mission == kMissionAssault || mission == kMissionAdvance)) {
        if (u.airborne && gScenario.turn < Random(2) + 1) return kNoObjective;
        if (gScenario.turn < Random(4) + 6) {
            // Only reconnaissance asks how near the enemy it sees stands;
            // for the others the nearest seen enemy is cleared as the
            // question would have cleared it.
            int reach = 12;
            if (IsReconnaissanceClass(u.unitClass)) {
                if (NearestEnemy(unit, nullptr) > 10) reach = 21;
            } else {
                gNearestSeenEnemy = -1;
            }
            if (distance > reach) return kNoObjective;
        }
    }
    return result;
}
