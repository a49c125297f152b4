#include "combat/rules/fireorder.h"

#include "ai/rules/enemyqueries.h"
#include "combat/rules/callforfire.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/firecommand.h"
#include "combat/rules/firetarget.h"
#include "combat/rules/hitchance.h"
#include "combat/rules/shots.h"
#include "combat/rules/spotting.h"
#include "data/hexorders.h"
#include "data/maprecords.h"
#include "data/rules/unitrules.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "data/visibility.h"
#include "orders/rules/movementradius.h"
#include "platform/backend.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kFortificationClass = 0, kDemolitionClass = 228;
constexpr int kNoPickDistance = 99;
constexpr uint8_t kCancelledDelay = 6;

void Log(const std::string& line) {
    if (zr::HasBackend()) zr::Backend().LogLine(line);
}

uint8_t Category(int unit) {
    return ClassCategoryOf(gUnit[unit].unitClass);
}

// A fortification turns only when its picture has a turret (a second
// sprite; -1 is none).
bool CanTurn(int unit) {
    return gUnit[unit].unitClass != kFortificationClass || gLoc[unit].sprite[1] != -1;
}

bool HullTurns(int unit) {
    return gUnit[unit].speed > 0 || Category(unit) == kCatGun;
}

// Gun, infantry and team-weapon classes draw a stronger answer.
bool IsFootOrGunKind(int unit) {
    const uint8_t c = Category(unit);
    return c == kCatGun || c == kCatInfantry || c == kCatSupport;
}

// The target unit and the firer as they stood before the order, to report
// what the order did to them.
class Outcome {
  public:
    Outcome(int firer, int target)
        : firer_(firer), target_(target >= 0 && target < 1000 && IsUnitSlot(target) ? target : -1),
          hidden_(gLoc[firer].hidden != 0) {
        if (target_ < 0) return;
        men_ = gUnit[target_].men;
        damage_ = gUnit[target_].damage;
        lost_ = IsUnitLost(target_);
    }

    FireReport Report(bool fired) const {
        FireReport r;
        r.fired = fired;
        r.firerLost = IsUnitLost(firer_);
        r.firerRevealed = hidden_ && IsUnitSlot(firer_) && gLoc[firer_].hidden == 0;
        if (target_ < 0) return r;
        r.menLost = men_ - gUnit[target_].men;
        r.damageDone = gUnit[target_].damage - damage_;
        r.targetDestroyed = !lost_ && IsUnitLost(target_);
        return r;
    }

  private:
    int firer_, target_;
    bool hidden_;
    int men_ = 0, damage_ = 0;
    bool lost_ = false;
};

FireReport Refused(FireRefusal why) {
    FireReport r;
    r.refused = why;
    return r;
}

// The enemy units that now see the firer may fire back.
void ReactionPass(int firer) {
    Log("orders reaction " + std::to_string(firer));
    UpdateSpotting(firer, kSpotFired, 0);
}

// The firer's weapons at its target with the reaction pass; true when a
// shot was fired.
bool FireAndReact(int firer) {
    const UnitRecord& u = gUnit[firer];
    Log("orders fire " + std::to_string(firer) + " at " + std::to_string(u.target) + " shots " +
        std::to_string(u.shotsThisTurn) + " range " + std::to_string(u.maxFireRange));
    FireUnitWeapons(firer, -1);
    const bool fired = gFiredThisOrder != 0;
    if (fired) ReactionPass(firer);
    return fired;
}

// The firer's order is over: it is ready for the next one, unless the
// reaction took it away.
void EndFireOrder(int unit) {
    if (IsUnitLost(unit)) return;
    gUnit[unit].missionDelay = kMissionDelayIdle;
    ShowMovementRadius(unit);
}

// A firer that was hidden may be seen after area fire: likelier the
// nearer its nearest enemy that is not hidden itself; a hidden enemy
// close by gives nothing away, and with no visible enemy within 30 hexes
// nothing is drawn.
void MayRevealFirer(int unit) {
    if (!gLoc[unit].hidden) return;
    int enemy = -1;
    const int d = NearestEnemy(unit, &enemy);
    if (d < 16) {
        if (Random(99) > 90) gLoc[unit].hidden = 0;
    } else if (d <= 30) {
        if (Random(99) > 95) gLoc[unit].hidden = 0;
    }
}

// The unit turned to the enemy as far as it can: a gun, a vehicle that
// moves and a fixed defence turn their hull too; everything but infantry
// turns its weapons' picture; every unit's weapons bear on the enemy.
void TurnToEnemy(int unit, int enemy) {
    if (!CanTurn(unit)) return;
    UnitRecord& u = gUnit[unit];
    const ObjectLocation& a = gLoc[unit];
    const ObjectLocation& e = gLoc[enemy];
    const int d = DirectionToHex(a.x, a.y, e.x, e.y);
    if (u.speed > 0 || Category(unit) == kCatGun || IsFortificationClass(u.unitClass))
        gLoc[unit].dir[0] = int16_t(d);
    if (Category(unit) != kCatInfantry) gLoc[unit].dir[1] = int16_t(d);
    const int b =
        a.x == e.x && a.y == e.y ? u.turretFacing : BearingBetweenHexes(a.x, a.y, e.x, e.y);
    if (HullTurns(unit)) u.hullFacing = int16_t(b);
    u.turretFacing = int16_t(b);
}

} // namespace

int JitteredAnswerColumn(int x) {
    const int plus = Random(3);
    const int minus = Random(3);
    return std::clamp(x + plus - minus, 1, std::max(1, gMaxX - 2));
}

