// The core force between campaign battles: what repairs cost and when the
// points reach, the rebuild points a battle earns and their ceiling, taking
// a side off the battle, and the auxiliary status of a user campaign.
#include "battle/rules/campaignpoints.h"
#include "battle/rules/corerebuild.h"
#include "battle/rules/sideremoval.h"

#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "data/usercampaign.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

// Checks the campaign rules for repairs, rebuild points, side removal and auxiliary units by
// writing the global battle records directly, calling one rule and reading the globals back. The
// fixture clears that state before a test, and its helper writes a fresh unit into a chosen slot.
// Most tests walk a table of cases inside one test body, so they reuse the same slots and must set
// again whatever a case depends on. Money, campaign number and scenario fields are plain globals
// shared by the rules and the checks.
class CoreRebuild : public ::testing::Test {
  protected:
    // Campaign 1 with no money is the starting point; the tests about user campaigns switch
    // gCampNum to 3 themselves.
    void SetUp() override {
        ClearBattleState();
        gMoney = 0;
        gSpent = 0;
        gCampNum = 1;
        gSpecialBattle = 0;
        ClearUserCampaign();
    }
    // A core unit of the side in slot `slot` standing at (x, y).
    int Unit(int slot, int side, int cost, int damage = 0, int x = 5, int y = 5) {
        UnitRecord& u = gUnit[slot];
        // Zeroing the whole record lets a table reuse its slot: marks left by the previous case,
        // such as dugIn or offMapNow, are gone before the next one.
        std::memset(&u, 0, sizeof u);
        u.inUse = 1;
        u.coreUnit = 1;
        u.side = uint8_t(side);
        u.cost = int16_t(cost);
        u.damage = int16_t(damage);
        u.men = 5;
        // Slot 0 is a valid unit, so the zero left by memset would read as a link to it; -1 means
        // no link.
        u.templateSlot = -1;
        u.crewLink = -1;
        u.passenger = -1;
        u.carrier = -1;
        u.status = damage > 0 ? kStatusPinned : kStatusReady;
        for (int s = 0; s < kWeaponSlots; ++s)
            u.weapon[s] = -1;
        // Only the coordinates are rewritten here. Other location fields, such as hidden, keep
        // what an earlier case left in them.
        gLoc[slot].x = int16_t(x);
        gLoc[slot].y = int16_t(y);
        // The count only grows, so using slot 3 alone gives a count of 4, with the cleared slots 0
        // to 2 below it.
        if (slot >= gUnitCount) gUnitCount = int16_t(slot + 1);
        return slot;
    }
};

TEST_F(CoreRebuild, RepairIsPaidFromTheRebuildPointsWhenTheyReach) {
    // Damage counts at most up to the unit's cost, and the price is half of that. With damage 100
    // and cost 50 the price is 25, so 40 points leave 15. With 20 points the repair is refused and
    // no money is taken, but the damage is still stored as 50.
    struct Case {
        int money, damage, cost;
        bool repaired;
        int moneyAfter, listed, damageLeft;
    } cases[] = {
        // Half the cost, not half the damage.
        {40, 100, 50, true, 15, 25, 0},
        // 25 owed, 20 held: nothing but the damage held at the cost.
        {20, 100, 50, false, 20, 25, 50},
        // One point of damage costs one point.
        {5, 1, 50, true, 4, 1, 0},
        {0, 1, 50, false, 0, 1, 1},
        // Nothing to repair costs nothing.
        {10, 0, 50, true, 10, 0, 0},
        {100, 30, 200, true, 85, 15, 0},
    };
    for (const Case& c : cases) {
        const int u = Unit(3, 0, c.cost, c.damage);
        gMoney = c.money;
        gSpent = 0;
        // The price is asked for first, because a successful repair sets the damage it is worked
        // out from to 0.
        EXPECT_EQ(ListedFixCost(u), c.listed) << c.damage << "/" << c.cost;
        EXPECT_EQ(RepairCoreUnit(u), c.repaired) << c.money << " for " << c.damage;
        EXPECT_EQ(gMoney, c.moneyAfter) << c.money << " for " << c.damage;
        EXPECT_EQ(+gUnit[u].damage, c.damageLeft);
        // The unary plus promotes the byte to int, so a failed check prints a number and not a
        // character.
        EXPECT_EQ(+gUnit[u].status, c.repaired ? +kStatusReady : +kStatusPinned);
        // gSpent rises by exactly what gMoney loses, which is 0 for a refused repair.
        EXPECT_EQ(+gSpent, c.money - c.moneyAfter);
    }
}

