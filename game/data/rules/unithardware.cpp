/*
 * Copies hardware between unit records: armour alone for one pair, or nearly everything that
 * describes the unit type for all units like the source. CloneUnitHardware picks its targets by
 * side and template slot, uses CopyUnitArmour for the armour part, then has each target's icons
 * brought up to date.
 */
#include "data/rules/unithardware.h"

#include "combat/rules/strengthicons.h"
#include "data/battlestate.h"
#include "data/uniticons.h"
#include "data/unitrecord.h"

#include <cstring>

int16_t CopyUnitArmour(int16_t target, int16_t source) {
    // The target comes back even when nothing was copied, so the result does not tell whether a
    // copy took place.
    if (target == source || !IsUnitSlot(target) || !IsUnitSlot(source)) return target;
    UnitRecord& t = gUnit[target];
    const UnitRecord& s = gUnit[source];
    std::memcpy(t.armour, s.armour, sizeof t.armour);
    std::memcpy(t.era, s.era, sizeof t.era);
    return target;
}

void CloneUnitHardware(int16_t source) {
    if (!IsUnitSlot(source)) return;
    const UnitRecord& s = gUnit[source];
    for (int i = 0; i < gUnitCount && i < kMaxUnits; ++i) {
        UnitRecord& t = gUnit[i];
        // The same template slot on the other side does not match, so an edit stays within the
        // source's side.
        if (i == source || !t.inUse || t.side != s.side || t.templateSlot != s.templateSlot)
            continue;
        // Only the targets are marked as edited here; the source's own mark is left as it is.
        t.edited = 1;
        t.swimSpeed = s.swimSpeed;
        std::memcpy(t.ammo, s.ammo, sizeof t.ammo);
        CopyUnitArmour(int16_t(i), source);
        t.liftCapacity = s.liftCapacity;
        t.cost = s.cost;
        t.electronicWarfare = s.electronicWarfare;
        t.fireControl = s.fireControl;
        t.loadCost = s.loadCost;
        t.men = s.men;
        t.moveClass = s.moveClass;
        t.radio = s.radio;
        t.boatBorne = s.boatBorne;
        t.rangeFinder = s.rangeFinder;
        t.rateOfFire = s.rateOfFire;
        t.protectedCarrier = s.protectedCarrier;
        t.size = s.size;
        t.smokeRounds = s.smokeRounds;
        t.smokeDischarger = s.smokeDischarger;
        t.speed = s.speed;
        t.stabiliser = s.stabiliser;
        t.survivability = s.survivability;
        t.unitClass = s.unitClass;
        t.cloneByte = s.cloneByte;
        t.vision = s.vision;
        t.icon = s.icon;
        t.winterIcon = s.winterIcon;
        t.desertIcon = s.desertIcon;
        t.picture = s.picture;
        for (int w = 0; w < kWeaponSlots; ++w) {
            t.fireEnabled[w] = s.fireEnabled[w];
            t.weaponNation[w] = s.weaponNation[w];
            t.weaponNumber[w] = s.weaponNumber[w];
            t.reservedWeapon[w] = s.reservedWeapon[w];
            // This is an index into the shared weapon cache, so source and target then name the
            // same cached weapon.
            t.weapon[w] = s.weapon[w];
        }
        std::memcpy(t.name, s.name, sizeof t.name);
        // The icon calls come last, when the record already holds the copied class and icons.
        SetUnitSideAndIcons(s.side, i);
        UpdateUnitDamageIcon(int16_t(i));
    }
    // The classes copied change which units the kept class lists hold.
    NoteUnitClassesWritten();
}