FireReport FireOrder(int unit, int enemy) {
    const Outcome outcome(unit, enemy);
    UnitRecord& u = gUnit[unit];
    TurnToEnemy(unit, enemy);
    UpdateSpotting(unit, kSpotLookOut, 1);
    const int range = UnitDistance(unit, enemy);
    int shots = 0;
    bool chance = false;
    for (int slot = 0; slot < kWeaponSlots; ++slot)
        if (ComputeHitChance(unit, u.weapon[slot], enemy, range, slot) > 0) {
            chance = true;
            shots = std::max(shots, ShotsAvailable(unit, slot, false));
        }
    const bool wasTarget = u.target == enemy;
    const bool sniper =
        IsSniperClass(gUnit[unit].unitClass) && gUnit[enemy].unitClass == kDemolitionClass;
    if (sniper) u.target = int16_t(enemy);
    const bool seen = gLosList[unit][enemy] != 0;
    bool tried = true, fired = false;
    if (wasTarget && shots > 0 && seen) {
        fired = FireAndReact(unit);
    } else if (shots > 0 && (seen || sniper)) {
        u.target = int16_t(enemy);
        u.shotsThisTurn = 0;
        if (u.maxFireRange < range) u.maxFireRange = uint8_t(std::min(range + 1, 255));
        fired = FireAndReact(unit);
    } else {
        tried = false;
    }
    if (!IsUnitLost(unit)) ShowMovementRadius(unit);
    FireReport r = outcome.Report(fired);
    r.shots = shots;
    if (!tried)
        r.refused = !chance      ? FireRefusal::kNoChance
                    : shots <= 0 ? FireRefusal::kNoShots
                                 : FireRefusal::kNotSeen;
    return r;
}

FireReport FireAtTargetWord(int unit, int side) {
    UnitRecord& u = gUnit[unit];
    if (u.status > kStatusPinned) return Refused(FireRefusal::kCannotFire);
    const Outcome outcome(unit, u.target);
    // What the answer needs is taken before the fire: the reaction may
    // destroy the firer.
    const int x = gLoc[unit].x, y = gLoc[unit].y;
    const int chance = u.target >= kOrderBombard ? 15 : 10;
    u.missionDelay = 0;
    gAreaFireActive = u.target == kOrderAreaFire ? 1 : 0;
    const bool fired = FireAndReact(unit);
    gAreaFireActive = 0;
    EndFireOrder(unit);
    if (fired) AiCallArtillery(JitteredAnswerColumn(x), y, chance, side);
    return outcome.Report(fired);
}

FireReport AreaFire(int unit, int plannedDistance, int side) {
    UnitRecord& u = gUnit[unit];
    if (plannedDistance <= 0 || plannedDistance >= kNoPickDistance) {
        u.target = -1;
        u.missionDelay = kCancelledDelay;
        u.missionX = uint8_t(gMaxX + 1);
        u.missionY = uint8_t(gMaxY + 1);
        return Refused(FireRefusal::kCancelled);
    }
    const Outcome outcome(unit, -1);
    const int x = gLoc[unit].x, y = gLoc[unit].y;
    const int chance = IsFootOrGunKind(unit) ? 15 : 10;
    u.target = kOrderAreaFire;
    u.missionDelay = 0;
    gAreaFireActive = gPlannerAreaFire = 1;
    Log("orders fire " + std::to_string(unit) + " at " + std::to_string(kOrderAreaFire));
    FireUnitWeapons(unit, -1);
    gAreaFireActive = gPlannerAreaFire = 0;
    const bool fired = gFiredThisOrder != 0;
    if (fired) ReactionPass(unit);
    EndFireOrder(unit);
    if (fired) {
        AiCallArtillery(JitteredAnswerColumn(x), y, chance, side);
        if (!IsUnitLost(unit)) MayRevealFirer(unit);
    }
    return outcome.Report(fired);
}

FireReport DirectFireSmoke(int unit, int plannedDistance, int side) {
    if (plannedDistance >= kNoPickDistance) return Refused(FireRefusal::kCancelled);
    const Outcome outcome(unit, -1);
    const int x = gLoc[unit].x, y = gLoc[unit].y;
    const int chance = IsFootOrGunKind(unit) ? 33 : 10;
    gUnit[unit].target = kOrderDirectSmoke;
    gUnit[unit].missionDelay = 0;
    const bool fired = FireAndReact(unit);
    EndFireOrder(unit);
    if (fired) AiCallArtillery(x, y, chance, side);
    return outcome.Report(fired);
}

FireReport FireSelectedSlot(int unit, int slot) {
    const int target = gUnit[unit].target;
    if (slot < 1 || slot > kWeaponSlots) return Refused(FireRefusal::kCancelled);
    const Outcome outcome(unit, target);
    gUnit[unit].missionDelay = 0;
    gSelectedWeaponSlot = uint8_t(slot);
    Log("orders fire " + std::to_string(unit) + " at " + std::to_string(target));
    FireUnitWeapons(unit, -1);
    gSelectedWeaponSlot = 0;
    const bool fired = gFiredThisOrder != 0;
    if (fired) ReactionPass(unit);
    EndFireOrder(unit);
    return outcome.Report(fired);
}

FireReport SelectTargetAndFire(int unit, int enemy) {
    if (ShotsAvailable(unit, 0, false) <= 0 || gUnit[unit].status > kStatusPinned)
        return Refused(FireRefusal::kCannotFire);
    const Outcome outcome(unit, enemy);
    SelectTarget(unit, enemy);
    gFiredThisOrder = 0;
    FireUnitWeapons(unit, -1);
    const bool fired = gFiredThisOrder != 0;
    if (fired) UpdateSpotting(unit, kSpotFired, 0);
    return outcome.Report(fired);
}
