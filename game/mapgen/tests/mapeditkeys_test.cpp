// The map edit keys as a table, the region answers, the exclusive beach and
// river-crossing switches with the question of who assaults, the house type
// lock and the reset of the victory objectives.
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "common/testsupport/byvalue.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "mapgen/rules/buildings.h"
#include "mapgen/rules/mapeditkeys.h"
#include "mapgen/tests/mapgentestsupport.h"

namespace {

using A = MapEditKeyAction;

// Covers the keys that have an action and several that must give None. 0 and -1 are among the
// latter, so a value that is no character must also be looked up without harm.
TEST(MapEditKeys, EachKeyHasItsAction) {
    struct Case {
        int key;
        A action;
    } cases[] = {
        {'\r', A::PaintAtCursor},
        {'#', A::ClearMapText},
        {'$', A::BeachSwitch},
        {'*', A::SetHexHeight},
        {',', A::RegionWithGenerator},
        {'.', A::FlipHexGrid},
        {';', A::HouseLock},
        {'<', A::SetObstacleHeight},
        {'=', A::SameRegionAgain},
        {'>', A::SetDensity},
        {'^', A::RiverSwitch},
        {'_', A::FlipObjectiveDisplay},
        {'m', A::FlipMapText},
        {'|', A::ShowRegion},
        // The key arrives lower-cased: an upper-case M is no key of the table.
        {'M', A::None},
        {'a', A::None},
        {'+', A::None},
        {'\x1b', A::None},
        {0, A::None},
        {-1, A::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(MapEditKeyActionOf(c.key), c.action);
    }
}

// Sets drop repeats, so their sizes equal the table's length only if keys and actions are both
// distinct. With 14 rows and one key used twice, the key set would hold 13.
TEST(MapEditKeys, NoTwoKeysShareAnAction) {
    std::set<int> keys;
    std::set<A> actions;
    for (const MapEditKeyRow& row : kMapEditKeys) {
        keys.insert(row.key);
        actions.insert(row.action);
        // None is the answer for a key that is not in the table, so a row carrying it could not be
        // told from a missing one.
        EXPECT_NE(row.action, A::None);
    }
    EXPECT_EQ(keys.size(), std::size(kMapEditKeys));
    EXPECT_EQ(actions.size(), std::size(kMapEditKeys));
}

// A negative number cancels and one above 249 is held at 249. The exception is 500, which opens
// the generator when that is offered, so it has to be recognised before the limit applies; without
// the offer it becomes region 249 like 300 does.
TEST(MapEditKeys, RegionAnswers) {
    using K = RegionAnswerKind;
    struct Case {
        int typed;
        bool generatorOffered;
        K kind;
        int region;
    } cases[] = {
        {300, true, K::Region, 249},   {-5, true, K::Cancel, 0},     {500, true, K::Generator, 0},
        {500, false, K::Region, 249},  {-9999, false, K::Cancel, 0}, {0, true, K::Region, 0},
        {249, false, K::Region, 249},  {250, true, K::Region, 249},  {137, true, K::Region, 137},
        {32767, true, K::Region, 249},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.typed) + (c.generatorOffered ? " with" : " without"));
        const RegionAnswer a = ReadRegionAnswer(c.typed, c.generatorOffered);
        EXPECT_EQ(a.kind, c.kind);
        // The region counts only for an answer of kind Region; the 0 in the other rows is a filler
        // and is not compared.
        if (c.kind == K::Region) {
            EXPECT_EQ(a.region, c.region);
        }
    }
}

using MapEditRules = MapGenTest;

// Each flip starts from the state the one before it left, so the order of the calls matters. The
// result tells whether the map is now of the kind asked for: true when the flip turned it on,
// false when it turned it off.
TEST_F(MapEditRules, BeachAndRiverCrossingExcludeEachOther) {
    gWideRiver = 1;
    EXPECT_TRUE(FlipAssaultMap(AssaultMapKind::Beach));
    EXPECT_EQ(gBeach, 1);
    EXPECT_EQ(gWideRiver, 0);
    EXPECT_TRUE(FlipAssaultMap(AssaultMapKind::RiverCrossing));
    EXPECT_EQ(gWideRiver, 1);
    EXPECT_EQ(gBeach, 0);
    // Back to a normal map: the other kind stays off.
    EXPECT_FALSE(FlipAssaultMap(AssaultMapKind::RiverCrossing));
    EXPECT_EQ(gWideRiver, 0);
    EXPECT_EQ(gBeach, 0);
}

