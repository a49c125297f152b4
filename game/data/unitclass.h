// The unit classes: the class byte of a unit indexes four parallel tables.
#pragma once

#include <cstdint>
#include <initializer_list>

constexpr int kUnitClasses = 256;

// Class categories.
enum ClassCategory : uint8_t {
    kCatArmour = 1, // armoured vehicle or aircraft
    kCatCarrier = 2,
    kCatGun = 3,
    kCatInfantry = 4,
    kCatSupport = 5,   // infantry support weapon
    kCatSoft = 6,      // soft vehicle
    kCatArtillery = 7, // artillery and gun boats
};

// Class mobility.
enum ClassMobility : uint8_t {
    kMobFoot = 0,
    kMobWheeled = 1,
    kMobWheeledArmour = 2,
    kMobTracked = 3,
    kMobBoat = 4,
    kMobAssaultBoat = 5,
    kMobAmphibious = 6,
    kMobAir = 7,
};

extern const char* const UnitClassName[kUnitClasses];
extern const uint8_t UnitClassCategory[kUnitClasses];
extern const uint8_t UnitClassHasTurret[kUnitClasses];
// Building a unit of an airborne class sets that class's entry to air.
extern uint8_t UnitClassMobility[kUnitClasses];
// The same tables under the names the purchase and the computer opponent use.
inline const auto& gUnitClassNames = UnitClassName;
inline const auto& gClassCategory = UnitClassCategory;
inline auto& gClassMovement = UnitClassMobility;

inline uint8_t ClassCategoryOf(int unitClass) {
    return unitClass >= 0 && unitClass < kUnitClasses ? UnitClassCategory[unitClass] : 0;
}

// True when the class is one of a listed set.
inline bool ClassIn(int unitClass, std::initializer_list<int> set) {
    for (int c : set)
        if (c == unitClass) return true;
    return false;
}

// Foot units, support weapons and artillery carry no smoke dischargers.
inline bool CarriesNoSmokeDischargers(int unitClass) {
    const uint8_t category = ClassCategoryOf(unitClass);
    return category == kCatInfantry || category == kCatSupport || category == kCatArtillery;
}

bool IsSupportClass(int unitClass);
// The forward observers on foot: 63, 210, 212, 216, 249.
inline bool IsFootObserverClass(int unitClass) {
    return ClassIn(unitClass, {63, 210, 212, 216, 249});
}
// The foot observers and the observer's vehicle (57).
bool IsObserverClass(int unitClass);
bool IsAircraftClass(int unitClass); // the classes that fly missions off the map
inline bool IsHelicopterClass(int unitClass) {
    return unitClass == 53;
}
// The sniper classes: they may aim at a demolition charge they have not seen.
inline bool IsSniperClass(int unitClass) {
    return ClassIn(unitClass, {45, 143, 147, 164, 215, 248});
}
// The fixed defences: fortifications (class 0) and bunkers (254).
inline bool IsFortificationClass(int unitClass) {
    return unitClass == 0 || unitClass == 254;
}
// The machine-gun teams: 4 Machinegun, 144 Para MG, 193 MG Unit, 194 MG
// Section, 233 Machinegun Section, 241 Machine Gun Team. The fire rules and
// the computer's movement go by this list.
inline bool IsMachineGunClass(int unitClass) {
    return ClassIn(unitClass, {4, 144, 193, 194, 233, 241});
}
// The machine-gun teams with the infantry anti-aircraft machine gun (29):
// the computer's choice of targets, its close-range hold and the change-unit
// menu count the AA machine gun as a machine gun.
inline bool IsAnyMachineGunClass(int unitClass) {
    return unitClass == 29 || IsMachineGunClass(unitClass);
}
// The anti-aircraft gun classes.
inline bool IsAntiAircraftClass(int unitClass) {
    return ClassIn(unitClass, {8, 22, 29, 128, 181});
}
// Every class that flies but the helicopter: aircraft, gliders and balloons.
inline bool IsFixedWingClass(int unitClass) {
    return ClassIn(unitClass, {44, 47, 50, 60, 61, 62, 243, 255});
}
// Fighter-bombers, ground-attack aircraft and level bombers: they fly over
// the hex they bomb.
inline bool IsBombingAircraftClass(int unitClass) {
    return ClassIn(unitClass, {44, 62, 243});
}
// Fighter-bombers and ground-attack aircraft: they also strafe with guns.
inline bool IsStrafingAircraftClass(int unitClass) {
    return ClassIn(unitClass, {44, 243});
}
// Every class that flies: aircraft, helicopters, gliders and balloons.
bool IsAirClass(int unitClass);
