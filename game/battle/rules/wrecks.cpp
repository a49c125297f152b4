#include "battle/rules/wrecks.h"

#include "combat/rules/destruction.h"
#include "combat/rules/hiteffects.h"
#include "data/maprecords.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"

#include <vector>

namespace {

constexpr int kRubbleSprite = 1448; // and 1449
constexpr int kSmokeSprite = 1483;
constexpr int kEffectFacing = 5;
constexpr int kEffectSide = 2;
constexpr int kBurningSpread = 3;
// Water below this height is deep.
constexpr int kDeepBelow = -1;
constexpr uint32_t kWaterCrossing = kHexWoodenBridge | kHexStoneBridge | kHexStream | kHexSwamp;

bool IsDestroyed(const UnitRecord& u) {
    return u.status == kStatusDestroyed || u.status == kStatusBurning;
}

// The unit's effect object shows the two sprites on the unit's hex, seen by
// both sides.
void ShowEffect(int unit, int spriteA, int spriteB) {
    ObjectLocation& fx = gLoc[kEffectObjectBase + unit];
    fx.sprite[0] = int16_t(spriteA);
    fx.sprite[1] = int16_t(spriteB);
    fx.dir[0] = kEffectFacing;
    fx.dir[1] = kEffectFacing;
    fx.hidden = 0;
    PlaceObject(kEffectObjectBase + unit, gLoc[unit].x, gLoc[unit].y);
    fx.side = kEffectSide;
}

} // namespace

void OverrunAbandonedVehicles() {
    const int count = gUnitCount < kMaxUnits ? gUnitCount : kMaxUnits;
    // The abandoned vehicles are few: they are listed once, in slot order,
    // and each Ready unit looks only at them. An overrun makes no vehicle
    // abandoned, so the list holds every one the walk could meet; each is
    // tested again as it is met, as one overrun may already have taken it.
    std::vector<int> abandoned;
    for (int b = 0; b < count; ++b)
        if (gUnit[b].inUse && gUnit[b].status == kStatusAbandoned) abandoned.push_back(b);
    if (abandoned.empty()) return;
    for (int a = 0; a < count; ++a) {
        const UnitRecord& ua = gUnit[a];
        if (!ua.inUse || ua.status != kStatusReady) continue;
        const int x = gLoc[a].x, y = gLoc[a].y;
        if (IsOffMap(x, y)) continue;
        for (const int b : abandoned) {
            UnitRecord& ub = gUnit[b];
            if (!ub.inUse || ub.side == ua.side || ub.status != kStatusAbandoned) continue;
            if (gLoc[b].x != x || gLoc[b].y != y) continue;
            ub.status = kStatusDestroyed;
            gLoc[b].hidden = 0;
            SetUnitFxSprite(b, kBurningWreckSprite, kBurningSpread);
        }
    }
}

void UpdateWreckEffects() {
    for (int unit = 0; unit < gUnitCount && unit < kMaxUnits; ++unit) {
        const UnitRecord& u = gUnit[unit];
        if (!u.inUse) continue;
        const bool gun = gClassCategory[u.unitClass] == kCatGun;
        if (IsDestroyed(u) && IsFortificationClass(u.unitClass))
            ShowEffect(unit, kRubbleSprite + Random(2), kSmokeSprite);
        else if (u.status < kStatusAbandoned && (IsFortificationClass(u.unitClass) || gun))
            RemoveObject(kEffectObjectBase + unit);
        else if (u.status == kStatusAbandoned && !gun) {
            // A vehicle whose crew is still about shows no smoke.
            if (u.crewLink == -1) ShowEffect(unit, kSmokeSprite, kSmokeSprite);
        } else if (IsDestroyed(u) && gun)
            ShowEffect(unit, kSmokeSprite, kSmokeSprite);
    }
}

void DrownUnitsInDeepWater() {
    for (int unit = 0; unit < gUnitCount && unit < kMaxUnits; ++unit) {
        const UnitRecord& u = gUnit[unit];
        if (!u.inUse || u.swimSpeed != 0 || u.carrier >= 0 || u.offMapClass != 0 ||
            u.reinforceTurn != 0 || UnitClassMobility[u.unitClass] == kMobAir)
            continue;
        const int x = gLoc[unit].x, y = gLoc[unit].y;
        if (x <= 0 || y <= 0) continue;
        const HexRecord& hex = HexAt(x, y);
        if ((hex.flags & kHexWater) == 0 || hex.height >= kDeepBelow ||
            (hex.flags & kWaterCrossing) != 0)
            continue;
        DestroyUnit(unit, 1, -1);
        RemoveObject(unit);
    }
}
