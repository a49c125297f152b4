/*
 * Decides whether a weapon slot has a usable round for a target or fire mission, whether a shot
 * could beat a unit's armour, and how incoming fire widens the ranges and armour band in its
 * receiver's filter. WeaponSlotCanEngage may draw random numbers through KeepsShapedChargeShot, so
 * the same question can get different answers. RecordIncomingFire relies on CanDefeatArmour and on
 * gLastAmmoType, which must still describe the shot being recorded.
 */
#include "combat/rules/targetrules.h"

#include "combat/rules/combatflags.h"
#include "combat/rules/combatmath.h"
#include "combat/rules/penetration.h"
#include "combat/rules/spotting.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/opfire.h"
#include "data/rules/unitrules.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

constexpr int kShapedChargeMarker = 222;
constexpr int kGuidedMissile = 13;
constexpr int kHelicopterClass = 53;
constexpr int kNameBuffer = 120;

// Filter ranges by kind of firer.
enum FilterRange { kRangeArmour = 0, kRangeInfantry = 1, kRangeSoftVehicle = 2, kRangeGun = 3 };

// The stored value is one past the farthest range seen: 5 becomes 9 after a shot at 8, and another
// shot at 8 leaves it.
void RaiseRange(uint8_t& value, int range) {
    if (value <= range) value = uint8_t(std::min(range + 1, 255));
}

// A text lowered into a bounded buffer (cut at its last character).
void LowerInto(const char* text, char (&buffer)[kNameBuffer]) {
    std::size_t n = 0;
    // The cast is needed because tolower is undefined for negative characters; one place is kept
    // for the closing zero.
    for (; text[n] != 0 && n + 1 < kNameBuffer; ++n)
        buffer[n] = char(std::tolower(static_cast<unsigned char>(text[n])));
    buffer[n] = 0;
}

// The computer side weighs whether an AP or HEAT-only slot is worth spending
// on infantry; a hidden search during spotting fires only close in.
bool KeepsShapedChargeShot(int firer, int target, int d, const WeaponRecord& w) {
    const UnitRecord& t = gUnit[target];
    const int category = ClassCategoryOf(t.unitClass);
    if (gSpottingBusy) {
        // A guided missile draws against any target but a gun, near or far.
        bool keep = d <= 3 || category == kCatGun;
        // The draw can only turn a kept shot down, yet it is made even when keep is already false.
        if (w.weaponClass == kGuidedMissile && category != kCatGun && Random(99) < 50) keep = false;
        return keep;
    }
    const int side = gUnit[firer].side;
    if (!(side == gCompSide || gCompSide == 3) ||
        (category != kCatInfantry && category != kCatSupport))
        return true;
    bool r = true;
    const uint32_t flags = HexAt(gLoc[target].x, gLoc[target].y).flags;
    if (t.dugIn || (flags & (kHexStoneBuilding | kHexWoodenBuilding)) != 0) {
        // Random(99) gives 0 to 98, so past 15 hexes 19 draws in 99 keep the shot. Past 25 a
        // second draw keeps 49 in 99 of those, about 9.5 percent in all.
        if (d > 15 && Random(99) < 80) r = false;
        if (d > 25 && r && Random(99) < 50) r = false;
        if (d <= 3) r = true;
    } else if (d <= 5) {
        // In the open two thirds of the shots are kept up to 5 hexes, and one third beyond.
        if (Random(99) < 33) r = false;
    } else if (Random(99) < 66) {
        r = false;
    }
    return r;
}

} // namespace

