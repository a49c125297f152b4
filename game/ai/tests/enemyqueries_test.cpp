// The three enemy queries on one row of a small map: the unit at (10, 10),
// its enemies along the row, so that a unit's distance is its column offset.
#include "ai/rules/enemyqueries.h"
#include "ai/tests/aitestsupport.h"
#include "battle/rules/replayrecords.h"
#include "combat/rules/destruction.h"
#include "combat/rules/transports.h"
#include "data/maprecords.h"
#include "data/unitplaces.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "platform/mapmodel/mapobjects.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Foe {
    int dx;
    uint8_t status = kStatusReady;
    bool seen = true;
    bool hidden = false;
    bool offMapClass = false;
    bool absent = false;
    bool inUse = true;
};

constexpr int kUnchanged = -2; // gNearestSeenEnemy keeps the value set before
constexpr int kBefore = 777;

struct QueryCase {
    std::string name;
    std::vector<Foe> foes;
    int count;
    int nearestSeen; // index into foes, -1, or kUnchanged
    int distance;
    int visibleDistance;
    int visible; // index into foes, or -1
};

Foe Status(int dx, uint8_t status) {
    Foe f{dx};
    f.status = status;
    return f;
}

const std::vector<QueryCase> kQueryCases = {
    {"OnlyAbandonedOrDestroyedEnemiesInSight",
     {Status(2, kStatusAbandoned), Status(3, kStatusDestroyed), Status(4, kStatusBurning)},
     0,
     kUnchanged,
     999,
     999,
     -1},
    {"RoutedEnemyCountsButIsNeverTheNearest", {Status(2, kStatusRouted)}, 1, 0, 999, 999, -1},
    {"PinnedEnemyIsTheNearest", {Status(6, kStatusPinned)}, 1, 0, 6, 6, 0},
    {"RetreatingEnemyIsNeverTheNearest", {Status(3, kStatusRetreating)}, 1, 0, 999, 999, -1},
    {"NoEnemyOnTheMap", {}, 0, kUnchanged, 999, 999, -1},
    {"HiddenNeighbourIsNearestButNotVisible",
     {[] {
          Foe f{1};
          f.hidden = true;
          f.seen = false;
          return f;
      }(),
      Foe{4}},
     1,
     1,
     1,
     4,
     1},
    {"EnemyOfTheOffMapKindIsNeverTheNearest",
     {[] {
         Foe f{2};
         f.offMapClass = true;
         f.seen = false;
         return f;
     }()},
     0,
     kUnchanged,
     999,
     999,
     -1},
    {"AbsentEnemyNeverCounts",
     {[] {
         Foe f{3};
         f.absent = true;
         return f;
     }()},
     0,
     kUnchanged,
     999,
     999,
     -1},
    {"RemovedUnitStillMarkedSeenNeverCounts",
     {[] {
         Foe f{3};
         f.inUse = false;
         return f;
     }()},
     0,
     kUnchanged,
     999,
     999,
     -1},
    {"FirstOfEqualNearestWins", {Foe{5}, Foe{3}, Foe{-3}}, 3, 1, 3, 3, 1},
    {"UnseenEnemyIsNearestButNotCounted",
     {[] {
          Foe f{2};
          f.seen = false;
          return f;
      }(),
      Foe{7}},
     1,
     1,
     2,
     2,
     0},
};

class EnemyQueries : public AiTest, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(EnemyQueries, CountDistanceAndNearestVisible) {
    const QueryCase& c = GetParam();
    const int unit = AiUnit(0, 1, 10, 10);
    std::vector<int> foes;
    for (const Foe& f : c.foes) {
        const int e = AiUnit(1, 1, 10 + f.dx, 10);
        gUnit[e].status = f.status;
        gUnit[e].offMapClass = f.offMapClass ? 1 : 0;
        gUnit[e].offMapNow = f.absent ? 1 : 0;
        gUnit[e].inUse = f.inUse ? 1 : 0;
        gLoc[e].hidden = f.hidden ? 1 : 0;
        if (f.seen) See(unit, e);
        foes.push_back(e);
    }
    auto unitOf = [&](int i) { return i < 0 ? i : foes[i]; };

