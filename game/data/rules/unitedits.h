// A unit's data as the scenario designer edits it on the unit data page,
// one named change per answer: the page asks, these store.
#pragma once

#include <cstdint>

// The byte fields the page edits by number.
enum class UnitByte : uint8_t {
    Speed,
    SwimSpeed,
    Size,
    Radio,
    Men,
    Experience,
    Morale,
    FireControl,
    RangeFinder,
    Stabiliser,
    RateOfFire,
    Vision,
    SmokeRounds,
    SmokeDischarger,
    LoadCost,
    LiftCapacity,
    ProtectedCarrier,
    Survivability,
};

uint8_t UnitByteOf(int16_t unit, UnitByte field);
void SetUnitByte(int16_t unit, UnitByte field, uint8_t value);
// The name as typed: its first 15 characters, not necessarily terminated
// (an empty line empties it).
void SetUnitName(int16_t unit, const char* line);
// The cost as the signed prompt gives it, taken as unsigned: a negative
// answer is a large number and, like any above 999, stores 999.
void SetUnitCost(int16_t unit, int16_t answer);
// The HE, AP and SABOT armour of a location, and of its twin (-1: none),
// which shares them (the two sides of the hull or the turret).
void SetUnitSteelArmour(int16_t unit, int location, int twin, uint8_t value);
// The HEAT armour of a location and of its twin (-1: none).
void SetUnitHeatArmour(int16_t unit, int location, int twin, uint8_t value);
// A weapon slot left without a weapon, which then does not fire.
void EmptyWeaponSlot(int16_t unit, int slot);
// Arms a slot with weapon `number` of the nation's order of battle, taken
// into the weapon cache; it fires. False, and the slot as it was, when the
// cache has no room.
bool ArmWeaponSlot(int16_t unit, int slot, int nation, int number);
// The rounds of one ammunition type of a weapon slot.
void SetWeaponRounds(int16_t unit, int slot, int ammo, uint8_t rounds);
void SetUnitDamage(int16_t unit, uint8_t damage);
// The map icons of the three seasons and the unit's picture.
void SetUnitPictures(int16_t unit, int16_t icon, int16_t winterIcon, int16_t desertIcon,
                     int16_t picture);
// Any radio a unit has counts as one.
void KeepRadioAsFlag(int16_t unit);
// The unit's data changed by the designer: a scenario keeps it as edited.
void MarkUnitEdited(int16_t unit);