bool WeaponSlotCanEngage(int firer, int target, int slot) {
    if (!IsUnitSlot(firer) || slot < 0 || slot >= kWeaponSlots) return false;
    const UnitRecord& f = gUnit[firer];
    const uint8_t* rounds = f.ammo[slot];
    const WeaponRecord& w = WeaponRecordOf(f.weapon[slot]);
    // The target number doubles as an order code: values from kOrderBombard up are fire missions,
    // settled without a range check before any target unit is looked up.
    if (target >= kOrderBombard) {
        switch (target) {
        case kOrderSmokeMission:
            return f.smokeRounds > 0;
        case kOrderDirectSmoke:
            return f.smokeRounds > 0 && (slot == 0 || w.warhead > 3);
        case kOrderBombard:
        case kOrderAreaFire:
            return rounds[kAmmoHe] > 0;
        case kOrderCluster:
            return rounds[kAmmoAp] > 0;
        default:
            return false;
        }
    }
    if (!IsUnitSlot(target) || !IsWeaponIndex(f.weapon[slot])) return false;
    const UnitRecord& t = gUnit[target];
    const int d = HexDistance(gLoc[firer].x, gLoc[firer].y, gLoc[target].x, gLoc[target].y);
    const bool inRange = d <= w.range, inSabotRange = d <= w.sabotRange;
    const bool he = rounds[kAmmoHe] > 0 && inRange, ap = rounds[kAmmoAp] > 0 && inRange,
               sabot = rounds[kAmmoSabot] > 0 && inSabotRange,
               heat = rounds[kAmmoHeat] > 0 && inRange;
    if (!IsSoftTarget(target)) return heat || ap || sabot || he;
    bool r = he;
    const int category = ClassCategoryOf(t.unitClass);
    if (!r && !t.motorised &&
        (category == kCatGun || category == kCatInfantry || category == kCatSupport) &&
        w.kill[kAmmoHe] > 0) {
        // At least five rounds must be left, and a slot with HEAT in range is judged on HEAT
        // alone, even if its AP would qualify.
        if (heat)
            r = rounds[kAmmoHeat] > 4;
        else if (ap && w.pen[kAmmoAp] == kShapedChargeMarker)
            r = rounds[kAmmoAp] > 4;
        if (r) r = KeepsShapedChargeShot(firer, target, d, w);
    }
    // For soft ground vehicles and the helicopter class a single HEAT, AP or sabot round in range
    // is enough, with no reserve and no draw.
    if (((t.motorised && !t.airborne) || t.unitClass == kHelicopterClass) && (heat || ap || sabot))
        r = true;
    return r;
}

bool CanDefeatArmour(int weapon, int range, int type, int firer, int owner) {
    if (type < 0 || type > 3 || !IsUnitSlot(firer) || !IsUnitSlot(owner)) return false;
    const int k = TimesFraction(KillChanceAtRange(weapon, range, type), 1.15);
    const UnitRecord& o = gUnit[owner];
    int thinnest = o.armour[0][type];
    for (int location = 1; location < 8; ++location)
        thinnest = std::min<int>(thinnest, o.armour[location][type]);
    // Armour location 8 counts only when the firer's hex is at least 10 higher than the owner's.
    if (HexAt(gLoc[firer].x, gLoc[firer].y).height > HexAt(gLoc[owner].x, gLoc[owner].y).height + 9)
        thinnest = std::min<int>(thinnest, o.armour[8][type]);
    // A kill chance of 20 counts as about 23, so it defeats a thinnest plate of 20.
    return k >= thinnest;
}

void RecordIncomingFire(int owner, int firer, int range, int weapon) {
    OpFireFilter* filter = OpFireFilterOf(owner);
    if (!filter || !filter->active || !IsUnitSlot(firer)) return;
    const UnitRecord& a = gUnit[firer];
    if (a.airborne) filter->antiAircraftHold = 0;
    if (a.motorised && !IsSoftTarget(firer)) {
        const int type = gLastAmmoType;
        if (type >= kAmmoAp && type <= kAmmoHeat &&
            CanDefeatArmour(weapon, range, type, firer, owner)) {
            RaiseRange(filter->range[kRangeArmour], range);
            // Only a shot able to defeat the owner widens the band: with 60 to 80 stored, a
            // firer's frontal armour of 95 makes it 60 to 95.
            const uint8_t front = a.armour[0][kAmmoAp];
            filter->armourMax = std::max(filter->armourMax, front);
            filter->armourMin = std::min(filter->armourMin, front);
        }
    } else if (a.motorised) {
        RaiseRange(filter->range[kRangeSoftVehicle], range);
    } else {
        const int category = ClassCategoryOf(a.unitClass);
        if (category == kCatInfantry || category == kCatSupport)
            RaiseRange(filter->range[kRangeInfantry], range);
        else if (category == kCatGun)
            RaiseRange(filter->range[kRangeGun], range);
    }
}

bool NameContains(const char* text, const char* part) {
    if (!text || !part) return false;
    char a[kNameBuffer], b[kNameBuffer];
    LowerInto(text, a);
    LowerInto(part, b);
    // Only the first 119 characters of each text take part, and an empty part is found in any
    // text.
    return std::strstr(a, b) != nullptr;
}