TEST_F(CoreRebuild, FixAllRepairsTheSideWhileThePointsLast) {
    Unit(0, 0, 50, 100);  // 25
    Unit(1, 1, 50, 100);  // the other side's
    Unit(2, 0, 100, 100); // 50: more than is left
    Unit(3, 0, 10, 4);    // 2
    // Unit 0 takes 25 of the 60 and leaves 35. Unit 2 needs 50 and is passed over, yet the walk
    // goes on, and unit 3 takes 2, leaving 33.
    gMoney = 60;
    RepairAllCoreUnits(0);
    EXPECT_EQ(+gUnit[0].damage, 0);
    EXPECT_EQ(+gUnit[1].damage, 100);
    EXPECT_EQ(+gUnit[2].damage, 100);
    EXPECT_EQ(+gUnit[3].damage, 0);
    EXPECT_EQ(gMoney, 33);
}

// Force cost 900 gives 20 % of 1000 = 200 before the result.
TEST_F(CoreRebuild, RebuildPointsFollowTheResultAndStopAtTenThousand) {
    // The result adds its own bonus after the scaling: 100 at level 0, 150 at level 1, 200 at
    // level 2 and 66 at level -2. In the special battle 239 x 1.25 is 298.75, which with 1000 and
    // 150 comes to 1448 once the fraction is dropped. The campaign 3 row gets the bare 200 because
    // SetUp cleared the user campaign's entries.
    struct Case {
        int campaign, level, special, moneyBefore, moneyAfter;
    } cases[] = {
        {1, 0, 0, 0, 300},       // 200 + 100
        {1, 2, 0, 0, 466},       // 266 + 200
        {1, -2, 0, 0, 216},      // 132 raised to 150, + 66
        {1, 1, 1, 0, 1448},      // 239 (x 1.2, truncated) x 1.25 + 1000, + 150
        {1, 0, 0, 9950, 10000},  // the ceiling
        {4, 2, 0, 10000, 10000}, // already there
        {1, 0, 0, 12000, 12000}, // points above the ceiling are not cut
        {3, 0, 0, 9950, 10150},  // a user campaign has no ceiling and no bonus
    };
    for (const Case& c : cases) {
        Unit(0, 0, 900);
        gCampNum = uint8_t(c.campaign);
        gScenario.resultLevel[0] = int16_t(c.level);
        gSpecialBattle = int16_t(c.special);
        gMoney = c.moneyBefore;
        AwardRebuildPoints(0);
        EXPECT_EQ(gMoney, c.moneyAfter) << c.campaign << " level " << c.level;
    }
}

TEST_F(CoreRebuild, UserCampaignBuyPointsCapOrSetTheRebuildPoints) {
    // The force alone earns 200. A zero entry leaves that as it is, a positive one is an upper
    // limit (50 cuts it to 50, 500 changes nothing), and a negative one replaces it with its
    // magnitude, so -500 gives 500 and -20 gives 20.
    struct Case {
        int32_t entry;
        int added;
    } cases[] = {{0, 200}, {50, 50}, {500, 200}, {-500, 500}, {-20, 20}};
    for (const Case& c : cases) {
        Unit(0, 0, 900);
        gCampNum = 3;
        // The award looks up buyPoints by this node, so the entry has to be written at the same
        // index.
        gScenario.userCampaignNode = 7;
        gUserCampaign.buyPoints[7] = c.entry;
        gMoney = 0;
        AwardRebuildPoints(0);
        EXPECT_EQ(gMoney, c.added) << c.entry;
    }
}

TEST_F(CoreRebuild, RemovingASideLeavesTheOtherAndClearsEveryDugInMarker) {
    Unit(0, 0, 10);
    Unit(1, 1, 10);
    Unit(2, 1, 10);
    // One marker for each unit, unit 0 included: that unit stays in the battle, yet its marker is
    // expected to go with the others.
    for (int u = 0; u < 3; ++u) {
        gLoc[kMarkerBase + 200 + u].x = 4;
        gLoc[kMarkerBase + 200 + u].y = 4;
    }
    // Formation numbers run opposite to the sides, so a removal that went by index instead of by
    // the side field would fail here.
    gForm[0].inUse = 1;
    gForm[0].side = 1;
    gForm[1].inUse = 1;
    gForm[1].side = 0;
    RemoveSideFormations(1);
    RemoveSideUnits(1);
    EXPECT_EQ(+gUnit[0].inUse, 1);
    EXPECT_EQ(+gUnit[1].inUse, 0);
    EXPECT_EQ(+gUnit[2].inUse, 0);
    EXPECT_EQ(+gLoc[1].x, -1);
    EXPECT_EQ(+gForm[0].inUse, 0);
    EXPECT_EQ(+gForm[1].inUse, 1);
    for (int u = 0; u < 3; ++u)
        EXPECT_EQ(+gLoc[kMarkerBase + 200 + u].x, -1) << u;
}

