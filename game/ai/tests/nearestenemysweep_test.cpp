// The enemy queries against a plain walk over every unit slot, on random
// battles of a 160 x 200 map: units of both sides anywhere on it, off the
// map, loaded in carriers, hidden, unused, fighting from off the map or
// shaken, seen by few, so that every rule of the queries and every kind of
// distance (carriers, two units off the map) meets the quick row test and
// the count of seen enemies passes runs of unseen slots.
#include "ai/rules/enemyqueries.h"
#include "ai/tests/aitestsupport.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/unitrecord.h"
#include "data/visibility.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// The queries as written first: every slot below the count, the distance of
// each enemy they measure.
int ReferenceNearest(int unit, bool seenOnly, int* enemy) {
    *enemy = -1;
    const int side = gLoc[unit].side;
    int nearest = 999;
    for (int e = 0; e < gUnitCount && e < kMaxUnits; ++e) {
        const UnitRecord& r = gUnit[e];
        if (r.inUse == 0 || r.side != 1 - side || r.offMapClass != 0 || r.offMapNow != 0 ||
            r.status > kStatusPinned || (seenOnly && gLoc[e].hidden))
            continue;
        const int d = UnitDistance(e, unit);
        if (d < nearest) {
            nearest = d;
            *enemy = e;
        }
    }
    return nearest;
}

// The seen enemies as a list: present, Routed or better, of another side
// than the unit's location; the nearest is the first of the closest.
int ReferenceSeen(int unit, int* nearestSeen) {
    std::vector<int> seen;
    for (int e = 0; e < gUnitCount && e < kMaxUnits; ++e)
        if (gLosList[unit][e] == 1 && gUnit[e].inUse && !gUnit[e].offMapNow &&
            gUnit[e].status <= kStatusRouted && gUnit[e].side != gLoc[unit].side)
            seen.push_back(e);
    if (!seen.empty())
        *nearestSeen = *std::min_element(seen.begin(), seen.end(), [unit](int a, int b) {
            return UnitDistance(unit, a) < UnitDistance(unit, b);
        });
    return int(seen.size());
}

class NearestEnemySweep : public AiTest {
  protected:
    // A battle of `count` units drawn from the seed.
    void Build(uint32_t seed, int count) {
        gMaxX = 160;
        gMaxY = 200;
        std::mt19937 rng(seed);
        auto pick = [&rng](int n) { return int(rng() % uint32_t(n)); };
        std::vector<int> units;
        for (int i = 0; i < count; ++i) {
            const int u = AiUnit(pick(2), 1, 1 + pick(158), 1 + pick(198));
            UnitRecord& r = gUnit[u];
            r.status = uint8_t(pick(10) < 7 ? kStatusReady : pick(7));
            r.inUse = pick(20) != 0;
            r.offMapClass = pick(25) == 0;
            r.offMapNow = pick(25) == 0;
            gLoc[u].hidden = uint8_t(pick(3) == 0);
            // The side the location records decides who the enemies are.
            if (pick(30) == 0) gLoc[u].side = int16_t(1 - r.side);
            if (pick(20) == 0) gLoc[u].x = gLoc[u].y = -1;
            units.push_back(u);
        }
        // Each unit sees a few slots; other entries hold what the spotting
        // rules leave there besides 1.
        for (int u : units)
            for (int e = 0; e < gUnitCount; ++e)
                gLosList[u][e] = uint8_t(pick(12) == 0 ? 1 : pick(4) == 0 ? 2 : 0);
        // Some units ride in others, some in a carrier off the map.
        for (int u : units)
            if (pick(8) == 0) gUnit[u].carrier = int16_t(units[pick(count)]);
    }
};

// Every query of every unit against the walks over every slot.
void ExpectAnswersOfTheWalk() {
    for (int u = 0; u < gUnitCount; ++u) {
        int refAll = -1, refSeen = -1, seen = -2;
        const int all = ReferenceNearest(u, false, &refAll);
        const int visible = ReferenceNearest(u, true, &refSeen);
        gNearestSeenEnemy = 5;
        ASSERT_EQ(NearestEnemyDistance(u), all) << "unit " << u;
        EXPECT_EQ(gNearestSeenEnemy, -1);
        ASSERT_EQ(NearestEnemy(u, &seen), visible) << "unit " << u;
        ASSERT_EQ(seen, refSeen) << "unit " << u;
        int both = -2, unhidden = -2;
        gNearestSeenEnemy = 5;
        NearestEnemyDistances(u, &both, &unhidden);
        ASSERT_EQ(both, all) << "unit " << u;
        ASSERT_EQ(unhidden, visible) << "unit " << u;
        EXPECT_EQ(gNearestSeenEnemy, -1);
        int refNearestSeen = 7, nearestSeen = 7;
        const int refCount = ReferenceSeen(u, &refNearestSeen);
        gNearestSeenEnemy = 7;
        ASSERT_EQ(CountSeenEnemies(u), refCount) << "unit " << u;
        nearestSeen = gNearestSeenEnemy;
        ASSERT_EQ(nearestSeen, refNearestSeen) << "unit " << u;
    }
}

TEST_F(NearestEnemySweep, AnswersAsTheWalkOverEverySlot) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        ClearBattleState();
        SetUp();
        Build(seed, seed % 3 == 0 ? 40 : 400);
        ExpectAnswersOfTheWalk();
    }
}

// Units that move between the queries (most a few hexes, some across the
// map or off it, with the hidden flags changing too) are measured where
// they stand at each query, as the walk over every slot measures them.
TEST_F(NearestEnemySweep, AnswersAsTheWalkWhileUnitsMove) {
    for (uint32_t seed = 21; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        ClearBattleState();
        SetUp();
        Build(seed, 300);
        std::mt19937 rng(seed);
        auto pick = [&rng](int n) { return int(rng() % uint32_t(n)); };
        for (int round = 0; round < 4; ++round) {
            SCOPED_TRACE(round);
            const int moves = round == 2 ? 400 : 1 + pick(40);
            for (int m = 0; m < moves; ++m) {
                const int u = pick(gUnitCount);
                const ObjectLocation& at = gLoc[u];
                if (pick(10) == 0)
                    PlaceObject(u, pick(10) == 0 ? -1 : pick(160), pick(10) == 0 ? -1 : pick(200));
                else if (at.x >= 0 && at.y >= 0)
                    PlaceObject(u, std::clamp(at.x + pick(7) - 3, 0, 159),
                                std::clamp(at.y + pick(7) - 3, 0, 199));
                gLoc[u].hidden = uint8_t(pick(3) == 0);
            }
            ExpectAnswersOfTheWalk();
        }
    }
}

} // namespace
