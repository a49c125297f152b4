// The battle state's invariants: each one broken on purpose in a small sound
// battle is reported with the unit, formation, objective or hex it concerns;
// the ways a unit may be off the map by rule are accepted; and battles the
// computer deployed (the fixture squads, and forces the nations' purchase
// scripts bought) report nothing.
#include "battle/rules/statechecker.h"

#include "battle/tests/boughtbattle.h"
#include "battle/tests/squadbattle.h"
#include "combat/rules/targetrules.h"
#include "data/aitables.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/leader.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tests/starteroobs.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "orders/rules/occupancy.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using zrtest::JoinedLines;

// Two sides on a 40 x 40 map: side 0 has a rifle squad and a truck carrying
// a second squad in formation 0; side 1 a squad in formation 1. Way-points
// are cleared, objective 0 is held by side 1, the occupancy map is built.
class StateCheck : public BattleTest {
  protected:
    // The units are made in this order so that the rifles, the truck and the rider get the numbers
    // 0, 1 and 2, which the expected texts of the broken invariants spell out. Another unit made
    // before them would shift every one of those texts.
    void SetUp() override {
        BattleTest::SetUp();
        // Phases 6 and 7 excuse a unit in use for being off the map, as the off-map rules below
        // show. Phase 3 does not, so OffTheMapWithoutARule can be reported.
        gScenario.phase = 3;
        rifles_ = Squad(0, 5, 5);
        truck_ = Squad(0, 6, 6);
        gUnit[truck_].unitClass = 70;
        gUnit[truck_].motorised = 1;
        rider_ = Squad(0, -1, -1);
        // The two links must name each other. CarrierCarriesAnother and PassengerRidesAnother each
        // change one end and leave the other, and the check reports the end that no longer agrees.
        gUnit[truck_].passenger = int16_t(rider_);
        gUnit[rider_].carrier = int16_t(truck_);
        enemy_ = Squad(1, 30, 20);
        for (int f = 0; f < 2; ++f) {
            gForm[f].inUse = 1;
            gForm[f].side = int16_t(f);
        }
        gForm[0].hq = gForm[0].designatedHq = int16_t(rifles_);
        gForm[1].hq = gForm[1].designatedHq = int16_t(enemy_);
        // Squad() puts every unit into formation 0, so the enemy is moved to the formation of its
        // own side afterwards.
        gUnit[enemy_].formation = 1;
        // A cleared way-point is -1,-1. One left at 0,0 would count as neither cleared nor on the
        // map, because the inner hexes start at 1, and the sound fixture would be reported.
        for (auto& formation : gWay)
            for (WayPoint& w : formation)
                w = {-1, -1};
        gScenario.objectiveX[0] = 20;
        gScenario.objectiveY[0] = 20;
        gScenario.objectiveOwner[0] = 1;
        // The map is built last, once all units stand where they belong. It is a count taken at
        // this moment: a test that moves a unit afterwards must build it again or the check finds
        // a difference.
        BuildOccupancyMap(0);
    }
    // Makes a squad of eight men that is its own leader: the leader record has the same number as
    // the unit and points back to it. The position -1,-1 makes one that stands off the map.
    int Squad(int side, int x, int y) {
        const int u = MakeUnit(side, 1, x, y);
        gUnit[u].men = 8;
        gUnit[u].formation = 0;
        gUnit[u].leader = int16_t(u);
        gLeader[u].inUse = 1;
        gLeader[u].unit = int16_t(u);
        return u;
    }
    int rifles_ = -1, truck_ = -1, rider_ = -1, enemy_ = -1;
};

// The baseline for the broken invariants. They only search the report for a text, so this test is
// what shows that the fixture adds no lines of its own.
TEST_F(StateCheck, TheFixtureIsSound) {
    EXPECT_EQ(JoinedLines(CheckBattleState(OccupancyCheck::BuiltForAny)), "");
}

// The change is given the unit numbers as arguments because the list of cases is built outside any
// fixture object, where rifles_ and the other members cannot be reached.
struct Breach {
    std::string name;
    std::function<void(int rifles, int truck, int rider)> breakIt;
    std::string expected; // a line holding this text is reported
};
void PrintTo(const Breach& c, std::ostream* os) {
    *os << c.name;
}

