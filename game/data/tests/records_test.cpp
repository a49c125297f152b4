#include "data/formation.h"
#include "data/leader.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"

#include <cstddef>
#include <cstring>
#include <gtest/gtest.h>

TEST(Records, SizesAreTheFileLayouts) {
    const struct {
        const char* name;
        std::size_t size, expected;
    } cases[] = {
        {"UnitRecord", sizeof(UnitRecord), 261},
        {"FormationRecord", sizeof(FormationRecord), 60},
        {"LeaderRecord", sizeof(LeaderRecord), 40},
        {"ObjectLocation", sizeof(ObjectLocation), 19},
        {"HexRecord", sizeof(HexRecord), 15},
        {"HexEdge", sizeof(HexEdge), 13},
        {"ScenarioHeader", sizeof(ScenarioHeader), 594},
        {"WeaponRecord", sizeof(WeaponRecord), 36},
        {"UnitTemplate", sizeof(UnitTemplate), 101},
        {"gUnit", sizeof gUnit, 261000},
        {"gForm", sizeof gForm, 24000},
        {"gLeader", sizeof gLeader, 40000},
        {"gLoc", sizeof gLoc, 608000},
        {"gBlock", sizeof gBlock, 480000},
        {"gEdge", sizeof gEdge, 416000},
        {"gWay", sizeof gWay, 200000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.size, c.expected) << c.name;
}

TEST(Records, NamedOffsets) {
    const struct {
        const char* name;
        std::size_t offset, expected;
    } cases[] = {
        {"unit class", offsetof(UnitRecord, unitClass), 16},
        {"unit weapons", offsetof(UnitRecord, weapon), 26},
        {"unit armour", offsetof(UnitRecord, armour), 62},
        {"unit men", offsetof(UnitRecord, men), 116},
        {"unit passenger", offsetof(UnitRecord, passenger), 129},
        {"unit leader", offsetof(UnitRecord, leader), 136},
        {"unit template", offsetof(UnitRecord, templateSlot), 165},
        {"unit carrier", offsetof(UnitRecord, carrier), 175},
        {"unit in use", offsetof(UnitRecord, inUse), 177},
        {"unit crew link", offsetof(UnitRecord, crewLink), 190},
        {"unit weapon nations", offsetof(UnitRecord, weaponNation), 204},
        {"unit winter icon", offsetof(UnitRecord, winterIcon), 248},
        {"formation hq", offsetof(FormationRecord, hq), 20},
        {"formation number", offsetof(FormationRecord, number), 30},
        {"formation in use", offsetof(FormationRecord, inUse), 35},
        {"leader in use", offsetof(LeaderRecord, inUse), 29},
        {"location hidden", offsetof(ObjectLocation, hidden), 14},
        {"location side", offsetof(ObjectLocation, side), 15},
        {"hex flags", offsetof(HexRecord, flags), 7},
        {"hex smoke", offsetof(HexRecord, smoke), 13},
        {"scenario missions", offsetof(ScenarioHeader, mission), 13},
        {"scenario turn", offsetof(ScenarioHeader, turn), 16},
        {"scenario prepared", offsetof(ScenarioHeader, preparedScenario), 471},
        {"template in use", offsetof(UnitTemplate, inUse), 87},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.offset, c.expected) << c.name;
}

TEST(Records, ClassTables) {
    EXPECT_STREQ(UnitClassName[0], "Fortifications");
    EXPECT_STREQ(UnitClassName[55], "HQ");
    EXPECT_STREQ(UnitClassName[126], "Gun APC");
    EXPECT_STREQ(UnitClassName[255], "Heavy Glider");
    const struct {
        int unitClass, category, turret, mobility;
    } cases[] = {
        {0, kCatArmour, 1, kMobFoot},       {13, kCatArmour, 1, kMobTracked},
        {27, kCatSoft, 0, kMobWheeled},     {1, kCatInfantry, 0, kMobFoot},
        {2, kCatSupport, 0, kMobFoot},      {6, kCatGun, 0, kMobFoot},
        {10, kCatArtillery, 0, kMobFoot},   {24, kCatCarrier, 1, kMobTracked},
        {42, kCatSoft, 0, kMobAssaultBoat}, {34, kCatCarrier, 1, kMobAmphibious},
        {53, kCatArmour, 0, kMobAir},       {198, kCatArtillery, 1, kMobBoat},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UnitClassCategory[c.unitClass], c.category) << c.unitClass;
        EXPECT_EQ(UnitClassHasTurret[c.unitClass], c.turret) << c.unitClass;
        EXPECT_EQ(UnitClassMobility[c.unitClass], c.mobility) << c.unitClass;
    }
    for (int c = 0; c < kUnitClasses; ++c) {
        EXPECT_GE(UnitClassCategory[c], 1) << c;
        EXPECT_LE(UnitClassCategory[c], 7) << c;
    }
}
