// The named class sets that several rules share: each holds exactly its
// classes over all 256, and each of those is the class its name says.
#include "data/unitclass.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

struct ClassSetCase {
    const char* set;
    bool (*member)(int);
    std::map<int, std::string> classes;
};

TEST(UnitClassSets, EachSetHoldsItsNamedClassesAndNoOther) {
    const ClassSetCase cases[] = {
        {"machine guns",
         IsMachineGunClass,
         {{4, "Machinegun"},
          {144, "Para MG"},
          {193, "MG Unit"},
          {194, "MG Section"},
          {233, "Machinegun Section"},
          {241, "Machine Gun Team"}}},
        // The AA machine gun joins the machine guns where a rule counts it.
        {"machine guns with the AA machine gun",
         IsAnyMachineGunClass,
         {{4, "Machinegun"},
          {29, "Infantry AA MG"},
          {144, "Para MG"},
          {193, "MG Unit"},
          {194, "MG Section"},
          {233, "Machinegun Section"},
          {241, "Machine Gun Team"}}},
        {"observers on foot",
         IsFootObserverClass,
         {{63, "Forward Observer"},
          {210, "Mtn FO"},
          {212, "Para FO"},
          {216, "Marine FO"},
          {249, "Ranger FO"}}},
        {"observers",
         IsObserverClass,
         {{57, "FO Vehicle"},
          {63, "Forward Observer"},
          {210, "Mtn FO"},
          {212, "Para FO"},
          {216, "Marine FO"},
          {249, "Ranger FO"}}},
    };
    for (const ClassSetCase& c : cases) {
        std::map<int, std::string> found;
        for (int unitClass = 0; unitClass < kUnitClasses; ++unitClass)
            if (c.member(unitClass)) found[unitClass] = UnitClassName[unitClass];
        EXPECT_EQ(found, c.classes) << c.set;
    }
}

} // namespace
