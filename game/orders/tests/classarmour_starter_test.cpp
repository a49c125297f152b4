// The armoured classes against the starter installation: every unit type
// of an armoured class has armour, and every armoured class is of an
// armoured category.
#include "common/testsupport/testpaths.h"
#include "data/battlestate.h"
#include "data/classarmour.h"
#include "data/oobcache.h"
#include "data/unitclass.h"
#include "platform/gamefolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

// Checks that three sources agree on which classes are armoured: the per-class flag, the class
// category and the armour values of the units loaded from the game folder. The first test reads
// the class tables alone. The second sets the game folder, then loads each unit through the shared
// template cache and releases it again.
TEST(ArmouredClasses, AreArmouredCategoriesThatDoNotFly) {
    for (int c = 0; c < kUnitClasses; ++c) {
        if (!gClassArmoured[c]) continue;
        EXPECT_TRUE(gClassCategory[c] == kCatArmour || gClassCategory[c] == kCatCarrier) << c;
        EXPECT_FALSE(IsAirClass(c)) << c;
    }
    for (int c : {12, 13, 14, 18, 19, 11, 25, 24, 254}) // tanks, guns, cars, carriers, bunkers
        EXPECT_EQ(+gClassArmoured[c], 1) << c;
}

TEST(ArmouredClasses, EveryStarterUnitTypeOfOneHasArmour) {
    SetGameFolder(zrtest::GameDir());
    ClearBattleState();
    int armoured = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(zrtest::GameDir() / "game data/oobs")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("zrob", 0) != 0) continue;
        // Characters 4 to 6 of the file name are the nation number, so "zrob012" gives 12;
        // std::stoi throws if they do not start with a number.
        const int nation = std::stoi(name.substr(4, 3));
        for (int number = 1; number < 1000; ++number) {
            const int slot = CacheOobUnit(-1, nation, number);
            if (slot < 0) continue;
            const UnitTemplate& t = gTemplateCache[slot];
            if (t.name[0] != 0 && gClassArmoured[t.unitClass]) {
                ++armoured;
                // The seven faces are summed, so one plated face is enough.
                int steel = 0;
                for (int face = 0; face < 7; ++face)
                    steel += t.armour[face];
                EXPECT_GT(steel, 0)
                    << t.name << " of nation " << nation << ", class " << int(t.unitClass);
            }
            // Released before the next number, so templates do not pile up in the cache over 999
            // tries per nation.
            ReleaseTemplate(slot);
        }
    }
    // Without this the test would pass when no file or unit matched.
    EXPECT_GT(armoured, 20);
    ClearBattleState();
    ClearOobCaches();
}

} // namespace
