// The nearest-enemy queries against a plain walk over every unit slot, on
// random battles of a 160 x 200 map: units of both sides anywhere on it, off
// the map, loaded in carriers, hidden, unused, fighting from off the map or
// shaken, so that every rule of the queries and every kind of distance
// (carriers, two units off the map) meets the quick row test.
#include "ai/rules/enemyqueries.h"
#include "ai/tests/aitestsupport.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"

#include <gtest/gtest.h>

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
        // Some units ride in others, some in a carrier off the map.
        for (int u : units)
            if (pick(8) == 0) gUnit[u].carrier = int16_t(units[pick(count)]);
    }
};

TEST_F(NearestEnemySweep, AnswersAsTheWalkOverEverySlot) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        ClearBattleState();
        SetUp();
        Build(seed, seed % 3 == 0 ? 40 : 400);
        for (int u = 0; u < gUnitCount; ++u) {
            int refAll = -1, refSeen = -1, seen = -2;
            const int all = ReferenceNearest(u, false, &refAll);
            const int visible = ReferenceNearest(u, true, &refSeen);
            gNearestSeenEnemy = 5;
            ASSERT_EQ(NearestEnemyDistance(u), all) << "unit " << u;
            EXPECT_EQ(gNearestSeenEnemy, -1);
            ASSERT_EQ(NearestEnemy(u, &seen), visible) << "unit " << u;
            ASSERT_EQ(seen, refSeen) << "unit " << u;
        }
    }
}

} // namespace
