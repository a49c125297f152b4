// A crew climbing back into its abandoned vehicle, during a battle and in
// the clean-up after a campaign battle.
#include "combat/rules/recrew.h"

#include "battle/rules/turnhousekeeping.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/leader.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"

#include <cstring>

namespace {

// Each test starts from one linked pair, an abandoned tank and the crew beside it, and checks what
// the global unit, leader, formation and location tables hold afterwards. RecrewVehicle returns
// the vehicle's slot, or -1 when it refuses; the last test reaches the same result through
// TurnHousekeeping. Success frees the crew's slot, so the table-driven tests rebuild the pair
// before each row. The turn in gScenario decides which conditions count, so it is set before the
// call.
constexpr int kRecrewTank = 13, kCrewClass = 54;

class Recrew : public BattleTest {
  protected:
    // An abandoned tank at (10, 10) and its crew of 4 next to it, linked.
    void SetUp() override {
        BattleTest::SetUp();
        tank_ = MakeUnit(0, kRecrewTank, 10, 10);
        crew_ = MakeUnit(0, kCrewClass, 11, 10);
        UnitRecord& t = gUnit[tank_];
        UnitRecord& c = gUnit[crew_];
        t.status = kStatusAbandoned;
        t.vehicle = 1;
        // One man lost here and one in the crew below: the 2 expected after recrewing shows that
        // the losses are added, not overwritten.
        t.menLost = 1;
        t.crewLink = int16_t(crew_);
        c.oobType = kCrewUnitType;
        c.men = 4;
        c.suppression = 12;
        c.menLost = 1;
        c.status = kStatusPinned;
        c.coreUnit = 1;
        c.crewLink = int16_t(tank_);
        c.formation = 3;
        // The crew leads itself, and its leader record has the same index as its unit slot.
        // Recrewing therefore has to move the record to the tank's index as well as change the
        // unit's link.
        c.leader = int16_t(crew_);
        gForm[3].inUse = 1;
        // Only designatedHq is set here, yet the test expects both it and hq to name the tank
        // afterwards.
        gForm[3].designatedHq = int16_t(crew_);
        // The 8 bytes are seven characters and the closing zero.
        std::memcpy(gLeader[crew_].name, "Lt Hale", 8);
        gLeader[crew_].rank = 4;
        gLeader[crew_].inUse = 1;
        gLeader[crew_].unit = int16_t(crew_);
    }
    // Slot numbers into gUnit, gLoc and gLeader, assigned anew each time SetUp runs.
    int tank_ = -1, crew_ = -1;
};

TEST_F(Recrew, TheCrewTakesItsVehicleBack) {
    gScenario.turn = 5;
    ASSERT_EQ(RecrewVehicle(tank_, crew_, 1), tank_);
    const UnitRecord& t = gUnit[tank_];
    // The tank takes over the crew's condition: pinned replaces abandoned, and the 4 men and
    // suppression of 12 come along.
    EXPECT_EQ(+t.status, kStatusPinned);
    EXPECT_EQ(+t.men, 4);
    EXPECT_EQ(+t.suppression, 12);
    EXPECT_EQ(+t.menLost, 2);
    EXPECT_EQ(+t.crewLink, -1);
    EXPECT_EQ(+t.coreUnit, 1);
    EXPECT_EQ(+t.leader, tank_);
    EXPECT_STREQ(gLeader[tank_].name, "Lt Hale");
    EXPECT_EQ(+gLeader[tank_].unit, tank_);
    EXPECT_EQ(+gLeader[tank_].rank, 4);
    // The leader is moved, not copied: the old record must be out of use and without rank, or the
    // same man would lead twice.
    EXPECT_EQ(+gLeader[crew_].inUse, 0);
    EXPECT_EQ(+gLeader[crew_].rank, 0);
    EXPECT_EQ(+gForm[3].designatedHq, tank_);
    EXPECT_EQ(+gForm[3].hq, tank_);
    // The crew stops existing as a unit of its own: its slot is free, its core mark is gone and it
    // stands nowhere on the map.
    EXPECT_EQ(+gUnit[crew_].inUse, 0);
    EXPECT_EQ(+gUnit[crew_].coreUnit, 0);
    EXPECT_EQ(+gLoc[crew_].x, -1);
}

TEST_F(Recrew, DuringTheBattleTheCrewMustBeFitAndTheVehicleAbandoned) {
    // One row sets the turn and the state of the pair; distance is the limit passed to
    // RecrewVehicle, so 0 rules out a crew one hex away.
    struct Case {
        const char* what;
        int turn;
        int crewMen, crewStatus, vehicleStatus, distance;
        bool carried;
        bool recrewed;
    };
    // At turn 5 each refused row breaks a single condition, so a failure points to the check
    // concerned. The turn 99 row breaks several at once and must still succeed.
    const Case cases[] = {
        {"turn 5, fit crew", 5, 4, kStatusPinned, kStatusAbandoned, 1, false, true},
        {"turn 5, too far", 5, 4, kStatusReady, kStatusAbandoned, 0, false, false},
        {"turn 5, crew without men", 5, 0, kStatusReady, kStatusAbandoned, 1, false, false},
        {"turn 5, crew retreating", 5, 4, kStatusRetreating, kStatusAbandoned, 1, false, false},
        {"turn 5, crew carried", 5, 4, kStatusReady, kStatusAbandoned, 1, true, false},
        {"turn 5, vehicle not abandoned", 5, 4, kStatusReady, kStatusDestroyed, 1, false, false},
        // After the battle nothing of the crew's state counts.
        {"turn 99, crew without men", 99, 0, kStatusRouted, kStatusDestroyed, 1, true, true},
        {"turn 90, crew routed", 90, 4, kStatusRouted, kStatusReady, 1, false, true},
        // At set-up the crew must still be fit, the vehicle need not be abandoned.
        {"turn 0, vehicle ready", 0, 4, kStatusReady, kStatusReady, 1, false, true},
        {"turn 0, crew routed", 0, 4, kStatusRouted, kStatusReady, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The row before may have used up the crew and moved its leader, so the tables are cleared
        // before the pair is made again.
        ClearBattleState();
        SetUp();
        gScenario.turn = uint8_t(c.turn);
        gUnit[crew_].men = uint8_t(c.crewMen);
        gUnit[crew_].status = uint8_t(c.crewStatus);
        // Any carrier will do for the test, so the tank's slot serves; -1 means not carried.
        gUnit[crew_].carrier = int16_t(c.carried ? tank_ : -1);
        gUnit[tank_].status = uint8_t(c.vehicleStatus);
        EXPECT_EQ(RecrewVehicle(tank_, crew_, c.distance), c.recrewed ? tank_ : -1);
        // A refusal must leave the crew in its slot, not just return -1.
        EXPECT_EQ(+gUnit[crew_].inUse, c.recrewed ? 0 : 1);
    }
}

TEST_F(Recrew, AMissingVehicleOrCrewIsLookedFor) {
    struct Case {
        const char* what;
        int vehicle, crew, distance;
        int result;
    };
    // The table is built once from these numbers while the pair is remade for each row, so the
    // test relies on the new pair getting the same slots.
    const int tank = tank_, crew = crew_;
    // A single -1 asks for the partner to be searched for within the distance. A number outside
    // the table is no such request: it is refused even at distance 999, although the other unit is
    // valid.
    const Case cases[] = {
        {"no vehicle given", -1, crew, 1, tank},
        {"no crew given", tank, -1, 1, tank},
        {"none within the distance", -1, crew, 0, -1},
        {"neither given", -1, -1, 999, -1},
        {"both out of the table", 1000, 5000, 999, -1},
        {"vehicle out of the table", 1000, crew, 999, -1},
        {"crew beyond the units", tank, 900, 999, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearBattleState();
        SetUp();
        gScenario.turn = 5;
        EXPECT_EQ(RecrewVehicle(c.vehicle, c.crew, c.distance), c.result);
    }
}

TEST_F(Recrew, BetweenCampaignBattlesCoreCrewsReturnAndOthersLeave) {
    gScenario.turn = 12;
    UnitRecord& t = gUnit[tank_];
    t.coreUnit = 1;
    t.speed = 20;
    t.swimSpeed = 3;
    t.damage = 150;
    t.cost = 150; // damaged beyond its cost: immobilised for good
    // A second core tank, away from the pair, shows what becomes of a fire: burning ends as
    // destroyed.
    const int wreck = MakeUnit(0, kRecrewTank, 20, 20);
    gUnit[wreck].coreUnit = 1;
    gUnit[wreck].status = kStatusBurning;
    // This unit is never marked as core, so it leaves the force: its slot is freed and its place
    // on the map cleared.
    const int hired = MakeUnit(1, kRecrewTank, 30, 30);
    // One call ends the battle, turning 12 into 99, and also recrews the tank, settles the wreck
    // and drops the hired unit. The crew returns without a direct call to RecrewVehicle here.
    TurnHousekeeping();
    EXPECT_EQ(+gScenario.turn, 99);
    EXPECT_EQ(+t.inUse, 1);
    EXPECT_EQ(+t.men, 4);
    EXPECT_EQ(+t.status, kStatusPinned); // the crew's state; the crew slot became Ready
    EXPECT_EQ(+t.speed, 0);
    EXPECT_EQ(+t.swimSpeed, 0);
    EXPECT_EQ(+gUnit[crew_].inUse, 0);
    EXPECT_EQ(+gUnit[wreck].status, kStatusDestroyed);
    EXPECT_EQ(+gUnit[hired].inUse, 0);
    EXPECT_EQ(+gLoc[hired].x, -1);
}

} // namespace
