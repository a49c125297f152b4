// The words of the status line for a hex, compared exactly, trailing
// spaces included.
#include "orders/tests/movetestsupport.h"

#include <gtest/gtest.h>

#include "data/scenario.h"
#include "data/tilelayers.h"
#include "orders/rules/hexflags.h"
#include "orders/rules/hexterrain.h"

namespace {

// Checks the words HexTerrainText builds for one hex from its flags, height, terrain id, paved
// number and works, together with the scenario's season, month and climate. A table row names only
// what differs from the plain hex described by the defaults here. The parameterised test copies
// the row into the scenario and the map tables, then compares the whole string. A separate fixture
// covers objective values, which come from the scenario's list of objectives and not from the hex.
struct TextCase {
    const char* name;
    uint32_t flags = 0;
    int height = 0;
    int terId = 1;
    int paved = 0;
    int season = 1;
    int month = 6;
    int climate = 1;
    bool wire = false;
    bool dragon = false;
    bool minesKnown = false;
    bool minesHidden = false;
    const char* expected = "";
};

// Rows that set several conditions fix which one wins or how the words are ordered: swamp hides
// mud, a bridge replaces the railway's own word, and trees come before the crop. Near-equal rows
// mark a boundary, such as paved 6279 for "A.Building" against 6280 for "S. Building", or water at
// height 0, -1 and -3. The spaces after a phrase vary (two after "Clear", one after "Railway",
// none after "Frozen Stream") and are part of the expected text. Designated initialisers must
// follow the order in which TextCase declares its fields.
const TextCase kTextCases[] = {
    {.name = "plain ground", .expected = "Clear  "},
    {.name = "trees in a wheat field",
     .flags = kHexTrees | kHexFields,
     .terId = 190,
     .expected = "Trees  Wheat Field "},
    {.name = "a field of no named crop", .flags = kHexFields, .terId = 100, .expected = "Field  "},
    {.name = "rice", .flags = kHexFields, .terId = 230, .expected = "Rice Paddies "},
    {.name = "small house",
     .flags = kHexStoneBuilding,
     .paved = 6250 + 29,
     .expected = "A.Building Clear  "},
    {.name = "large stone building",
     .flags = kHexStoneBuilding,
     .paved = 6250 + 30,
     .expected = "S. Building  Clear  "},
    {.name = "wooden building on a road",
     .flags = kHexWoodenBuilding | kHexSecondaryRoad,
     .expected = "W.Building  Secondary Road  "},
    {.name = "rail bridge", .flags = kHexRailway | kHexStoneBridge, .expected = "S. Rail Bridge "},
    {.name = "tram bridge of wood",
     .flags = kHexTramline | kHexWoodenBridge,
     .expected = "W. Rail Bridge "},
    {.name = "railway", .flags = kHexRailway, .expected = "Railway "},
    {.name = "paved road", .flags = kHexPavedRoad, .expected = "Paved Road  "},
    {.name = "impassable", .flags = kHexImpassable, .expected = "Impassable "},
    {.name = "shallow water", .flags = kHexWater, .height = -1, .expected = "Shallow Water "},
    {.name = "deep water", .flags = kHexWater, .height = -3, .expected = "Deep Water "},
    {.name = "water above the level", .flags = kHexWater, .height = 0, .expected = ""},
    {.name = "ford", .flags = kHexStream, .height = -1, .expected = "Ford "},
    {.name = "stream", .flags = kHexStream, .expected = "Stream  "},
    {.name = "frozen stream",
     .flags = kHexStream,
     .season = 2,
     .month = 1,
     .expected = "Frozen Stream"},
    {.name = "tropical stream in winter",
     .flags = kHexStream,
     .season = 2,
     .month = 1,
     .climate = 3,
     .expected = "Stream  "},
    {.name = "swamp before mud", .flags = kHexSwamp | kHexMud, .expected = "Swamp  "},
    {.name = "tall grass", .flags = kHexTallGrass, .expected = "Tall grass "},
    {.name = "jungle grass", .flags = kHexTallGrass, .climate = 3, .expected = "Jungle grass "},
    {.name = "tall grass under an unknown climate",
     .flags = kHexTallGrass,
     .terId = 483,
     .climate = 4,
     .expected = "Cobblestones  "},
    {.name = "cobblestones", .terId = 483, .expected = "Cobblestones  "},
    {.name = "city road", .flags = kHexPavedGround, .expected = "Paved Clear "},
    {.name = "thick ice", .terId = kTerIdThickIce, .expected = "Thick Ice  "},
    {.name = "every work",
     .flags = kHexTrench | kHexCrater | kHexSlope,
     .wire = true,
     .dragon = true,
     .minesKnown = true,
     .expected = "Clear  Trench Barbed Wire Dragons Teeth Mines Hole  Slope  "},
    {.name = "undetected mines are not named", .minesHidden = true, .expected = "Clear  "},
};

// googletest builds a new fixture object for every row, so each row runs and fails as a test of
// its own.
class HexTerrainCases : public MoveTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(HexTerrainCases, NamesTheHex) {
    const TextCase& c = GetParam();
    gScenario.season = uint8_t(c.season);
    gScenario.month = uint8_t(c.month);
    gScenario.climate = uint8_t(c.climate);
    Hex(7, 7).flags = c.flags;
    Hex(7, 7).height = int16_t(c.height);
    // The terrain id, paved number, wire, dragon's teeth and mine layers are flat arrays that
    // share this one index.
    const int i = Index(7, 7);
    gTerId[i] = int16_t(c.terId);
    gPaved[i] = int16_t(c.paved);
    gWire[i] = c.wire;
    gDragon[i] = c.dragon;
    gMineDetect[i] = c.minesKnown;
    // Known mines need both layers set, while hidden ones set only gMine. That difference alone
    // separates "Mines " in the text from no mention at all.
    gMine[i] = c.minesHidden || c.minesKnown;
    EXPECT_EQ(HexTerrainText(7, 7), c.expected);
}

// The last argument names the generated tests, and googletest requires those names to be unique
// within the suite.
INSTANTIATE_TEST_SUITE_P(Table, HexTerrainCases, ::testing::ValuesIn(kTextCases),
                         CaseName<TextCase>);

class HexTerrainValue : public MoveTest {};

// Two objectives in one hex print one value, their sum.
TEST_F(HexTerrainValue, ObjectivesInOneHexAreSummed) {
    // The two objectives at (7, 7) sit in slots 3 and 9, with slot 4 between them holding another
    // hex, so the sum 20 + 35 = 55 needs a search of the list beyond the first match. The
    // objective at (8, 7) shares the row, so matching y alone would wrongly add its 50.
    gScenario.objectiveX[3] = 7;
    gScenario.objectiveY[3] = 7;
    gScenario.objectiveValue[3] = 20;
    gScenario.objectiveX[9] = 7;
    gScenario.objectiveY[9] = 7;
    gScenario.objectiveValue[9] = 35;
    gScenario.objectiveX[4] = 8;
    gScenario.objectiveY[4] = 7;
    gScenario.objectiveValue[4] = 50;
    EXPECT_EQ(HexTerrainText(7, 7), "Clear  Value 55");
    EXPECT_EQ(HexTerrainText(8, 7), "Clear  Value 50");
    // A column left of the map gives an empty text, without even the "Clear" of plain ground.
    EXPECT_EQ(HexTerrainText(-1, 7), "");
}

} // namespace
