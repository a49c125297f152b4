// The target list against the list built with a sight line traced twice for
// every seen enemy (once to prune, once for its range), on random battles of
// the 40 x 40 map with woods, hills and smoke: the same list and the same
// row of the visibility matrix, pruned sightings, snipers and demolition
// charges included.
#include "combat/rules/combatflags.h"
#include "combat/rules/penetration.h"
#include "combat/rules/sight.h"
#include "combat/tests/combattestsupport.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "data/visibility.h"
#include "orders/rules/targetlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <vector>

namespace {

constexpr int kDemolitionClass = 228;
constexpr int kSniperClass = 45;

bool StandsVisible(int i) {
    return gUnit[i].inUse != 0 && gUnit[i].status < kStatusAbandoned && gLoc[i].hidden == 0;
}

// The list as first written: the pruning traces each sighting, then every
// seen enemy is traced again for its range.
std::vector<int16_t> ReferenceList(int unit) {
    uint8_t* row = gLosList[unit];
    const int count = std::min<int>(gUnitCount, kMaxUnits);
    for (int i = 0; i < count; ++i)
        if (row[i] == 1 && (!StandsVisible(i) || CanSee(unit, i, VisionRange(unit)) >= kNotSeen))
            row[i] = 0;
    const int enemy = 1 - gLoc[unit].side;
    const bool sniper = IsSniperClass(gUnit[unit].unitClass);
    std::vector<int> key(count, kNotSeen);
    for (int i = 0; i < count; ++i) {
        if (gLoc[i].side != enemy || !StandsVisible(i)) continue;
        const bool seen = row[i] == 1;
        if (!seen && !(sniper && gUnit[i].unitClass == kDemolitionClass)) continue;
        int k = CanSee(unit, i, VisionRange(unit));
        if (CanFireAtTarget(unit, i) == 0) k = kNotSeen;
        if (k > kNotSeen - 1) {
            row[i] = 0;
            continue;
        }
        key[i] = k;
    }
    std::vector<int16_t> list(std::size(gTargetList), -1);
    for (int j = 0; j < count; ++j) {
        const auto best = std::min_element(key.begin(), key.end());
        if (best == key.end() || *best >= kNotSeen) break;
        list[j] = int16_t(best - key.begin());
        *best = kNotSeen;
    }
    return list;
}

class TargetListSweep : public CombatTest {
  protected:
    // Ground, woods, hills and smoke, and `count` armed units of both sides,
    // each seeing a random half of the others.
    void Build(uint32_t seed, int count) {
        std::mt19937 rng(seed);
        auto pick = [&rng](int n) { return int(rng() % uint32_t(n)); };
        RandomSightGround(rng);
        gHitChancePreview = 1;
        const int rifle = Weapon(7, 1, 10, 8 + pick(10), 1);
        gWeaponCache[rifle].kill[kAmmoHe] = 5;
        for (int i = 0; i < count; ++i) {
            const int unitClass = pick(6) == 0 ? kSniperClass : pick(6) == 0 ? kDemolitionClass : 1;
            const int u = Unit(pick(2), unitClass, 1 + pick(38), 1 + pick(38), 40 + pick(50));
            GiveLeader(u, 50);
            Arm(u, 0, rifle, 20);
            gUnit[u].men = uint8_t(1 + pick(9));
            gUnit[u].status = uint8_t(pick(5) == 0 ? pick(7) : kStatusReady);
            gUnit[u].vision = uint8_t(pick(3) == 0 ? 30 : 0);
            gLoc[u].hidden = uint8_t(pick(3) == 0);
            if (pick(15) == 0) gUnit[u].inUse = 0;
        }
        RandomSightings(rng);
    }
};

TEST_F(TargetListSweep, ListsAndPrunesAsTracingTwice) {
    std::vector<uint8_t> before(kMaxUnits);
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        ClearBattleState();
        SetUp();
        Build(seed, 60);
        for (int u = 0; u < gUnitCount; ++u) {
            std::copy(gLosList[u], gLosList[u] + kMaxUnits, before.begin());
            const std::vector<int16_t> expected = ReferenceList(u);
            const std::vector<uint8_t> expectedRow(gLosList[u], gLosList[u] + kMaxUnits);
            std::copy(before.begin(), before.end(), gLosList[u]);
            BuildTargetList(u);
            ASSERT_EQ(std::vector<int16_t>(std::begin(gTargetList), std::end(gTargetList)),
                      expected)
                << "unit " << u;
            ASSERT_EQ(std::vector<uint8_t>(gLosList[u], gLosList[u] + kMaxUnits), expectedRow)
                << "unit " << u;
        }
    }
}

} // namespace