    gNearestSeenEnemy = kBefore;
    EXPECT_EQ(CountSeenEnemies(unit), c.count);
    EXPECT_EQ(gNearestSeenEnemy, c.nearestSeen == kUnchanged ? kBefore : unitOf(c.nearestSeen));

    EXPECT_EQ(NearestEnemyDistance(unit), c.distance);
    EXPECT_EQ(gNearestSeenEnemy, -1);

    gNearestSeenEnemy = kBefore;
    int enemy = kBefore;
    EXPECT_EQ(NearestEnemy(unit, &enemy), c.visibleDistance);
    EXPECT_EQ(enemy, unitOf(c.visible));
    EXPECT_EQ(gNearestSeenEnemy, -1);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyQueries, ::testing::ValuesIn(kQueryCases),
                         [](const auto& info) { return info.param.name; });

// The side that decides who is an enemy is the one in the unit's location.
TEST_F(AiTest, SeenEnemiesAreOfTheOtherSideThanTheUnitsLocation) {
    const int unit = AiUnit(0, 1, 10, 10);
    const int own = AiUnit(0, 1, 12, 10);
    const int other = AiUnit(1, 1, 15, 10);
    See(unit, own);
    See(unit, other);
    gLoc[unit].side = 1;
    EXPECT_EQ(CountSeenEnemies(unit), 1);
    EXPECT_EQ(gNearestSeenEnemy, own);
}

// A loaded enemy is measured from its carrier's hex.
TEST_F(AiTest, LoadedEnemyIsMeasuredFromItsCarrier) {
    const int unit = AiUnit(0, 1, 10, 10);
    const int truck = AiUnit(1, 27, 14, 10);
    const int rider = AiUnit(1, 1, -1, -1);
    gUnit[rider].carrier = int16_t(truck);
    gUnit[truck].offMapClass = 1; // the truck itself does not count
    EXPECT_EQ(NearestEnemyDistance(unit), 4);
}

// The queries keep each side's slots between calls. A slot below the high
// water mark that comes back into play for the enemy (the allocator hands
// out a slot given up earlier, as to a crew or a launched raft) is measured
// by the next query.
TEST_F(AiTest, AnEnemyPutInAFreedSlotIsMeasured) {
    const int unit = AiUnit(0, 1, 10, 10);
    const int gone = AiUnit(1, 1, 20, 10);
    AiUnit(0, 1, 30, 30); // keeps the high-water mark above the freed slot
    gUnit[gone].inUse = 0;
    EXPECT_EQ(NearestEnemyDistance(unit), 999);
    const int arrived = AllocateUnit(1);
    ASSERT_EQ(arrived, gone);
    gUnit[arrived].inUse = 1;
    gUnit[arrived].carrier = -1;
    PlaceObject(arrived, 13, 10);
    gLoc[arrived].hidden = 0;
    EXPECT_EQ(NearestEnemyDistance(unit), 3);
    int enemy = -1;
    EXPECT_EQ(NearestEnemy(unit, &enemy), 3);
    EXPECT_EQ(enemy, arrived);
}

// The queries keep the carrier each enemy rides between calls. A rider
// loaded, unloaded or freed by its carrier's loss after a query is measured
// from where it is now at the next one: the rider stands two hexes off, the
// truck (which does not count itself) four, and the truck drives on to
// eight once the rider is loaded or was left behind.
struct CarrierCase {
    const char* name;
    void (*change)(int truck, int rider);
    int distance;
};

class CarrierChanges : public AiTest, public ::testing::WithParamInterface<CarrierCase> {};

