/*
 * Expands a short list of class ranges into a table with one loss category per unit class, and
 * answers lookups from it. LossCategoryOfClass is the final word: it deals with bad numbers, three
 * fighting aircraft classes and air movers before it falls back on the table. The table alone is
 * therefore not the reported category.
 */
#include "campaign/rules/losscategories.h"

#include "data/unitclass.h"

#include <array>

namespace {

// Both ends are inclusive, so a single class is written with first equal to last.
struct ClassRange {
    uint8_t first, last, category;
};

// The classes of each category other than infantry, which takes the rest.
constexpr ClassRange kCategoryRanges[] = {
    {0, 0, kLossAfv},
    {11, 15, kLossAfv},
    {17, 19, kLossAfv},
    {21, 22, kLossAfv},
    {30, 30, kLossAfv},
    {35, 39, kLossAfv},
    {44, 44, kLossAfv},
    {50, 50, kLossAfv},
    {52, 53, kLossAfv},
    {57, 57, kLossAfv},
    {59, 59, kLossAfv},
    {62, 62, kLossAfv},
    {102, 108, kLossAfv},
    {120, 124, kLossAfv},
    {128, 132, kLossAfv},
    {134, 135, kLossAfv},
    {137, 137, kLossAfv},
    {139, 139, kLossAfv},
    {159, 159, kLossAfv},
    {175, 175, kLossAfv},
    {228, 228, kLossAfv},
    {230, 231, kLossAfv},
    {240, 240, kLossAfv},
    {243, 244, kLossAfv},
    {253, 254, kLossAfv},
    {23, 25, kLossApc},
    {32, 34, kLossApc},
    {41, 41, kLossApc},
    {47, 47, kLossApc},
    {125, 127, kLossApc},
    {133, 133, kLossApc},
    {136, 136, kLossApc},
    {138, 138, kLossApc},
    {232, 232, kLossApc},
    {252, 252, kLossApc},
    {255, 255, kLossApc},
    {5, 9, kLossArtillery},
    {16, 16, kLossArtillery},
    {29, 29, kLossArtillery},
    {151, 154, kLossArtillery},
    {157, 158, kLossArtillery},
    {184, 184, kLossArtillery},
    {196, 196, kLossArtillery},
    {200, 202, kLossArtillery},
    {224, 224, kLossArtillery},
    {237, 238, kLossArtillery},
    {242, 242, kLossArtillery},
    {2, 2, kLossSupportWeapon},
    {4, 4, kLossSupportWeapon},
    {165, 165, kLossSupportWeapon},
    {193, 194, kLossSupportWeapon},
    {206, 206, kLossSupportWeapon},
    {217, 217, kLossSupportWeapon},
    {233, 233, kLossSupportWeapon},
    {241, 241, kLossSupportWeapon},
    {26, 28, kLossSoftVehicle},
    {42, 42, kLossSoftVehicle},
    {48, 48, kLossSoftVehicle},
    {56, 56, kLossSoftVehicle},
    {60, 61, kLossSoftVehicle},
    {109, 109, kLossSoftVehicle},
    {167, 167, kLossSoftVehicle},
    {180, 183, kLossSoftVehicle},
    {10, 10, kLossOffBoard},
    {31, 31, kLossOffBoard},
    {43, 43, kLossOffBoard},
    {46, 46, kLossOffBoard},
    {155, 156, kLossOffBoard},
    {197, 199, kLossOffBoard},
};

// Infantry is the fill value, so a class that no range names, such as 1 or 3, ends up there.
// Should two ranges ever overlap, the later row would win.
constexpr std::array<uint8_t, kUnitClasses> BuildClassLossCategories() {
    std::array<uint8_t, kUnitClasses> table{};
    for (uint8_t& c : table)
        c = kLossInfantry;
    // The counter is an int because a range may end at 255; a uint8_t would wrap to 0 and the loop
    // would never end.
    for (const ClassRange& r : kCategoryRanges)
        for (int c = r.first; c <= r.last; ++c)
            table[std::size_t(c)] = r.category;
    return table;
}

} // namespace

const std::array<uint8_t, kUnitClasses> gClassLossCategory = BuildClassLossCategories();

int LossCategoryOfClass(int unitClass) {
    if (unitClass < 0 || unitClass >= kUnitClasses) return kLossInfantry;
    // The table holds these three as AFVs. They are tested before the movement type so that they
    // count as aircraft whatever gClassMovement says.
    if (unitClass == 44 || unitClass == 62 || unitClass == 243) return kLossAircraft;
    if (gClassMovement[unitClass] == kMobAir) return kLossAirTransport;
    return gClassLossCategory[std::size_t(unitClass)];
}
