#include <gtest/gtest.h>

#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "mapgen/rules/buildings.h"
#include "mapgen/rules/hexaccess.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/settlements.h"
#include "mapgen/tests/mapgentestsupport.h"
#include "platform/mapmodel/hexedges.h"

namespace {

using Settlements = MapGenTest;

constexpr uint32_t kBuilding = kHexStoneBuilding | kHexWoodenBuilding;

bool AnyCityMark() {
    for (int i = 0; i < kMapHexes; ++i)
        if (gCityGridMark[i]) return true;
    return false;
}

// The town's column comes from a random objective; its row from the first
// road found down the column from row e, then up; then both are lowered to
// multiples of 10.
TEST_F(Settlements, TheTownStandsOnTheRoadOfItsColumn) {
    struct Case {
        int roadX, roadY; // -1 none
        int x, y;
    };
    const Case cases[] = {
        {25, 45, 20, 40}, {25, 12, 20, 10}, {-1, -1, 20, 30}, {26, 45, 20, 30}, {25, 30, 20, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "road " << c.roadX << ", " << c.roadY);
        ResetGeneratorState(60, 60);
        gUrbanLevel = 5;
        gScenario.mission[0] = 1;
        gScenario.mission[1] = 2;
        gScenario.objectiveX[0] = 25;
        if (c.roadX >= 0) MutableHex(c.roadX, c.roadY).flags = kHexSecondaryRoad;
        int sections;
        {
            // Four sections; objective 0's column; e = 30 + 0 - 0.
            const LeadingDraws draws({{2, 0}, {21, 0}, {99, 50}, {20, 0}, {20, 0}});
            sections = GenerateTown();
        }
        EXPECT_EQ(sections, 4);
        EXPECT_EQ(SectorMarkAt(c.x, c.y), kSectorLaid);
        EXPECT_EQ(gCityGridMark[HexIndex(c.x - 12, c.y + 12)], 1);
        EXPECT_EQ(gCityGridMark[HexIndex(c.x + 12, c.y + 12)], 1);
        EXPECT_EQ(gCityGridMark[HexIndex(c.x - 13, c.y)], 0);
        EXPECT_EQ(gCityGridMark[HexIndex(c.x, c.y + 13)], 0);
        EXPECT_TRUE(HexAt(c.x, c.y).flags & kHexPavedRoad);
    }
}

// With equal missions the column is 50 +- 24, held inside narrow maps.
TEST_F(Settlements, TheTownColumnStaysOnANarrowMap) {
    for (int width : {20, 40, 60, 74}) {
        SCOPED_TRACE(width);
        ResetGeneratorState(width, 60);
        gUrbanLevel = 5;
        int sections;
        {
            const LeadingDraws draws({{2, 1}, {21, 3}, {25, 24}, {25, 0}, {20, 0}, {20, 0}});
            sections = GenerateTown();
        }
        EXPECT_EQ(sections, 5);
        const int x = (width - 2 < 74 ? width - 2 : 74) / 10 * 10;
        EXPECT_EQ(gCityGridMark[HexIndex(x, 30)], 1);
        EXPECT_TRUE(HexAt(x, 30).flags & kHexPavedRoad);
    }
}

TEST_F(Settlements, NoTownWithoutUrbanisation) {
    gUrbanLevel = 0;
    EXPECT_EQ(GenerateTown(), 0);
    EXPECT_FALSE(AnyCityMark());
}

// Paved-road tiles at every multiple of 10: every section's search succeeds.
void PaveTheGridCorners() {
    for (int x = 0; x < gMaxX; x += 10)
        for (int y = 0; y < gMaxY; y += 10)
            gPaved[HexIndex(x, y)] = int16_t(TileOfSet24(1012));
}

TEST_F(Settlements, CitySectionsByLevelAndMapSize) {
    struct Case {
        int width, height, level;
        bool paved;
        int sections;
    };
    const Case cases[] = {
        {60, 60, 4, true, 0},
        {60, 60, 5, true, 6},
        {60, 60, 6, true, 7},
        {160, 200, 14, true, 30},
        {121, 40, 6, true, 14},
        // Without a paved road the objective sections are all there is; the
        // others give up their search after 1,000 draws.
        {60, 60, 6, false, 3},
        {160, 200, 14, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " level " << c.level
                                        << (c.paved ? " paved" : " no paved road"));
        ResetGeneratorState(c.width, c.height);
        // Unplaced objectives (222) lie off the map: their sections cover
        // nothing and lay no street for the searches to find.
        for (int k : {0, 7, 14})
            gScenario.objectiveX[k] = gScenario.objectiveY[k] = 222;
        if (c.paved) {
            gScenario.objectiveX[7] = 35;
            gScenario.objectiveY[7] = 25;
            PaveTheGridCorners();
        }
        EXPECT_EQ(GenerateCity(c.level), c.sections);
        EXPECT_EQ(AnyCityMark(), c.paved && c.sections > 0);
        // An objective section stands on its objective as it is.
        if (c.paved && c.sections > 0) {
            EXPECT_EQ(SectorMarkAt(35, 25), kSectorLaid);
        }
    }
}

// One village site, and every hex of its squares takes a house and paving:
// the site and square draws answer 0, the others come from the generator.
class EverySquareHex : public RandomSource {
  public:
    EverySquareHex() { SetRandomSource(this); }
    ~EverySquareHex() override { SetRandomSource(nullptr); }
    int32_t Below(int32_t n) override { return n == 6 || n == 15 || n == 5 ? 0 : RandomDraw() % n; }
};

// Village houses go in the 5 x 5 square around the site, paving in the
// 3 x 3 square when the site held a paving-layer tile; both stay two hexes
// inside the map.
TEST_F(Settlements, VillageSquaresAroundTheFirstObjective) {
    struct Case {
        int x, y;
        bool paved;
        int houses, paving;
    };
    const Case cases[] = {
        {10, 10, true, 24, 8}, {10, 10, false, 25, 0}, {2, 2, false, 9, 0}, {17, 3, true, 11, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << (c.paved ? " paved" : ""));
        ResetGeneratorState(20, 20);
        gPavingType = 483;
        gScenario.objectiveX[0] = uint8_t(c.x);
        gScenario.objectiveY[0] = uint8_t(c.y);
        if (c.paved) {
            gPaved[HexIndex(c.x, c.y)] = int16_t(TileOfSet24(1012));
            MutableHex(c.x, c.y).flags = kHexPavedRoad;
        }
        int houses = 0, paving = 0;
        {
            const EverySquareHex draws;
            GenerateVillages(1);
        }
        for (int x = 0; x < kMapMaxX; ++x)
            for (int y = 0; y < kMapMaxY; ++y) {
                const int i = HexIndex(x, y);
                const bool house = gPaved[i] >= 0 && gPaved[i] / 250 == 29;
                const bool paved = gTerId[i] == 483;
                houses += house;
                paving += paved;
                if (house || paved) {
                    EXPECT_LE(std::abs(x - c.x), 2) << x << ", " << y;
                    EXPECT_LE(std::abs(y - c.y), 2) << x << ", " << y;
                    EXPECT_TRUE(x > 1 && y > 1 && x < 18 && y < 18) << x << ", " << y;
                }
                if (paved) {
                    EXPECT_LE(std::abs(x - c.x), 1) << x << ", " << y;
                    EXPECT_EQ(+HexAt(x, y).flags, kHexPavedGround);
                }
            }
        EXPECT_EQ(houses, c.houses);
        EXPECT_EQ(paving, c.paving);
    }
}

TEST_F(Settlements, NoVillagesWithoutUrbanisation) {
    gScenario.objectiveX[0] = 10;
    gScenario.objectiveY[0] = 10;
    for (int level : {0, -3}) {
        GenerateVillages(level);
        for (int i = 0; i < kMapHexes; ++i)
            ASSERT_EQ(gPaved[i], -1) << level;
    }
}

// Urbanisation 4 builds no town, 5 one town of city-grid sections.
TEST_F(Settlements, TheDriverBuildsATownOnlyAtLevelFive) {
    for (int level : {3, 4, 5}) {
        ResetGeneratorState(60, 60);
        GenerateRandomMap(0, 0, level, 0, 0, 1, 0, 0);
        EXPECT_EQ(AnyCityMark(), level == 5) << level;
    }
}

} // namespace
