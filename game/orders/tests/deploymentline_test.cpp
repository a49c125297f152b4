// The deployment line of a side by mission, map edge and width, and the
// placement tests of the deployment screen on a 160-wide map.
#include "orders/tests/movetestsupport.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>

#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/deploymentline.h"
#include "orders/rules/hexflags.h"

namespace {

// Checks how far from its map edge a side may deploy, and for which reasons a single placement is
// refused. DeploymentLimitsOf turns the mission, the edge, the map width and the campaign settings
// into a limits value, which the column checks and CheckPlacement then judge by. A test that
// changes one of those globals must therefore take the limits again. The last test stands apart
// and needs no map.
constexpr int kDemolition = 228;

class DeploymentLine : public MoveTest {
  protected:
    void SetUp() override {
        MoveTest::SetUp();
        gMaxX = 160;
        gMaxY = 40;
    }
    static void Side0(int mission, int edge) {
        gScenario.mission[0] = uint8_t(mission);
        gScenario.mapEdge[0] = uint8_t(edge);
    }
};

// Which columns a side may place an ordinary unit (and a Demolition unit) in.
struct LineCase {
    const char* name;
    int width, mission, edge;
    int line;         // expected line
    int lastInside;   // a column that is allowed
    int firstOutside; // the nearest column that is not
    int demolitionTo; // the farthest column a Demolition unit may take
};

class LineTable : public DeploymentLine, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineTable, ColumnsBehindTheLine) {
    const LineCase& c = GetParam();
    // The width must be set before the limits are taken, since the line is derived from it.
    gMaxX = c.width;
    Side0(c.mission, c.edge);
    const DeploymentLimits limits = DeploymentLimitsOf(0);
    EXPECT_EQ(limits.line, c.line);
    EXPECT_TRUE(IsBehindDeploymentLine(limits, c.lastInside));
    EXPECT_FALSE(IsBehindDeploymentLine(limits, c.firstOutside));
    EXPECT_TRUE(IsOnDemolitionHalf(limits, c.demolitionTo));
    // One column further from the side's own edge, 81 for edge 0 and 79 for edge 1 on a 160-wide
    // map. The middle column itself is still allowed, unlike the column of the line.
    EXPECT_FALSE(IsOnDemolitionHalf(limits, c.demolitionTo + (c.edge == 0 ? 1 : -1)));
}

// On 160 columns the middle is 80 and the offset for missions 0 and 1 is 40 percent of that, 32.
// Edge 0 gives 80 - 32 = 48 with the columns below it allowed; edge 1 gives 80 + 32 = 112 with
// those above it allowed. Missions 2 and 3 have no offset, so their line is the middle.
INSTANTIATE_TEST_SUITE_P(Missions, LineTable,
                         ::testing::Values(LineCase{"assault edge 0", 160, 0, 0, 48, 47, 48, 80},
                                           LineCase{"advance edge 1", 160, 1, 1, 112, 113, 112, 80},
                                           LineCase{"defend edge 0", 160, 3, 0, 80, 79, 80, 80},
                                           LineCase{"delay edge 1", 160, 2, 1, 80, 81, 80, 80},
                                           LineCase{"assault on 41 wide", 41, 0, 0, 12, 11, 12,
                                                    20}),
                         CaseName<LineCase>);

TEST_F(DeploymentLine, NarrowMapOffsetIsFortyPerCentOfHalfWidth) {
    gMaxX = 41;
    Side0(0, 0);
    // Half of 41 is 20 in whole numbers and 40 percent of 20 is 8, which puts the line at 20 - 8 =
    // 12 as in the table above.
    EXPECT_EQ(DeploymentOffset(0), 8);
    gScenario.mission[0] = 3;
    EXPECT_EQ(DeploymentOffset(0), 0);
}

TEST_F(DeploymentLine, UserCampaignLineOfTheSideWinsUnlessZero) {
    Side0(0, 0);
    gCampNum = 3;
    gScenario.userCampaignBattle[0] = 70;
    EXPECT_EQ(DeploymentLimitsOf(0).line, 70);
    // Zero means no line of its own was given, so the computed 48 applies again.
    gScenario.userCampaignBattle[0] = 0;
    EXPECT_EQ(DeploymentLimitsOf(0).line, 48);
    // With campaign number 0 the stored 70 is ignored, although it is not zero.
    gCampNum = 0;
    gScenario.userCampaignBattle[0] = 70;
    EXPECT_EQ(DeploymentLimitsOf(0).line, 48);
}

TEST_F(DeploymentLine, EditorHasNoLimit) {
    Side0(0, 0);
    gEditorMode = 1;
    const DeploymentLimits limits = DeploymentLimitsOf(0);
    // Column 150 is far past the 48 that this mission and edge give outside the editor.
    EXPECT_TRUE(IsBehindDeploymentLine(limits, 150));
    gEditorMode = 0;
}

// The tests of one placement click, hex by hex.
class Placement : public DeploymentLine {
  protected:
    void SetUp() override {
        DeploymentLine::SetUp();
        Side0(3, 0); // defender, line 80
        std::copy(std::begin(UnitClassMobility), std::end(UnitClassMobility), savedMobility_);
    }
    void TearDown() override {
        std::copy(std::begin(savedMobility_), std::end(savedMobility_), UnitClassMobility);
        DeploymentLine::TearDown();
    }
    uint8_t savedMobility_[kUnitClasses] = {};
    int Unit(int unitClass, int kind) {
        const int u = Mover(0, unitClass, kind, -1, -1);
        // Sets the mobility of the whole class, not just of this unit; TearDown puts the table
        // back.
        UnitClassMobility[unitClass] = uint8_t(kind);
        return u;
    }
    static void Water(int x, int y) {
        gTerId[HexIndex(x, y)] = kTerIdOpenWater;
        // Assigning the flags drops those already on the hex, so a bridge has to be added after
        // this call.
        MutableHex(x, y).flags = kHexWater;
    }
};

