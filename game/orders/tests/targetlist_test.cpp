// The target list of a unit: the enemies it sees and can hit, nearest
// first, the lowest slot first among equal ranges; stale sightings pruned.
#include "combat/rules/combatflags.h"
#include "combat/tests/combattestsupport.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/unitrecord.h"
#include "data/visibility.h"
#include "orders/rules/targetlist.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class TargetList : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        gHitChancePreview = 1;
        rifle_ = Weapon(7, 1, 10, 8, 1);
        gWeaponCache[rifle_].kill[kAmmoHe] = 5;
    }
    // A squad of side 0 at (10, 10) with a rifle of range 8.
    int Shooter(int unitClass = 1) {
        const int u = Unit(0, unitClass, 10, 10);
        GiveLeader(u, 50);
        Arm(u, 0, rifle_, 20);
        return u;
    }
    // A spotted enemy squad `range` hexes east of the shooter, seen by it.
    int Enemy(int shooter, int range, int unitClass = 1) {
        const int e = Unit(1, unitClass, 10 + range, 10, 70);
        gLoc[e].hidden = 0;
        gUnit[e].men = 9;
        gLosList[shooter][e] = 1;
        return e;
    }
    static std::vector<int> Listed() {
        std::vector<int> list;
        for (int16_t t : gTargetList) {
            if (t < 0) break;
            list.push_back(t);
        }
        return list;
    }
    int rifle_ = 0;
};

TEST_F(TargetList, NearestFirstTiesToTheLowestSlot) {
    const int s = Shooter();
    const int far = Enemy(s, 5);
    const int nearA = Enemy(s, 3);
    const int nearB = Enemy(s, 3);
    const int farthest = Enemy(s, 7);
    BuildTargetList(s);
    EXPECT_EQ(Listed(), (std::vector<int>{nearA, nearB, far, farthest}));
    EXPECT_EQ(gTargetList[4], -1);
}

// What leaves a unit off the list, and whether its sighting is forgotten.
TEST_F(TargetList, LeavesOutWhatCannotBeShot) {
    const int s = Shooter();
    const int kept = Enemy(s, 2);
    const int hidden = Enemy(s, 3);
    gLoc[hidden].hidden = 1;
    const int abandoned = Enemy(s, 4);
    gUnit[abandoned].status = kStatusAbandoned;
    const int unseen = Enemy(s, 4);
    gLosList[s][unseen] = 0;
    const int outOfReach = Enemy(s, 12); // seen, beyond the rifle's 8 hexes
    const int friendly = Enemy(s, 2);
    gLoc[friendly].side = 0;
    BuildTargetList(s);
    EXPECT_EQ(Listed(), (std::vector<int>{kept}));
    EXPECT_EQ(+gLosList[s][kept], 1);
    EXPECT_EQ(+gLosList[s][hidden], 0);
    EXPECT_EQ(+gLosList[s][abandoned], 0);
    EXPECT_EQ(+gLosList[s][outOfReach], 0);
}

TEST_F(TargetList, OnlyASniperListsADemolitionItHasNotSeen) {
    const int s = Shooter();
    const int charge = Enemy(s, 3, 228);
    for (int shooterClass : {1, 45}) {
        SCOPED_TRACE(shooterClass);
        gUnit[s].unitClass = uint8_t(shooterClass);
        gLosList[s][charge] = 0;
        BuildTargetList(s);
        EXPECT_EQ(Listed(), shooterClass == 45 ? std::vector<int>{charge} : std::vector<int>{});
    }
}

TEST_F(TargetList, PruningForgetsOnlyStaleSightings) {
    const int s = Shooter();
    const int seen = Enemy(s, 3);
    const int gone = Enemy(s, 4);
    gUnit[gone].inUse = 0;
    const int behindTheHill = Enemy(s, 25); // beyond the visibility of 20
    const int unarmedTarget = Enemy(s, 12); // seen, though out of the rifle's reach
    PruneVisibilityRow(s);
    EXPECT_EQ(+gLosList[s][seen], 1);
    EXPECT_EQ(+gLosList[s][gone], 0);
    EXPECT_EQ(+gLosList[s][behindTheHill], 0);
    EXPECT_EQ(+gLosList[s][unarmedTarget], 1);
}

TEST_F(TargetList, ASlotPastTheUnitsBuildsNothing) {
    const int s = Shooter();
    Enemy(s, 3);
    BuildTargetList(s);
    BuildTargetList(gUnitCount); // the list of the last good build stays
    EXPECT_EQ(Listed().size(), 1u);
}

} // namespace