class BrokenInvariant : public StateCheck, public ::testing::WithParamInterface<Breach> {};

// Other lines may stand in the report beside the expected one. Moving a unit, for example, also
// makes the occupancy map stale, since it is not built again after the change.
TEST_P(BrokenInvariant, IsReportedWithWhatItConcerns) {
    GetParam().breakIt(rifles_, truck_, rider_);
    const std::string report = JoinedLines(CheckBattleState(OccupancyCheck::BuiltForAny));
    EXPECT_NE(report.find(GetParam().expected), std::string::npos) << report;
}

// On the 40 x 40 map the hexes run from 0 to 39 and the outer ring is not for units, which leaves
// 1..38. The cases at 0 and 39 are therefore the first wrong values on either side.
INSTANTIATE_TEST_SUITE_P(
    OnTheSmallBattle, BrokenInvariant,
    ::testing::Values(
        Breach{"OnTheOuterRing", [](int r, int, int) { gLoc[r].x = 0; },
               "unit 0 (side 0, no name) stands at 0,5 outside the inner hexes 1..38 x 1..38"},
        Breach{"BeyondTheMap", [](int r, int, int) { gLoc[r].y = 39; },
               "unit 0 (side 0, no name) stands at 5,39 outside"},
        Breach{"OffTheMapWithoutARule", [](int r, int, int) { gLoc[r].x = gLoc[r].y = -1; },
               "unit 0 (side 0, no name) is off the map without a rule"},
        Breach{"CarriedButOnTheMap",
               [](int, int, int p) {
                   // The truck stands at 6,6 too. Sharing the hex of its carrier does not excuse a
                   // rider: while carried it must be off the map.
                   gLoc[p].x = 6;
                   gLoc[p].y = 6;
               },
               "unit 2 (side 0, no name) rides unit 1 but stands on the map at 6,6"},
        Breach{"CarrierCarriesAnother", [](int r, int t, int) { gUnit[t].passenger = int16_t(r); },
               "unit 2 (side 0, no name) names carrier 1, whose passenger is 0"},
        Breach{"PassengerRidesAnother", [](int r, int, int p) { gUnit[p].carrier = int16_t(r); },
               "unit 1 (side 0, no name) names passenger 2, whose carrier is 0"},
        Breach{"CarrierNotInUse", [](int, int t, int) { gUnit[t].inUse = 0; },
               "unit 2 (side 0, no name) names carrier 1, which is not in use"},
        Breach{"CarrierOutsideItsTable", [](int, int, int p) { gUnit[p].carrier = 1000; },
               "names carrier 1000 outside 0..999"},
        Breach{"PassengerOutsideItsTable", [](int, int t, int) { gUnit[t].passenger = -2; },
               "unit 1 (side 0, no name) names passenger -2 outside 0..999"},
        Breach{"FormationOutsideItsTable", [](int r, int, int) { gUnit[r].formation = 400; },
               "unit 0 (side 0, no name) names formation 400 outside 0..399"},
        Breach{"LeaderOutsideItsTable", [](int r, int, int) { gUnit[r].leader = -5; },
               "unit 0 (side 0, no name) names leader -5 outside 0..999"},
        Breach{"HeadquartersOutsideItsTable", [](int, int, int) { gForm[1].hq = 1000; },
               "formation 1 (side 1, A) names headquarters 1000 outside 0..999"},
        Breach{"HigherHeadquartersOutsideItsTable", [](int, int, int) { gForm[0].higherHq = -3; },
               "formation 0 (side 0, A) names higher headquarters -3"},
        Breach{"LeaderRecordOutsideItsTable", [](int, int, int) { gLeader[3].unit = 1200; },
               "leader 3 names unit 1200 outside 0..999"},
        Breach{"OccupancyAfterAMove",
               [](int r, int, int) {
                   // The map from SetUp still counts the rifles at 5,5 while their record now says
                   // 9,9, so the old hex has one unit too many.
                   gLoc[r].x = 9;
                   gLoc[r].y = 9;
               },
               "hex 5,5 counts 1 units in the occupancy map, but 0 stand there"},
        Breach{"ObjectiveOwner", [](int, int, int) { gScenario.objectiveOwner[0] = 3; },
               "objective 0 at 20,20 has owner 3 outside 0..2"},
        Breach{"FireMissionOffTheMap",
               [](int r, int, int) {
                   // The order is kept in the target field and its hex in the mission fields.
                   // Column 39 is on the outer ring, one past the last inner hex, and already
                   // counts as off the map.
                   gUnit[r].target = kOrderBombard;
                   gUnit[r].missionX = 39;
                   gUnit[r].missionY = 10;
               },
               "unit 0 (side 0, no name) has order 1001 at hex 39,10 off the map"},
        Breach{"SmokeMissionNowhere", [](int r, int, int) { gUnit[r].target = kOrderSmokeMission; },
               "has order 1002 at hex 0,0 off the map"},
        Breach{"PriorityTargetOffTheMap",
               [](int, int, int) {
                   gPri[1][2] = {1, 0, 45, 3};
               },
               "priority target 2 of side 1 at hex 45,3 lies off the map"},
        Breach{"WayPointsLeftAtZero",
               [](int, int, int) {
                   // Indexes 3 to 124 are set to zero, which makes 125 - 3 = 122 wrong way-points.
                   // They are reported in one line with the count and the first index. SetUp marks
                   // only formations 0 and 1 as in use, so formation 7 shows that the others are
                   // checked as well.
                   for (int k = 3; k < 125; ++k)
                       gWay[7][k] = {0, 0};
               },
               "formation 7 has 122 way-points neither on the map nor -1,-1, the first (3) at 0,0"},
        Breach{"HullFacingPastAFullTurn", [](int r, int, int) { gUnit[r].hullFacing = 367; },
               "unit 0 (side 0, no name) has hull facing 367 outside 0..359"},
        Breach{"TurretFacingBelowZero", [](int, int t, int) { gUnit[t].turretFacing = -1; },
               "unit 1 (side 0, no name) has turret facing -1 outside 0..359"},
        Breach{"WayPointHalfCleared", [](int, int, int) { gWay[0][0] = {12, -1}; },
               "formation 0 has 1 way-points"}),
    [](const auto& info) { return info.param.name; });