// The key is the character of the side that assaults: '1' gives side 1 the assault and side 0 the
// defence. The number 0 is not the character '0' and is refused, like other keys, with both
// missions left as they were.
TEST_F(MapEditRules, TheAssaultAnswerGivesOneSideAssaultAndTheOtherDefend) {
    struct Case {
        int key;
        bool taken;
        uint8_t mission0, mission1;
    } cases[] = {
        {'0', true, kMissionAssault, kMissionDefend}, {'1', true, kMissionDefend, kMissionAssault},
        {'2', false, kMissionAdvance, kMissionDelay}, {'y', false, kMissionAdvance, kMissionDelay},
        {0, false, kMissionAdvance, kMissionDelay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        gScenario.mission[0] = kMissionAdvance;
        gScenario.mission[1] = kMissionDelay;
        // The answer only makes sense while neither side assaults, so the missions are set anew
        // for each case and this start is checked before the key is applied.
        ASSERT_TRUE(NeitherSideAssaults());
        EXPECT_EQ(ApplyAssaultAnswer(c.key), c.taken);
        EXPECT_EQ(gScenario.mission[0], c.mission0);
        EXPECT_EQ(gScenario.mission[1], c.mission1);
        EXPECT_EQ(NeitherSideAssaults(), !c.taken);
    }
}

// -1 stands both for no house placed and for no lock, so locking to a last house of -1 leaves the
// lock open. The toggle returns whether a lock is now in place: false with no house, true once
// type 7 is locked, false again when released.
TEST_F(MapEditRules, TheHouseLockLocksToTheLastHouseAndUnlocks) {
    gLockedHouseType = -1;
    gLastHouseType = -1;
    LockHouseTypeToLast();
    EXPECT_EQ(gLockedHouseType, -1) << "no house placed yet";
    EXPECT_FALSE(ToggleHouseTypeLock());
    EXPECT_EQ(gLockedHouseType, -1);
    gLastHouseType = 7;
    EXPECT_TRUE(ToggleHouseTypeLock());
    EXPECT_EQ(gLockedHouseType, 7);
    EXPECT_FALSE(ToggleHouseTypeLock());
    EXPECT_EQ(gLockedHouseType, -1);
    LockHouseTypeToLast();
    EXPECT_EQ(gLockedHouseType, 7);
    // Both are globals, so they are put back to -1 for the tests that run later.
    gLockedHouseType = gLastHouseType = -1;
}

TEST_F(MapEditRules, ResettingTheObjectivesRemovesEveryOneAndItsFlag) {
    // The starting values differ from the reset ones in every field, so a field the reset forgot
    // would show. Objective i and its flag at kObjectiveFlagBase + i belong together and are
    // filled alike.
    for (int i = 0; i < kObjectiveCount; ++i) {
        gScenario.objectiveX[i] = uint8_t(5 + i);
        gScenario.objectiveY[i] = 9;
        gScenario.objectiveValue[i] = 10;
        gScenario.objectiveOwner[i] = 0;
        gLoc[kObjectiveFlagBase + i].x = int16_t(5 + i);
        gLoc[kObjectiveFlagBase + i].y = 9;
    }
    ResetVictoryObjectives();
    for (int i = 0; i < kObjectiveCount; ++i) {
        SCOPED_TRACE(i);
        // A removed objective has both coordinates at 222, while its flag goes to 0, 0; the two
        // marks are not interchangeable.
        EXPECT_EQ(gScenario.objectiveX[i], 222);
        EXPECT_EQ(gScenario.objectiveY[i], 222);
        EXPECT_EQ(gScenario.objectiveValue[i], 50);
        EXPECT_EQ(gScenario.objectiveOwner[i], 2);
        EXPECT_EQ(zrtest::ByValue(gLoc[kObjectiveFlagBase + i].x), 0);
        EXPECT_EQ(zrtest::ByValue(gLoc[kObjectiveFlagBase + i].y), 0);
    }
}

} // namespace