TEST_F(Placement, BuildingsTakeOnlyFootUnits) {
    MutableHex(10, 10).flags = kHexStoneBuilding;
    MutableHex(11, 10).flags = kHexWoodenBuilding;
    const DeploymentLimits limits = DeploymentLimitsOf(0);
    const int tank = Unit(10, kMobTracked);
    const int squad = Unit(1, kMobFoot);
    EXPECT_EQ(CheckPlacement(limits, tank, 10, 10), PlacementRefusal::kBuilding);
    EXPECT_EQ(CheckPlacement(limits, tank, 11, 10), PlacementRefusal::kBuilding);
    EXPECT_EQ(CheckPlacement(limits, squad, 10, 10), PlacementRefusal::kNone);
}

TEST_F(Placement, WaterRefusesLandVehiclesExceptOnBridgesAndBeaches) {
    Water(10, 10);
    Water(11, 10);
    MutableHex(11, 10).flags |= kHexWoodenBridge;
    const int truck = Unit(60, kMobWheeled);
    DeploymentLimits limits = DeploymentLimitsOf(0);
    EXPECT_TRUE(IsWaterRefused(limits, truck, 10, 10));
    EXPECT_FALSE(IsWaterRefused(limits, truck, 11, 10));
    EXPECT_FALSE(IsWaterRefused(limits, truck, 12, 10)); // dry ground
    gUnit[truck].swimSpeed = 2;
    EXPECT_FALSE(IsWaterRefused(limits, truck, 10, 10));
    // Swimming is switched off again, so that only the beach landing can explain the acceptance
    // below.
    gUnit[truck].swimSpeed = 0;
    gBeach = 1;
    Side0(0, 0);
    // The limits carry the beach attacker flag, so they are taken again after the beach and the
    // attacking mission are set.
    limits = DeploymentLimitsOf(0);
    EXPECT_TRUE(limits.beachAttacker);
    EXPECT_FALSE(IsWaterRefused(limits, truck, 10, 10));
    gBeach = 0;
}

TEST_F(Placement, DemolitionUnitsOfAnAttackerReachTheMiddle) {
    Side0(0, 0);
    const DeploymentLimits limits = DeploymentLimitsOf(0);
    const int charge = Unit(kDemolition, kMobFoot);
    const int squad = Unit(1, kMobFoot);
    EXPECT_EQ(CheckPlacement(limits, charge, 80, 5), PlacementRefusal::kNone);
    EXPECT_EQ(CheckPlacement(limits, charge, 81, 5), PlacementRefusal::kOutsideLine);
    EXPECT_EQ(CheckPlacement(limits, squad, 60, 5), PlacementRefusal::kOutsideLine);
    EXPECT_EQ(CheckPlacement(limits, squad, 47, 5), PlacementRefusal::kNone);
}

TEST_F(Placement, RidersOffBoardUnitsAndOtherSidesAreNotPlaced) {
    const DeploymentLimits limits = DeploymentLimitsOf(0);
    const int squad = Unit(1, kMobFoot);
    gUnit[squad].carrier = 3;
    EXPECT_EQ(CheckPlacement(limits, squad, 5, 5), PlacementRefusal::kRidesCarrier);
    // Each condition is undone before the next is set, so every refusal has a single cause.
    gUnit[squad].carrier = -1;
    gUnit[squad].offMapClass = 1;
    EXPECT_EQ(CheckPlacement(limits, squad, 5, 5), PlacementRefusal::kNotOnBoard);
    gUnit[squad].offMapClass = 0;
    gUnit[squad].status = 5;
    EXPECT_EQ(CheckPlacement(limits, squad, 5, 5), PlacementRefusal::kNotOnBoard);
    gUnit[squad].status = 0;
    gLoc[squad].side = 1; // stands for the other side: refused on either edge
    EXPECT_EQ(CheckPlacement(limits, squad, 5, 5), PlacementRefusal::kOutsideLine);
    gScenario.mapEdge[0] = 1;
    EXPECT_EQ(CheckPlacement(DeploymentLimitsOf(0), squad, 100, 5), PlacementRefusal::kOutsideLine);
    gUnit[squad].auxStatus = 2;
    // The location still names the other side, so this also shows that the fixed auxiliary status
    // is reported ahead of the line.
    EXPECT_EQ(CheckPlacement(limits, squad, 5, 5), PlacementRefusal::kFixedAuxiliary);
}

struct AnswerCase {
    int answer, length, visibility;
};

// Answers above 90 become 90. An answer of 0 is raised to 1 for the game length but stays 0 for
// the visibility. Negative answers are not raised to the lower limit: both -1 and -9999 come out
// as -1, which stays distinct from every valid value.
TEST(DeploymentPrompts, AnswersAreHeldToTheirRanges) {
    const AnswerCase cases[] = {
        {0, 1, 0},     {5, 5, 5},    {90, 90, 90},    {95, 90, 90},
        {120, 90, 90}, {-1, -1, -1}, {-9999, -1, -1},
    };
    for (const AnswerCase& c : cases) {
        EXPECT_EQ(GameLengthFromAnswer(c.answer), c.length) << c.answer;
        EXPECT_EQ(VisibilityFromAnswer(c.answer), c.visibility) << c.answer;
    }
}

} // namespace