TEST_P(CarrierChanges, AreMeasuredByTheNextQuery) {
    const int unit = AiUnit(0, 1, 10, 10);
    const int truck = AiUnit(1, 27, 12, 10);
    UnitRecord& t = gUnit[truck];
    t.motorised = t.vehicle = 1;
    t.speed = 20;
    t.liftCapacity = 220;
    t.offMapClass = 1;
    const int rider = AiUnit(1, 1, 12, 10);
    gUnit[rider].men = 4;
    gUnit[rider].speed = 6;
    PlaceObject(truck, 14, 10);
    EXPECT_EQ(NearestEnemyDistance(unit), 2);
    GetParam().change(truck, rider);
    PlaceObject(truck, 18, 10);
    EXPECT_EQ(NearestEnemyDistance(unit), GetParam().distance);
}

const CarrierCase kCarrierCases[] = {
    {"Loaded", [](int truck, int rider) { ASSERT_EQ(CanLoadUnit(truck, rider), truck); }, 8},
    {"LoadedAndUnloaded",
     [](int truck, int rider) {
         ASSERT_EQ(CanLoadUnit(truck, rider), truck);
         NearestEnemyDistance(0);
         UnloadPassenger(truck, false, 0, 0, 0);
     },
     4},
    {"FreedByTheCarriersLoss",
     [](int truck, int rider) {
         ASSERT_EQ(CanLoadUnit(truck, rider), truck);
         NearestEnemyDistance(0);
         PlaceObject(rider, 14, 10);
         DestroyUnit(truck, 0, -1);
     },
     4},
};