// Each way a unit in use may be off the map; none is reported.
struct OffMapRule {
    std::string name;
    // Gets the record of the rifles. The two cases that depend on the phase ignore it and change
    // the scenario instead.
    std::function<void(UnitRecord&)> set;
};
void PrintTo(const OffMapRule& c, std::ostream* os) {
    *os << c.name;
}

class OffTheMapByRule : public StateCheck, public ::testing::WithParamInterface<OffMapRule> {};

TEST_P(OffTheMapByRule, IsAccepted) {
    UnitRecord& u = gUnit[rifles_];
    GetParam().set(u);
    gLoc[rifles_].x = gLoc[rifles_].y = -1;
    // The rifles have left 5,5, so the map must be built again. Otherwise the stale count there
    // would be reported and the test would fail for a reason other than the rule.
    BuildOccupancyMap(0);
    EXPECT_EQ(JoinedLines(CheckBattleState(OccupancyCheck::BuiltForAny)), "");
}

INSTANTIATE_TEST_SUITE_P(
    EveryRule, OffTheMapByRule,
    ::testing::Values(OffMapRule{"AwaitingPlacement", [](UnitRecord&) { gScenario.phase = 7; }},
                      OffMapRule{"AwaitingPlayer2sPurchase",
                                 [](UnitRecord&) { gScenario.phase = 6; }},
                      OffMapRule{"OffBoardArtillery", [](UnitRecord& u) { u.offMapClass = 1; }},
                      OffMapRule{"ReinforcementDue",
                                 [](UnitRecord& u) {
                                     // A reinforcement has both its turn of arrival and the
                                     // off-map mark. LeftTheMap below sets the mark alone, which
                                     // is enough to be accepted.
                                     u.reinforceTurn = 4;
                                     u.offMapNow = 1;
                                 }},
                      OffMapRule{"LeftTheMap", [](UnitRecord& u) { u.offMapNow = 1; }},
                      OffMapRule{"Destroyed", [](UnitRecord& u) { u.status = kStatusDestroyed; }},
                      OffMapRule{"Abandoned", [](UnitRecord& u) { u.status = kStatusAbandoned; }},
                      OffMapRule{"NoMen", [](UnitRecord& u) { u.men = 0; }}),
    [](const auto& info) { return info.param.name; });

