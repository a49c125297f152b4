/*
 * Carries out what follows a telling hit: the crew leaving its vehicle, the effect on the wreck,
 * and the blast of exploding ammunition on the units around it. The functions take unit numbers
 * and work directly on the shared tables gUnit and gLoc and on the map hexes. The hit rules call
 * in here for crews and wrecks, and AmmoExplosionBlast calls back into them for the units it
 * strikes.
 */
#include "combat/rules/hiteffects.h"

#include "combat/rules/abandon.h"
#include "combat/rules/combatmath.h"
#include "combat/rules/explosions.h"
#include "combat/rules/hitresolution.h"
#include "combat/rules/softhits.h"
#include "combat/rules/suppression.h"
#include "combat/rules/targetrules.h"
#include "combat/rules/transports.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/rules/unitrules.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"
#include "platform/recorder.h"

#include <algorithm>

namespace {

constexpr int kEventUnitEffect = 11; // the replay centres the map on the effect's hex
constexpr int kEffectFacing = 5;
constexpr int kEffectSide = 2;
constexpr int kBurningSmoke = 102;
// Any value above kAmmoBlastRadius serves; it makes the reach test drop aircraft in flight.
constexpr int kOutOfReach = 99;

// Water of the given depth or deeper with no bridge over it.
bool DeepWaterWithoutBridge(const HexRecord& hex, int depth) {
    // Depth is a negative height, so a smaller number asks for deeper water: -3 drowns a crew,
    // while -2 is enough to swallow a burning wreck.
    return (hex.flags & kHexWater) != 0 && hex.height <= depth &&
           (hex.flags & (kHexWoodenBridge | kHexStoneBridge)) == 0;
}

// Fixed-wing aircraft and gliders in flight are above any blast.
bool FliesAboveBlast(const UnitRecord& u) {
    return u.airborne && IsFixedWingClass(u.unitClass);
}

} // namespace

void CrewBailOut(int vehicle, int blast) {
    if (vehicle < 0 || vehicle >= gUnitCount || vehicle >= kMaxUnits) return;
    UnitRecord& v = gUnit[vehicle];
    const int x = gLoc[vehicle].x, y = gLoc[vehicle].y;
    // The crew of a vehicle sunk in deep water goes down with it.
    if (DeepWaterWithoutBridge(HexAt(x, y), -3)) return;
    if (!v.vehicle || IsOffMap(x, y) || v.men == 0) return;

    const int crew = v.men;
    const int escape = Random(20);
    int saved = 0, strength = 60;
    // The whole crew gets out on a low draw. With survivability 5 and blast 25 the limit is 5 - 2
    // * 2 = 1, so 0 or 1 of the draws 0..19 will do; a blast below 10 takes nothing off.
    if (v.survivability - 2 * (int16_t(blast) / 10) >= escape) {
        saved = crew;
        strength = 20;
    } else if (v.survivability > 3 || Random(150) < v.experience) {
        if (Random(10) < v.survivability + 2) {
            saved = Random(crew + 1);
            strength = 40;
        }
    }
    // An experienced crew may still drag one man out.
    if (saved == 0 && Random(100) < v.experience - 50) saved = 1;
    if (saved == 0) return;

    // The losses come from the copy in crew, because v.men now holds the survivors. menLost is a
    // byte, hence the cap at 255.
    v.men = uint8_t(saved);
    if (crew - saved > 0) v.menLost = uint8_t(std::min(v.menLost + crew - saved, 255));
    UnloadPassenger(vehicle, false, strength, 20, -1);
    RetreatMove(vehicle, 1, 99);
}

void SetUnitFxSprite(int unit, int sprite, int spread) {
    if (unit < 0 || unit >= gUnitCount || unit >= kMaxUnits) return;
    const int x = gLoc[unit].x, y = gLoc[unit].y;
    // Only the burning sprite sinks; other sprites are placed in water of any depth.
    if (sprite == kBurningWreckSprite && DeepWaterWithoutBridge(HexAt(x, y), -2)) {
        RemoveObject(unit); // it sinks
        return;
    }
    ObjectLocation& fx = gLoc[kEffectObjectBase + unit];
    fx.sprite[0] = int16_t(sprite + Random(spread));
    fx.dir[0] = kEffectFacing;
    fx.sprite[1] = int16_t(sprite + Random(spread));
    fx.dir[1] = kEffectFacing;
    fx.hidden = 0;
    PlaceObject(kEffectObjectBase + unit, x, y);
    fx.side = kEffectSide;
    if (sprite == kBurningWreckSprite && !IsOffMap(x, y)) MutableHex(x, y).smoke = kBurningSmoke;
    RecordEvent(kEventUnitEffect, unit);
}

void AmmoExplosionBlast(int x, int y, int source) {
    ShowBlastCircle(x, y, kAmmoBlastRadius);
    for (int i = 0; i < gUnitCount && i < kMaxUnits; ++i) {
        if (i == source) continue;
        const UnitRecord& u = gUnit[i];
        // A unit on the blast hex itself counts as adjacent. The suppression s is then 4 at
        // distance 1, 1 at distance 2 and 0 at distance 3.
        int d = std::max(HexDistance(gLoc[i].x, gLoc[i].y, x, y), 1);
        if (FliesAboveBlast(u)) d = kOutOfReach;
        const int s = 3 - d + (d == 1 ? 2 : 0);
        if (!u.inUse || d > kAmmoBlastRadius || u.status >= kStatusAbandoned) continue;
        if (IsSoftTarget(i)) {
            if (Random(99) <= 33) continue;
            AddSuppression(i, s);
            view::Refresh();
            if (d == 1) {
                MarkBlastedUnit(i);
                ApplyHitsToSoftTarget(i, 96 / d, 48 / d, 0, source);
            }
        } else if (Random(99) > 66) {
            AddSuppression(i, s / 2);
            MarkBlastedUnit(i);
            // kBlastRange makes the hit rules treat this as a blast, and the roll of -1 keeps it
            // below the 75 a weak point hit needs.
            ResolveHitOnUnit(i, kAmmoBlastWeapon, kBlastRange, kAmmoHe, source, -1);
        }
    }
}

void EmptyHitHook() {}

int StandOffLaunch(int, int16_t* arm, int16_t* pgm) {
    if (arm) *arm = 0;
    if (pgm) *pgm = 0;
    return 0;
}

int TryStandOffAttack(int aircraft, int16_t* arm, int16_t* pgm) {
    return StandOffLaunch(aircraft, arm, pgm);
}
