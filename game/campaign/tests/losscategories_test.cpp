#include "campaign/rules/losscategories.h"

#include "data/unitclass.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

// The classes of each category as the report's table lists them, ranges
// written "a-b"; every class not listed is infantry (4).
const char* const kListedClasses[kLossCategories] = {
    "",
    "0, 11-15, 17-19, 21-22, 30, 35-39, 44, 50, 52-53, 57, 59, 62, 102-108, 120-124, 128-132, "
    "134-135, 137, 139, 159, 175, 228, 230-231, 240, 243-244, 253-254",
    "23-25, 32-34, 41, 47, 125-127, 133, 136, 138, 232, 252, 255",
    "5-9, 16, 29, 151-154, 157-158, 184, 196, 200-202, 224, 237-238, 242",
    "",
    "2, 4, 165, 193-194, 206, 217, 233, 241",
    "26-28, 42, 48, 56, 60-61, 109, 167, 180-183",
    "10, 31, 43, 46, 155-156, 197-199",
    "",
    "",
};

std::array<int, kUnitClasses> ExpectedTable() {
    std::array<int, kUnitClasses> table;
    table.fill(kLossInfantry);
    for (int category = 0; category < kLossCategories; ++category) {
        std::istringstream in(kListedClasses[category]);
        std::string item;
        while (std::getline(in, item, ',')) {
            int first = 0, last = 0;
            const int n = std::sscanf(item.c_str(), "%d-%d", &first, &last);
            if (n < 1) continue;
            if (n == 1) last = first;
            for (int c = first; c <= last; ++c)
                table[std::size_t(c)] = category;
        }
    }
    return table;
}

} // namespace

TEST(LossCategories, EveryClassHasTheCategoryOfItsRow) {
    const std::array<int, kUnitClasses> expected = ExpectedTable();
    for (int c = 0; c < kUnitClasses; ++c)
        EXPECT_EQ(+gClassLossCategory[std::size_t(c)], expected[std::size_t(c)]) << "class " << c;
}

// The fighting aircraft count as aircraft and every other class that moves
// by air as an air transport, whatever the table says; a class that starts
// to move by air (an airborne unit was built) follows it.
TEST(LossCategories, AirClassesAreSortedAfterTheTable) {
    struct Case {
        int unitClass, category;
    } cases[] = {
        {44, kLossAircraft},     {62, kLossAircraft},     {243, kLossAircraft},
        {47, kLossAirTransport}, {50, kLossAirTransport}, {53, kLossAirTransport},
        {60, kLossAirTransport}, {61, kLossAirTransport}, {255, kLossAirTransport},
        {0, kLossAfv},           {23, kLossApc},          {5, kLossArtillery},
        {20, kLossInfantry},     {2, kLossSupportWeapon}, {26, kLossSoftVehicle},
        {10, kLossOffBoard},     {-1, kLossInfantry},     {256, kLossInfantry},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LossCategoryOfClass(c.unitClass), c.category) << "class " << c.unitClass;

    const uint8_t saved = gClassMovement[20];
    gClassMovement[20] = kMobAir;
    EXPECT_EQ(LossCategoryOfClass(20), kLossAirTransport);
    gClassMovement[20] = saved;
}
