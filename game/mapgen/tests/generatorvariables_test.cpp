// The MAP GENERATOR screen's variables: the rule each typed answer goes
// through, the arid and savannah flags that exclude each other, and the
// season answer, which must leave the built-in region table alone.
#include <array>
#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "data/scenario.h"
#include "mapgen/rules/generatorvariables.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/regiontables.h"
#include "mapgen/tests/mapgentestsupport.h"

namespace {

using GeneratorVariablesTest = MapGenTest;

// A typed line stored through the row of `id` and read back as the list
// shows it.
int Answer(GeneratorVariables& v, int id, const char* line) {
    SetGeneratorVariable(v, id, ParseGeneratorAnswer(line));
    return GeneratorVariableValue(v, id);
}

TEST_F(GeneratorVariablesTest, EachRowClampsItsAnswerByItsRule) {
    struct Case {
        int id;
        const char* typed;
        int stored;
    } cases[] = {
        {8, "", 0},  // an empty answer (Esc) is 0
        {13, "", 1}, // but the hill base is at least 1
        {8, "1500", 999},   {8, "-5", 0},      {14, "abc", 0},    {12, "20", 15},
        {12, "-1", 0},      {13, "0", 1},      {13, "1000", 999}, {15, "-3", 0},
        {26, "1200", 999}, // a level held in a generator global
        {17, "-40", -40},  // rough and fields keep a negative answer
        {18, "-7", -7},     {18, "4000", 999}, {9, "3", 3}, // road code
        {9, "6", 5},        {9, "254", 5},     {9, "300", 255},   {9, "-1", 255},
        {9, "255", 255},    {24, "9", 7}, // terrain modifier
        {24, "-2", 7},      {24, "6", 6},      {24, "0", 0},      {11, "  42x", 42},
        {16, "70000", 999}, // 70000 keeps its low 16 bits: 4464, then 999
        {16, "99999", 0},   // and 99999 wraps to -31073, then 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " \"" + c.typed + "\"");
        GeneratorVariables v = LoadGeneratorVariables(0);
        EXPECT_EQ(Answer(v, c.id, c.typed), c.stored);
    }
}

TEST_F(GeneratorVariablesTest, AridAndSavannahExcludeEachOther) {
    GeneratorVariables v;
    EXPECT_EQ(Answer(v, 27, "1"), 1);
    EXPECT_EQ(Answer(v, 28, "1"), 1);
    EXPECT_EQ(v.arid, 0) << "savannah on turns arid off";
    EXPECT_EQ(Answer(v, 27, "1"), 1);
    EXPECT_EQ(v.savannah, 0) << "arid on turns savannah off";
    // Any other answer turns only its own flag off.
    EXPECT_EQ(Answer(v, 28, "5"), 0);
    EXPECT_EQ(v.arid, 1);
    EXPECT_EQ(Answer(v, 27, ""), 0);
}

TEST_F(GeneratorVariablesTest, TheRowsLoadFromTheRegionsTwoRows) {
    const int region = 137;
    const int16_t* w = RegionWordsOf(region);
    const uint8_t* b = RegionBytesOf(region);
    gLastGeneration.arid = 1;
    gOrchardLevel = gLakeLevel = 333; // left from hand-set values of an earlier visit
    const GeneratorVariables v = LoadGeneratorVariables(region);
    const std::array<std::pair<int, int>, 19> expected = {{
        {8, w[kRegionUrbanisation]},  {10, w[kRegionHillDensity]}, {12, w[kRegionMaxHillHeight]},
        {13, w[kRegionHillBaseSize]}, {11, w[kRegionStreams]},     {14, w[kRegionTreeLevel]},
        {15, b[kRegionOrchards]},     {16, w[kRegionGrass]},       {18, w[kRegionFields]},
        {17, w[kRegionRough]},        {19, b[kRegionMud]},         {20, b[kRegionRiverTrees]},
        {21, b[kRegionRiverMarsh]},   {22, b[kRegionRiverMud]},    {23, b[kRegionRiverRough]},
        {9, b[kRegionRoadCode]},      {24, b[kRegionModCode]},     {25, b[kRegionLakes]},
        {26, b[kRegionMarsh]},
    }};
    for (const auto& [id, value] : expected)
        EXPECT_EQ(GeneratorVariableValue(v, id), value) << id;
    EXPECT_EQ(GeneratorVariableValue(v, 27), 1) << "arid as the last generation kept it";
}

TEST_F(GeneratorVariablesTest, TheListHasTwentyTwoRowsAndHidesTheLooksInWinter) {
    std::set<int> ids;
    int shownInWinter = 0;
    for (const GeneratorVariableRow& row : kGeneratorVariables) {
        ids.insert(row.id);
        EXPECT_EQ(GeneratorVariableOf(row.id), &row);
        EXPECT_TRUE(IsGeneratorRowShown(row, kSeasonSummer));
        shownInWinter += IsGeneratorRowShown(row, kSeasonWinter);
    }
    EXPECT_EQ(ids.size(), 22u);
    EXPECT_EQ(*ids.begin(), 8);
    EXPECT_EQ(*ids.rbegin(), 29);
    EXPECT_EQ(shownInWinter, 20);
    EXPECT_EQ(GeneratorVariableOf(7), nullptr);
}

struct SeasonState {
    uint8_t season, climate, jungle;
    bool operator==(const SeasonState&) const = default;
};
SeasonState CurrentSeason() {
    return {gScenario.season, gScenario.climate, gJungleMap};
}

TEST_F(GeneratorVariablesTest, TheSeasonAnswerSetsSeasonTerrainClassAndJungle) {
    struct Case {
        int16_t answer;
        bool jungle;
        bool taken;
        SeasonState after;
    } cases[] = {
        {0, false, true, {0, 0, 0}}, {1, true, true, {1, 3, 1}},   {1, false, true, {1, 2, 0}},
        {2, false, true, {2, 2, 0}}, {3, false, false, {1, 1, 0}}, {-1, true, false, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        ResetGeneratorState(40, 40);
        gJungleMap = 0;
        EXPECT_EQ(SetGeneratorSeason(c.answer, c.jungle), c.taken);
        EXPECT_EQ(CurrentSeason(), c.after);
    }
}

// A winter answer makes the map being edited a winter one; the region's
// climate in the built-in table stays, so later battles there are not
// forced into winter.
TEST_F(GeneratorVariablesTest, AWinterAnswerLeavesTheRegionTableAsItWas) {
    const int region = 21;
    gScenario.location = region;
    uint8_t before[kRegionByteColumns];
    std::memcpy(before, RegionBytesOf(region), sizeof before);
    ASSERT_TRUE(SetGeneratorSeason(kSeasonWinter, false));
    EXPECT_EQ(gScenario.season, kSeasonWinter);
    EXPECT_EQ(std::memcmp(before, RegionBytesOf(region), sizeof before), 0);
    EXPECT_NE(RegionBytesOf(region)[kRegionClimate], 99);
}

TEST_F(GeneratorVariablesTest, AWinterMapIsGeneratedWithoutTheDryLooks) {
    GeneratorVariables v = LoadGeneratorVariables(0);
    v.arid = 1;
    ASSERT_TRUE(SetGeneratorSeason(kSeasonWinter, false));
    GenerateWithVariables(v);
    EXPECT_EQ(v.arid, 0);
    EXPECT_EQ(gLastGeneration.arid, 0);
    EXPECT_EQ(gLastGeneration.savannah, 0);
}

} // namespace
