// Obstacles laid before the battle: the build line, minefields, dragon's
// teeth, wire and trenches with their points, and the object ranges they use.
#include "orders/tests/movetestsupport.h"

#include <cstring>
#include <gtest/gtest.h>

#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "orders/rules/hexflags.h"
#include "orders/rules/obstaclebuild.h"
#include "orders/rules/occupancy.h"
#include "platform/mapmodel/mapobjects.h"

namespace {

// Column 12 lies on side 0's part of the 40-wide map, which is split at column 20 when nothing
// else sets the build line. Side 0 may therefore build here in these tests unless a test moves its
// edge.
constexpr int kObstacleX = 12, kObstacleY = 12;

// Shared ground for the obstacle tests. Success is read back from three places that must agree:
// the layer entry of the hex (gMine, gWire, gDragon), the object in gLoc, and the side's points in
// gMineBuy2.
class ObstacleBuild : public MoveTest {
  protected:
    void SetUp() override {
        MoveTest::SetUp();
        // -1 is the empty entry of both layers. The teeth and trench tests later expect a cleared
        // hex to read -1 again.
        std::fill(std::begin(gRiver), std::end(gRiver), int16_t(-1));
        std::fill(std::begin(gPaved), std::end(gPaved), int16_t(-1));
        // Each obstacle step laid costs one point and each one taken back returns it, so the tests
        // count down from 20.
        gMineBuy2[0] = 20;
        gMineBuy2[1] = 20;
        // With edge 0 a side builds from the low columns up to the line, with edge 1 from the line
        // upwards.
        gScenario.mapEdge[0] = 0;
        gScenario.mapEdge[1] = 1;
    }
    static int Index(int x, int y) { return HexIndex(x, y); }
    // The object of the range standing on the hex, -1 none.
    static int ObjectAt(int first, int last, int x, int y) {
        // Both ends belong to the range, and the first match wins. That would hide a second object
        // on the same hex, so tests compare the index as well.
        for (int i = first; i <= last; ++i)
            if (gLoc[i].x == x && gLoc[i].y == y) return i;
        return -1;
    }
    // Wire takes its objects from the mine range too, so this finds either kind. The sprite and
    // the strength in dir[1] tell them apart.
    static int Field() { return ObjectAt(kMineFirst, kMineLast, kObstacleX, kObstacleY); }
    static int Teeth() { return ObjectAt(kTeethFirst, kTeethLast, kObstacleX, kObstacleY); }
};

// One way of placing the line: stored goes into userCampaignBattle[0], inside is the last column
// the side may use and outside the first one refused.
struct BuildLineCase {
    const char* name;
    int campaignKind, stored, edge;
    int line, inside, outside;
};

class BuildLineTable : public ObstacleBuild, public ::testing::WithParamInterface<BuildLineCase> {};

TEST_P(BuildLineTable, SideBuildsOnItsOwnPart) {
    const BuildLineCase& c = GetParam();
    gMaxX = 160;
    gCampNum = uint8_t(c.campaignKind);
    gScenario.userCampaignBattle[0] = int16_t(c.stored);
    gScenario.mapEdge[0] = uint8_t(c.edge);
    EXPECT_EQ(BuildLineOf(0), c.line);
    EXPECT_TRUE(IsInBuildArea(0, c.inside));
    EXPECT_FALSE(IsInBuildArea(0, c.outside));
    // The campaign number is global, so it goes back to 0 for whatever runs next.
    gCampNum = 0;
}

INSTANTIATE_TEST_SUITE_P(Lines, BuildLineTable,
                         ::testing::Values(BuildLineCase{"edge 0", 0, 0, 0, 80, 80, 81},
                                           BuildLineCase{"edge 1", 0, 0, 1, 80, 80, 79},
                                           BuildLineCase{"stored 3", 3, 3, 0, 5, 5, 6},
                                           BuildLineCase{"stored 158", 3, 158, 1, 155, 155, 154},
                                           BuildLineCase{"stored 0", 3, 0, 0, 80, 80, 81}),
                         CaseName<BuildLineCase>);

// Each call adds 10 to dir[1] for one point: three calls give strength 30 and leave 20 - 3 = 17
// points. The picture follows the strength, 1428 at 30 and 1429 at 50 and 60.
TEST_F(ObstacleBuild, MinefieldGrowsByTenAPointAtATime) {
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(AddMinefield(0, kObstacleX, kObstacleY));
    const int field = Field();
    ASSERT_GE(field, kMineFirst);
    EXPECT_EQ(+gLoc[field].dir[1], 30);
    EXPECT_EQ(+gLoc[field].sprite[0], 1428);
    EXPECT_EQ(+gLoc[field].hidden, 1);
    EXPECT_EQ(+gLoc[field].side, 0);
    EXPECT_EQ(+gMineBuy2[0], 17);
    EXPECT_EQ(+gMine[Index(kObstacleX, kObstacleY)], 1);
    ASSERT_TRUE(AddMinefield(0, kObstacleX, kObstacleY));
    ASSERT_TRUE(AddMinefield(0, kObstacleX, kObstacleY));
    EXPECT_EQ(+gLoc[field].dir[1], 50);
    EXPECT_EQ(+gLoc[field].sprite[0], 1429);
    ASSERT_TRUE(AddMinefield(0, kObstacleX, kObstacleY));
    EXPECT_EQ(+gLoc[field].dir[1], 60);
    EXPECT_EQ(+gLoc[field].sprite[0], 1429);
    EXPECT_EQ(Field(), field); // one object for the hex
}

TEST_F(ObstacleBuild, FullMinefieldAndEmptyPurseRefuse) {
    ASSERT_TRUE(AddMinefield(0, kObstacleX, kObstacleY));
    // The strength is written directly, because 900 would take 90 calls and the purse holds only
    // 20 points.
    gLoc[Field()].dir[1] = 900;
    const int before = gMineBuy2[0];
    EXPECT_FALSE(AddMinefield(0, kObstacleX, kObstacleY));
    EXPECT_EQ(+gLoc[Field()].dir[1], 900);
    EXPECT_EQ(+gMineBuy2[0], before);
    gMineBuy2[0] = 0;
    // The neighbouring hex has no obstacle yet, so only the empty purse can be the reason for
    // these refusals.
    EXPECT_FALSE(AddMinefield(0, kObstacleX + 1, kObstacleY));
    EXPECT_FALSE(AddDragonTeeth(0, kObstacleX + 1, kObstacleY));
    EXPECT_FALSE(AddBarbedWire(0, kObstacleX + 1, kObstacleY));
    // The scenario editor lifts the build line, not the price: an empty
    // purse starts no trench line there either.
    TrenchState trench;
    for (uint8_t editor : {0, 1}) {
        gEditorMode = editor;
        EXPECT_FALSE(ToggleTrenchMode(trench, 0)) << +editor;
        EXPECT_FALSE(trench.on) << +editor;
    }
    gEditorMode = 0;
}

// The refund must match the price exactly: 20 to 19 and back to 20. A lifted field leaves its
// object with a negative x, and a second subtraction finds nothing and must not pay out again.
TEST_F(ObstacleBuild, SubtractingTheLastTenLiftsTheField) {
    ASSERT_TRUE(AddMinefield(0, kObstacleX, kObstacleY));
    const int field = Field();
    EXPECT_TRUE(SubtractMinefield(0, kObstacleX, kObstacleY));
    EXPECT_EQ(+gMineBuy2[0], 20);
    EXPECT_EQ(+gMine[Index(kObstacleX, kObstacleY)], 0);
    EXPECT_LT(gLoc[field].x, 0);
    EXPECT_FALSE(SubtractMinefield(0, kObstacleX, kObstacleY));
    EXPECT_EQ(+gMineBuy2[0], 20);
}

TEST_F(ObstacleBuild, WireAndMinesExcludeEachOther) {
    ASSERT_TRUE(AddMinefield(0, kObstacleX, kObstacleY));
    EXPECT_FALSE(AddBarbedWire(0, kObstacleX, kObstacleY));
    ASSERT_TRUE(AddBarbedWire(0, kObstacleX + 1, kObstacleY));
    const int wire = ObjectAt(kMineFirst, kMineLast, kObstacleX + 1, kObstacleY);
    EXPECT_EQ(+gLoc[wire].sprite[0], kWireSprite);
    // Wire strength starts above 1000, out of reach of a minefield, which stops growing at 900.
    EXPECT_GE(+gLoc[wire].dir[1], 1004);
    EXPECT_FALSE(AddMinefield(0, kObstacleX + 1, kObstacleY));
    EXPECT_FALSE(SubtractMinefield(0, kObstacleX + 1, kObstacleY));
    EXPECT_FALSE(RemoveBarbedWire(0, kObstacleX, kObstacleY)); // mines, no wire
    EXPECT_TRUE(RemoveBarbedWire(0, kObstacleX + 1, kObstacleY));
    EXPECT_EQ(+gWire[Index(kObstacleX + 1, kObstacleY)], 0);
    EXPECT_LT(gLoc[wire].x, 0);
    // Mines and wire cost one point each and removing the wire returned one: 20 - 2 + 1 = 19. The
    // refused calls cost nothing.
    EXPECT_EQ(+gMineBuy2[0], 19);
}

// Each obstacle to building is set alone and cleared again before the next, so every refusal has a
// single cause. The final success shows that the hex itself was fine.
TEST_F(ObstacleBuild, WireNeedsABuildableHex) {
    MutableHex(kObstacleX, kObstacleY).flags = kHexStoneBuilding;
    EXPECT_FALSE(AddBarbedWire(0, kObstacleX, kObstacleY));
    MutableHex(kObstacleX, kObstacleY).flags = 0;
    gOccupancy[Index(kObstacleX, kObstacleY)] = 1;
    NoteOccupancyWritten();
    EXPECT_FALSE(AddBarbedWire(0, kObstacleX, kObstacleY));
    gOccupancy[Index(kObstacleX, kObstacleY)] = 0;
    // Column 0 is the outermost column, refused even though side 0 builds from the low end.
    EXPECT_FALSE(AddBarbedWire(0, 0, kObstacleY));
    EXPECT_TRUE(AddBarbedWire(0, kObstacleX, kObstacleY));
}

TEST_F(ObstacleBuild, DragonTeethClearABuildingAway) {
    MutableHex(kObstacleX, kObstacleY).flags = kHexWoodenBuilding;
    gPaved[Index(kObstacleX, kObstacleY)] = 7;
    ASSERT_TRUE(AddDragonTeeth(0, kObstacleX, kObstacleY));
    // The teeth replace the building by a slope and also wipe the paved entry, so no road stays
    // drawn under them.
    EXPECT_EQ(+HexAt(kObstacleX, kObstacleY).flags, kHexSlope);
    EXPECT_EQ(+gPaved[Index(kObstacleX, kObstacleY)], -1);
    const int teeth = Teeth();
    EXPECT_EQ(+gLoc[teeth].dir[1], 10);
    // Each strength has two possible pictures: 1421 or 1422 for the first step, 1423 or 1424 for
    // the second. The test accepts either.
    EXPECT_TRUE(gLoc[teeth].sprite[0] == 1421 || gLoc[teeth].sprite[0] == 1422);
    EXPECT_EQ(+gLoc[teeth].hidden, 0);
    EXPECT_EQ(+gDragon[Index(kObstacleX, kObstacleY)], 1);
    ASSERT_TRUE(AddDragonTeeth(0, kObstacleX, kObstacleY));
    EXPECT_TRUE(gLoc[teeth].sprite[0] == 1423 || gLoc[teeth].sprite[0] == 1424);
    EXPECT_TRUE(SubtractDragonTeeth(0, kObstacleX, kObstacleY));
    EXPECT_TRUE(SubtractDragonTeeth(0, kObstacleX, kObstacleY));
    EXPECT_EQ(+gDragon[Index(kObstacleX, kObstacleY)], 0);
    EXPECT_EQ(+gMineBuy2[0], 20);
}

TEST_F(ObstacleBuild, TeethStrengthStaysInItsSixteenBitField) {
    ASSERT_TRUE(AddDragonTeeth(0, kObstacleX, kObstacleY));
    // 32760 + 10 would be 32770, past the 32767 a signed 16-bit field can hold, so the step is
    // refused and only the first point stays spent.
    gLoc[Teeth()].dir[1] = 32760;
    EXPECT_FALSE(AddDragonTeeth(0, kObstacleX, kObstacleY));
    EXPECT_EQ(+gLoc[Teeth()].dir[1], 32760);
    EXPECT_EQ(+gMineBuy2[0], 19);
}

TEST_F(ObstacleBuild, WaterTakesObstaclesOnlyWhereAWayCrossesIt) {
    MutableHex(kObstacleX, kObstacleY).flags = kHexWater;
    EXPECT_FALSE(AddMinefield(0, kObstacleX, kObstacleY));
    EXPECT_FALSE(AddDragonTeeth(0, kObstacleX, kObstacleY));
    EXPECT_FALSE(AddBarbedWire(0, kObstacleX, kObstacleY));
    // The water flag stays set; the bridge flag beside it is what makes the hex acceptable.
    MutableHex(kObstacleX, kObstacleY).flags = kHexWater | kHexStoneBridge;
    EXPECT_TRUE(AddMinefield(0, kObstacleX, kObstacleY));
}

// A full object range refuses a new obstacle and writes nothing outside it.
TEST_F(ObstacleBuild, FullRangesRefuseWithoutWritingOutside) {
    // An object standing on any hex of the map counts as taken, so parking them all on (30, 30)
    // leaves no free one while the target hex stays empty.
    for (int i = kMineFirst; i <= kMineLast; ++i)
        gLoc[i].x = gLoc[i].y = 30;
    for (int i = kTeethFirst; i <= kTeethLast; ++i)
        gLoc[i].x = gLoc[i].y = 30;
    // Copies of the records bordering the ranges, compared byte by byte afterwards, so a search
    // running one past an end shows up whichever field it writes.
    const ObjectLocation below = gLoc[kMineFirst - 1], above = gLoc[kMineLast + 1];
    const ObjectLocation teethBelow = gLoc[kTeethFirst - 1];
    EXPECT_FALSE(AddMinefield(0, kObstacleX, kObstacleY));
    EXPECT_FALSE(AddBarbedWire(0, kObstacleX, kObstacleY));
    EXPECT_FALSE(AddDragonTeeth(0, kObstacleX, kObstacleY));
    EXPECT_EQ(+gMine[Index(kObstacleX, kObstacleY)], 0);
    EXPECT_EQ(+gDragon[Index(kObstacleX, kObstacleY)], 0);
    EXPECT_EQ(+gMineBuy2[0], 20);
    EXPECT_EQ(std::memcmp(&below, &gLoc[kMineFirst - 1], sizeof below), 0);
    EXPECT_EQ(std::memcmp(&above, &gLoc[kMineLast + 1], sizeof above), 0);
    EXPECT_EQ(std::memcmp(&teethBelow, &gLoc[kTeethFirst - 1], sizeof teethBelow), 0);
}

TEST_F(ObstacleBuild, OutsideTheBuildAreaNothingChanges) {
    gScenario.mapEdge[0] = 1; // builds from column 20 on a 40-wide map
    EXPECT_FALSE(AddMinefield(0, kObstacleX, kObstacleY));
    EXPECT_FALSE(AddDragonTeeth(0, kObstacleX, kObstacleY));
    EXPECT_FALSE(AddBarbedWire(0, kObstacleX, kObstacleY));
    EXPECT_FALSE(AddMinefield(0, -1, -1)); // no build hex chosen
    EXPECT_EQ(+gMineBuy2[0], 20);
    // Refused, not moved back onto the line.
    EXPECT_EQ(+gMine[Index(20, kObstacleY)], 0);
}

TEST_F(ObstacleBuild, TrenchLineStopsWhenThePointsRunOut) {
    gMineBuy2[0] = 3;
    TrenchState trench;
    ASSERT_TRUE(ToggleTrenchMode(trench, 0));
    EXPECT_TRUE(trench.on);
    // The two clicks are the ends of a line of eleven hexes, columns 5 to 15, but three points pay
    // for only three of them.
    TrenchClick(trench, 0, 5, 10);
    TrenchClick(trench, 0, 15, 10);
    int dug = 0;
    // The whole row inside the outer columns is counted, so a trench dug beyond the clicked ends
    // would be noticed too.
    for (int x = 1; x < 39; ++x)
        dug += (HexAt(x, 10).flags & kHexTrench) ? 1 : 0;
    EXPECT_EQ(dug, 3);
    EXPECT_EQ(+gMineBuy2[0], 0);
    // Running out of points ends the mode by itself, and with an empty purse it cannot be switched
    // on again.
    EXPECT_FALSE(trench.on);
    EXPECT_FALSE(ToggleTrenchMode(trench, 0));
}

// Both clicks on the same hex make a line one hex long for one point. The mode ends although 19
// points remain, so finishing a line switches it off as well.
TEST_F(ObstacleBuild, SingleTrenchHexAndItsRemoval) {
    TrenchState trench;
    ASSERT_TRUE(ToggleTrenchMode(trench, 0));
    TrenchClick(trench, 0, kObstacleX, kObstacleY);
    TrenchClick(trench, 0, kObstacleX, kObstacleY);
    EXPECT_FALSE(trench.on);
    EXPECT_TRUE(HexAt(kObstacleX, kObstacleY).flags & kHexTrench);
    EXPECT_EQ(+gMineBuy2[0], 19);
    EXPECT_FALSE(AddMinefield(0, kObstacleX, kObstacleY));
    EXPECT_TRUE(RemoveFireTrench(0, kObstacleX, kObstacleY));
    EXPECT_FALSE(HexAt(kObstacleX, kObstacleY).flags & kHexTrench);
    // Removal must clear the river layer entry along with the trench flag, and it returns the
    // point.
    EXPECT_EQ(+gRiver[Index(kObstacleX, kObstacleY)], -1);
    EXPECT_EQ(+gMineBuy2[0], 20);
}

} // namespace
