/*
 * Stores single changes to a unit's record in gUnit and reads its byte fields back. Reads and
 * writes of a byte field go through the same switch, so both always reach the same member. Unit,
 * slot and location indexes are used as they come, so the caller must pass valid ones. The setters
 * do not mark the unit as edited; the caller does that with MarkUnitEdited.
 */
#include "data/rules/unitedits.h"

#include "data/oobcache.h"
#include "data/unitrecord.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kMaxCost = 999;

// Returns a reference into the record, so that one switch serves both UnitByteOf and SetUnitByte.
// A new UnitByte value needs a case of its own, or it ends at the last return and changes
// survivability.
uint8_t& ByteField(UnitRecord& u, UnitByte field) {
    switch (field) {
    case UnitByte::Speed:
        return u.speed;
    case UnitByte::SwimSpeed:
        return u.swimSpeed;
    case UnitByte::Size:
        return u.size;
    case UnitByte::Radio:
        return u.radio;
    case UnitByte::Men:
        return u.men;
    case UnitByte::Experience:
        return u.experience;
    case UnitByte::Morale:
        return u.morale;
    case UnitByte::FireControl:
        return u.fireControl;
    case UnitByte::RangeFinder:
        return u.rangeFinder;
    case UnitByte::Stabiliser:
        return u.stabiliser;
    case UnitByte::RateOfFire:
        return u.rateOfFire;
    case UnitByte::Vision:
        return u.vision;
    case UnitByte::SmokeRounds:
        return u.smokeRounds;
    case UnitByte::SmokeDischarger:
        return u.smokeDischarger;
    case UnitByte::LoadCost:
        return u.loadCost;
    case UnitByte::LiftCapacity:
        return u.liftCapacity;
    case UnitByte::ProtectedCarrier:
        return u.protectedCarrier;
    case UnitByte::Survivability:
        break;
    }
    return u.survivability;
}

// Both the location and its twin, when it has one.
template <typename Store> void OnLocationAndTwin(int location, int twin, Store store) {
    for (int l : {location, twin})
        if (l >= 0) store(l);
}

} // namespace

uint8_t UnitByteOf(int16_t unit, UnitByte field) {
    return ByteField(gUnit[unit], field);
}

void SetUnitByte(int16_t unit, UnitByte field, uint8_t value) {
    ByteField(gUnit[unit], field) = value;
}

// The whole field is cleared first, so a shorter name leaves no tail of the old one. A line that
// fills the field leaves no ending zero, so readers must stop at the field's size.
void SetUnitName(int16_t unit, const char* line) {
    char* name = gUnit[unit].name;
    std::memset(name, 0, sizeof gUnit[unit].name);
    std::memcpy(name, line, strnlen(line, sizeof gUnit[unit].name));
}

void SetUnitCost(int16_t unit, int16_t answer) {
    // An answer of -1 becomes 65535 and is stored as 999, while 250 stays 250.
    gUnit[unit].cost = int16_t(std::min<int>(uint16_t(answer), kMaxCost));
}

void SetUnitSteelArmour(int16_t unit, int location, int twin, uint8_t value) {
    UnitRecord& u = gUnit[unit];
    // The HEAT value of the location is left alone; SetUnitHeatArmour sets it.
    OnLocationAndTwin(location, twin, [&](int l) {
        u.armour[l][kAmmoHe] = u.armour[l][kAmmoAp] = u.armour[l][kAmmoSabot] = value;
    });
}

void SetUnitHeatArmour(int16_t unit, int location, int twin, uint8_t value) {
    UnitRecord& u = gUnit[unit];
    OnLocationAndTwin(location, twin, [&](int l) { u.armour[l][kAmmoHeat] = value; });
}

void EmptyWeaponSlot(int16_t unit, int slot) {
    gUnit[unit].fireEnabled[slot] = 0;
    gUnit[unit].weapon[slot] = -1;
}

bool ArmWeaponSlot(int16_t unit, int slot, int nation, int number) {
    // The weapon is cached before the slot is touched, so a failure leaves the slot unchanged.
    // Nation and number are stored as bytes and must lie within 0 to 255.
    const int16_t cached = CacheOobWeapon(nation, number);
    if (cached < 0) return false;
    UnitRecord& u = gUnit[unit];
    u.weapon[slot] = cached;
    u.weaponNation[slot] = uint8_t(nation);
    u.weaponNumber[slot] = uint8_t(number);
    u.fireEnabled[slot] = 1;
    return true;
}

void SetWeaponRounds(int16_t unit, int slot, int ammo, uint8_t rounds) {
    gUnit[unit].ammo[slot][ammo] = rounds;
}

void SetUnitDamage(int16_t unit, uint8_t damage) {
    gUnit[unit].damage = damage;
}

void SetUnitPictures(int16_t unit, int16_t icon, int16_t winterIcon, int16_t desertIcon,
                     int16_t picture) {
    UnitRecord& u = gUnit[unit];
    u.icon = icon;
    u.winterIcon = winterIcon;
    u.desertIcon = desertIcon;
    u.picture = picture;
}

void KeepRadioAsFlag(int16_t unit) {
    if (gUnit[unit].radio != 0) gUnit[unit].radio = 1;
}

void MarkUnitEdited(int16_t unit) {
    gUnit[unit].edited = 1;
}