// A wreck of the side the computer plays counts twice in the map built for
// that side: the check accepts it for that side only.
TEST_F(StateCheck, OccupancyFollowsTheSideItWasBuiltFor) {
    // Side 0 is the side of the rifles, so their wreck counts double in the map built for side 0
    // but not in one built for side 1. BuiltForAny is content when the map fits either side, and
    // Skip does not look at it.
    gCompSide = 0;
    gUnit[rifles_].status = kStatusDestroyed;
    BuildOccupancyMap(0);
    EXPECT_EQ(JoinedLines(CheckBattleState(OccupancyCheck::BuiltFor0)), "");
    EXPECT_EQ(JoinedLines(CheckBattleState(OccupancyCheck::BuiltForAny)), "");
    EXPECT_NE(JoinedLines(CheckBattleState(OccupancyCheck::BuiltFor1)), "");
    EXPECT_EQ(JoinedLines(CheckBattleState(OccupancyCheck::Skip)), "");
}

// The fixture squads of the battle driver's tests, placed and deployed by
// the computer for both sides as the driver does before the first turn.
TEST_F(StateCheck, TheComputerDeployedSquadBattleIsSound) {
    // SetUp has already placed its own small battle. Without this its units and formations would
    // be mixed with the twelve squads made next.
    ClearBattleState();
    zrtest::MakeSquadBattle(44);
    // Set after the battle is made, because MakeSquadBattle sets gCompSide to 2 while the
    // objectives are placed. The value 3 gives both sides to the computer.
    gCompSide = 3;
    zrtest::DeployBothForces();
    EXPECT_EQ(JoinedLines(CheckBattleState(OccupancyCheck::BuiltForAny)), "");
    // The map is built again for side 1 so that the strict check for that side has a map made for
    // it.
    BuildOccupancyMap(1);
    EXPECT_EQ(JoinedLines(CheckBattleState(OccupancyCheck::BuiltFor1)), "");
}

// Forces bought by the nations' purchase scripts and deployed by the
// computer, over mission pairs and map sizes of the battle sweep.
struct PurchasedBattle {
    std::string name;
    zrtest::BoughtBattle battle;
};
void PrintTo(const PurchasedBattle& c, std::ostream* os) {
    *os << c.name;
}

class ComputerBattle : public BattleTest, public ::testing::WithParamInterface<PurchasedBattle> {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The starter files must be in the test's directory before the test body buys forces for
        // the nations.
        CopyStarterOobs(dir_.path());
        gCompSide = 3;
    }
};

TEST_P(ComputerBattle, IsSoundAfterDeployment) {
    zrtest::BuyBattleForces(GetParam().battle);
    zrtest::DeployBothForces();
    // An empty side would have no units to report, so the check below could pass without having
    // looked at anything.
    ASSERT_GT(CountUnits(0), 0);
    ASSERT_GT(CountUnits(1), 0);
    EXPECT_EQ(JoinedLines(CheckBattleState(OccupancyCheck::BuiltForAny)), "");
}

// Each battle gives the two nations, their missions in the same order, and the map's width and
// height. The sizes go from 20 x 20 to a long 40 x 200, and the last case gives both sides the
// same nation.
INSTANTIATE_TEST_SUITE_P(
    StarterNations, ComputerBattle,
    ::testing::Values(
        PurchasedBattle{"UsaAssaultsGermany", {12, 16, kMissionAssault, kMissionDefend, 40, 40, 1}},
        PurchasedBattle{"GermanyAdvancesOnUssr",
                        {16, 11, kMissionAdvance, kMissionDelay, 80, 80, 2}},
        PurchasedBattle{"BritainMeetsUsa", {7, 12, kMissionAdvance, kMissionAdvance, 20, 20, 3}},
        PurchasedBattle{"UssrAgainstItself",
                        {11, 11, kMissionDefend, kMissionAssault, 40, 200, 1}}),
    [](const auto& info) { return info.param.name; });

} // namespace