INSTANTIATE_TEST_SUITE_P(Cases, CarrierChanges, ::testing::ValuesIn(kCarrierCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With the check on, a carrier written raw that no rule noted stops the
// program at the next query.
TEST_F(AiTest, AnUnnotedCarrierStopsTheCheckedProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int unit = AiUnit(0, 1, 10, 10);
    const int truck = AiUnit(1, 27, 14, 10);
    const int rider = AiUnit(1, 1, 12, 10);
    EXPECT_DEATH(
        {
            setenv("ZR_CHECK_ENEMY_PLACES", "1", 1);
            unsetenv("ZR_CHECK_ENEMY_LISTS"); // whose check would stop it first
            NearestEnemyDistance(unit);
            gUnit[rider].carrier = int16_t(truck);
            NearestEnemyDistance(unit);
            std::exit(0);
        },
        "nearest enemy of unit [0-9]+ differs from a walk over every slot");
}

// With the check on, a unit put into play by a raw write that no rule noted
// stops the program at the next query.
TEST_F(AiTest, AnUnnotedEnemyStopsTheCheckedProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int unit = AiUnit(0, 1, 10, 10);
    const int gone = AiUnit(1, 1, 20, 10);
    AiUnit(0, 1, 30, 30);
    gUnit[gone].inUse = 0;
    EXPECT_DEATH(
        {
            setenv("ZR_CHECK_ENEMY_LISTS", "1", 1);
            NearestEnemyDistance(unit);
            gUnit[gone].inUse = 1;
            NearestEnemyDistance(unit);
            std::exit(0);
        },
        "kept list of side 1's units is stale: unit [0-9]+ missing");
}

// The queries keep the enemies filed by blocks of hexes between calls. An
// enemy filed far off (40 hexes east) whose place a rule writes after a
// query is measured where it stands now at the next one, also after more
// moves of other units than the notes of written places keep.
struct PlaceCase {
    const char* name;
    void (*write)(int enemy, int own);
    int distance;
};

class PlaceWrites : public AiTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PlaceWrites, AreMeasuredByTheNextQuery) {
    const int unit = AiUnit(0, 1, 10, 10);
    const int enemy = AiUnit(1, 1, 39, 10);
    const int own = AiUnit(0, 1, 30, 30);
    EXPECT_EQ(NearestEnemyDistance(unit), 29);
    int seen = -1;
    EXPECT_EQ(NearestEnemy(unit, &seen), 29);
    GetParam().write(enemy, own);
    EXPECT_EQ(NearestEnemyDistance(unit), GetParam().distance);
    EXPECT_EQ(NearestEnemy(unit, &seen), GetParam().distance);
    EXPECT_EQ(seen, enemy);
}

const PlaceCase kPlaceCases[] = {
    {"Moved", [](int enemy, int) { PlaceObject(enemy, 13, 11); }, 4},
    {"MovedWithinItsBlock", [](int enemy, int) { PlaceObject(enemy, 36, 10); }, 26},
    {"RestoredFromARecord",
     [](int enemy, int) {
         ObjectLocation record = gLoc[enemy];
         record.x = 12;
         RestoreRecordedObject(enemy, record);
     },
     2},
    {"AfterMoreMovesThanTheNotesKeep",
     [](int enemy, int own) {
         for (int i = 0; i < kPlaceNotesKept + 10; ++i)
             PlaceObject(own, 30 + i % 2, 30);
         PlaceObject(enemy, 10, 14);
         for (int i = 0; i < kPlaceNotesKept; ++i)
             PlaceObject(own, 30 + i % 2, 30);
     },
     4},
    {"OffTheMapAndBack",
     [](int enemy, int) {
         PlaceObject(enemy, -1, -1);
         NearestEnemyDistance(0);
         PlaceObject(enemy, 5, 10);
     },
     5},
};

INSTANTIATE_TEST_SUITE_P(Cases, PlaceWrites, ::testing::ValuesIn(kPlaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Enemies at the same distance in blocks met in another order than their
// slots: the unhidden one of the lowest slot is the nearest, whichever
// block it is filed in.
TEST_F(AiTest, TheLowestSlotOfEqualNearestWinsAcrossBlocks) {
    const int unit = AiUnit(0, 1, 8, 8);  // the first hex of a block
    const int west = AiUnit(1, 1, 5, 8);  // the block to the west
    const int east = AiUnit(1, 1, 11, 8); // the unit's own block
    AiUnit(1, 1, 8, 5);                   // the block to the north, as near
    int enemy = -1;
    EXPECT_EQ(NearestEnemy(unit, &enemy), 3);
    EXPECT_EQ(enemy, west);
    gLoc[west].hidden = 1;
    EXPECT_EQ(NearestEnemy(unit, &enemy), 3);
    EXPECT_EQ(enemy, east);
    PlaceObject(west, 9, 8);
    EXPECT_EQ(NearestEnemyDistance(unit), 1);
    EXPECT_EQ(NearestEnemy(unit, &enemy), 3);
    EXPECT_EQ(enemy, east);
}

// With the check on, a raw write that no rule noted stops the program at
// the next query: a place (the enemy blocks' check) or a unit put into
// play for neither side (the lists' check).
struct UnnotedCase {
    const char* name;
    const char* check;
    void (*write)(int enemy);
    const char* message;
};

class UnnotedWrites : public AiTest, public ::testing::WithParamInterface<UnnotedCase> {};

TEST_P(UnnotedWrites, StopTheCheckedProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int unit = AiUnit(0, 1, 10, 10);
    const int enemy = AiUnit(1, 1, 40, 10);
    EXPECT_DEATH(
        {
            setenv(GetParam().check, "1", 1);
            NearestEnemyDistance(unit);
            GetParam().write(enemy);
            NearestEnemyDistance(unit);
            std::exit(0);
        },
        GetParam().message);
}

const UnnotedCase kUnnotedCases[] = {
    {"Place", "ZR_CHECK_ENEMY_CELLS", [](int enemy) { gLoc[enemy].x = 12; },
     "enemy cells of side 1 are stale: unit [0-9]+'s place was written unnoted"},
    {"UnitOfNeitherSide", "ZR_CHECK_ENEMY_LISTS", [](int enemy) { gUnit[enemy].side = 2; },
     "kept lists of units are stale: unit [0-9]+ of side 2"},
};

INSTANTIATE_TEST_SUITE_P(Cases, UnnotedWrites, ::testing::ValuesIn(kUnnotedCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
