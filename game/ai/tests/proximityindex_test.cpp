// The bombardment plan's proximity scores filed by row against the walk over
// every unit slot, on random battles of a 160 x 200 map: units of every
// category (fortifications and carriers, which never count, among them) on
// both sides, loaded in carriers, off the map, shaken or unused, so that the
// row test meets every kind of distance.
#include "combat/rules/proximity.h"
#include "combat/tests/combattestsupport.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/unitrecord.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Infantry, tank, carrier, truck, gun, support weapon, fortification, bunker.
constexpr int kClasses[] = {1, 13, 24, 27, 6, 5, 0, 254};

class ProximityIndexSweep : public CombatTest {
  protected:
    void Build(uint32_t seed, int count) {
        gMaxX = 160;
        gMaxY = 200;
        std::mt19937 rng(seed);
        auto pick = [&rng](int n) { return int(rng() % uint32_t(n)); };
        // Crowded seeds stand within a few rows, so that many units count.
        const int rows = seed % 2 == 0 ? 198 : 12;
        std::vector<int> units;
        for (int i = 0; i < count; ++i) {
            const int u = Unit(pick(2), kClasses[pick(8)], 1 + pick(158), 1 + pick(rows));
            UnitRecord& r = gUnit[u];
            r.status = uint8_t(pick(10) < 6 ? kStatusReady : pick(7));
            r.inUse = pick(15) != 0;
            if (pick(20) == 0) gLoc[u].side = int16_t(1 - r.side);
            if (pick(20) == 0) gLoc[u].x = gLoc[u].y = -1;
            if (pick(40) == 0) gLoc[u].y = int16_t(250 + pick(50)); // below the tables
            units.push_back(u);
        }
        for (int u : units)
            if (pick(8) == 0) gUnit[u].carrier = int16_t(units[pick(count)]);
    }
};

TEST_F(ProximityIndexSweep, ScoresAsTheWalkOverEverySlot) {
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        ClearBattleState();
        SetUp();
        Build(seed, 300);
        for (int unit : {0, 7, 150, 299, -1}) {
            for (bool own : {true, false}) {
                const ProximityIndex index(unit, own);
                for (int other = -1; other <= gUnitCount; ++other)
                    ASSERT_EQ(index.Score(other), ProximityScore(unit, other, own))
                        << "unit " << unit << " other " << other << " own " << own;
            }
        }
    }
}

} // namespace