TEST_F(CoreRebuild, DepartedUnitsAreCrewsAndTheDestroyed) {
    // Class 54 leaves even when Ready, while class 1 leaves only when Destroyed or Burning; an
    // Abandoned unit stays on the map. Leaving means x at -1, offMapNow set and dugIn cleared.
    struct Case {
        int unitClass, status;
        bool departs;
    } cases[] = {{1, kStatusReady, false},
                 {1, kStatusAbandoned, false},
                 {1, kStatusDestroyed, true},
                 {1, kStatusBurning, true},
                 {54, kStatusReady, true}};
    for (const Case& c : cases) {
        const int u = Unit(4, 0, 10, 0, 6, 7);
        gUnit[u].unitClass = uint8_t(c.unitClass);
        gUnit[u].status = uint8_t(c.status);
        gUnit[u].dugIn = 1;
        RemoveDepartedUnits(0);
        EXPECT_EQ(gLoc[u].x == -1, c.departs) << c.unitClass << "/" << c.status;
        EXPECT_EQ(+gUnit[u].offMapNow, c.departs ? 1 : 0);
        EXPECT_EQ(+gUnit[u].dugIn, c.departs ? 0 : 1);
    }
}

TEST_F(CoreRebuild, AuxiliaryStatusCyclesForPlayerOneAndFollowsTheCarriedUnits) {
    const int hq = Unit(0, 0, 10);
    const int truck = Unit(1, 0, 10, 0, 12, 34);
    const int riders = Unit(2, 0, 10, 0, 12, 34);
    const int enemy = Unit(3, 1, 10);
    // Set after both units exist, because Unit() writes -1 into the links. The rider's own carrier
    // link stays -1, so the status has to reach it from the truck's passenger link.
    gUnit[truck].passenger = int16_t(riders);
    gUnit[hq].auxStatus = 1;
    // Unit 0 carries nobody, so from status 1 it falls back to 0 and the call returns 5. The truck
    // below, which has a passenger, goes on from 1 to 2.
    EXPECT_EQ(CycleAuxiliaryStatus(hq), 5);
    EXPECT_EQ(+gUnit[hq].auxStatus, 0);
    EXPECT_EQ(CycleAuxiliaryStatus(enemy), 6);
    EXPECT_EQ(+gUnit[enemy].auxStatus, 0);
    // The steps build on each other, each starting from the status the last one left: 0 to 1, 1 to
    // 2, 2 to 0. The truck's hex is stored only at status 2 and wiped again at 0.
    struct Step {
        int status, x, y;
    } steps[] = {{1, 0, 0}, {2, 12, 34}, {0, 0, 0}};
    for (const Step& s : steps) {
        EXPECT_EQ(CycleAuxiliaryStatus(truck), 0);
        EXPECT_EQ(+gUnit[truck].auxStatus, s.status);
        EXPECT_EQ(+gUnit[riders].auxStatus, s.status);
        EXPECT_EQ(+gUnit[truck].reinforceX, s.x);
        EXPECT_EQ(+gUnit[truck].reinforceY, s.y);
    }
}

TEST_F(CoreRebuild, OnlyCarriedFixedAuxiliariesGoBackToTheirHex) {
    // Status 2 with a carrier goes to the stored hex, x 12. Status 2 without a carrier, or status
    // 1, is taken off the map. Status 0, or a reinforcement turn still set, leaves the unit at 7.
    struct Case {
        int status, carrier, reinforcement;
        int x;
    } cases[] = {{2, 5, 0, 12}, {2, -1, 0, -1}, {1, 5, 0, -1}, {2, 5, 3, 7}, {0, 5, 0, 7}};
    for (const Case& c : cases) {
        const int u = Unit(1, 0, 10, 0, 7, 7);
        gUnit[u].auxStatus = uint8_t(c.status);
        gUnit[u].carrier = int16_t(c.carrier);
        gUnit[u].reinforceTurn = uint8_t(c.reinforcement);
        gUnit[u].reinforceX = 12;
        gUnit[u].reinforceY = 13;
        RestoreCampaignUnitPositions(1);
        EXPECT_EQ(+gLoc[u].x, c.x) << c.status << " carried by " << c.carrier;
        if (c.x == 12) {
            EXPECT_EQ(+gLoc[u].hidden, 1);
        }
    }
}

TEST_F(CoreRebuild, DefendersAndDelayersWithTooLargeAForceGetNoSupport) {
    // A force of 26001 appears under both missions: it already gets nothing in mission 3 but still
    // gets points in mission 2, whose limit lies higher. Only zero or not zero is checked, not the
    // amount.
    struct Case {
        int mission, core;
        bool none;
    } cases[] = {{3, 26001, true}, {3, 20000, false}, {2, 32501, true}, {2, 26001, false}};
    for (const Case& c : cases) {
        gScenario.mission[0] = uint8_t(c.mission);
        gScenario.mission[1] = 0;
        EXPECT_EQ(PlayerOneCampaignPoints(c.core) == 0, c.none) << c.mission << " " << c.core;
    }
}

} // namespace
