/*
 * Sorts unit classes and movement kinds for the movement rules, from fixed class tables and the
 * live unit records. The class questions take a class number and accept any integer; the snow
 * questions check the unit slot and answer false for a bad one. MoveColumn and IsVehicleLike index
 * gUnit unchecked, so their callers must pass a valid unit.
 */
#include "orders/rules/moveclasses.h"

#include <array>
#include <initializer_list>

#include "data/unitrecord.h"

namespace {

// A class list as a table of 256 flags, so that the price rule, asked for
// every hex a search reaches, tests membership in one read.
using ClassSet = std::array<bool, 256>;

constexpr ClassSet MakeClassSet(std::initializer_list<int> classes) {
    ClassSet set{};
    for (int c : classes)
        set[static_cast<std::size_t>(c)] = true;
    return set;
}

// The range test comes first, so a class outside 0..255 is in no set instead of reading past the
// table.
bool InSet(const ClassSet& set, int unitClass) {
    return unitClass >= 0 && unitClass < 256 && set[static_cast<std::size_t>(unitClass)];
}

constexpr ClassSet kWireStopped =
    MakeClassSet({3, 41, 42, 43, 46, 49, 109, 150, 172, 179, 182, 187, 188, 197, 198, 199});
constexpr ClassSet kWireTrained =
    MakeClassSet({83, 84, 85, 86, 87, 88, 111, 145, 146, 147, 219, 245, 246, 247, 248});
constexpr ClassSet kRiders = MakeClassSet({49, 109, 187, 188});
constexpr ClassSet kMotorcycles = MakeClassSet({49, 187, 188});
constexpr ClassSet kEngineers =
    MakeClassSet({20, 36, 37, 140, 141, 145, 166, 170, 171, 174, 195, 207, 219, 235, 250});

} // namespace

bool IsWireStoppedClass(int unitClass) {
    return InSet(kWireStopped, unitClass);
}

bool IsWireTrainedClass(int unitClass) {
    return InSet(kWireTrained, unitClass);
}

bool IsRiderClass(int unitClass) {
    return InSet(kRiders, unitClass);
}

bool IsMotorcycleClass(int unitClass) {
    return InSet(kMotorcycles, unitClass);
}

bool IsEngineerClass(int unitClass) {
    return InSet(kEngineers, unitClass);
}

bool IsSnowMobileUnit(int unit) {
    if (!IsUnitSlot(unit)) return false;
    const UnitRecord& u = gUnit[unit];
    return (u.unitClass >= 162 && u.unitClass <= 169) || u.unitClass == 239 ||
           u.moveClass == kMoveSnowmobile;
}

bool IsSnowVehicle(int unit) {
    if (!IsUnitSlot(unit)) return false;
    return gUnit[unit].unitClass == 167 || gUnit[unit].moveClass == kMoveSnowmobile;
}

int MoveColumn(int unit) {
    const int kind = gUnit[unit].moveClass;
    // Must come before the cap below: 8 lies above kMoveAir and would otherwise land in the Air
    // column, which costs 0.
    if (kind == kMoveSnowmobile) return kMoveTrack;
    return kind > kMoveAir ? kMoveAir : kind;
}

// A class 109 unit on foot has column 0 and still answers true through the rider list.
bool IsVehicleLike(int unit) {
    return MoveColumn(unit) > kMoveFoot || IsRiderClass(gUnit[unit].unitClass);
}
