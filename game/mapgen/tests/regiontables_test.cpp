#include <gtest/gtest.h>
#include <string>

#include "mapgen/rules/regiontables.h"

namespace {

// The rows whose values are given: columns 2..8 of the byte table and 0..8
// of the word table.
struct GivenRow {
    int id;
    const char* name;
    int bytes[7];
    int words[9];
};

constexpr GivenRow kGivenRows[] = {
    {0, "Northern Europe", {0, 0, 0, 50, 2, 6, 0}, {4, 2, 3, 3, 3, 4, 50, 50, 100}},
    {3, "North Africa", {0, 0, 0, 0, 0, 0, 0}, {0, 15, 0, 0, 4, 13, 100, -100, -100}},
    {21, "Poland", {9, 39, 0, 70, 2, 0, 0}, {2, 2, 3, 4, 2, 3, 30, 50, 10}},
    {42, "Stalingrad", {9, 42, 0, 70, 0, 7, 0}, {11, 0, 0, 0, 0, 1, 0, 0, 1}},
    {56, "Berlin", {4, 45, 0, 70, 0, 0, 0}, {18, 1, 1, 0, 1, 2, 0, 0, 0}},
    {137, "Forest River", {0, 0, 1, 40, 2, 3, 0}, {2, 3, 9, 5, 3, 3, 10, 100, 10}},
    {248, "Kalach ", {0, 0, 3, 190, 0, 0, 2}, {1, 80, 0, 2, 3, 6, 80, -100, -50}},
};

TEST(RegionTables, TheGivenRowsAreExact) {
    for (const GivenRow& row : kGivenRows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(std::string(RegionNameOf(row.id)), row.name);
        for (int c = 0; c < 7; ++c)
            EXPECT_EQ(RegionBytesOf(row.id)[2 + c], row.bytes[c]) << "byte column " << 2 + c;
        for (int c = 0; c < 9; ++c)
            EXPECT_EQ(RegionWordsOf(row.id)[c], row.words[c]) << "word column " << c;
    }
}

TEST(RegionTables, EveryRowKeepsItsRanges) {
    for (int id = 0; id < kRegionIdsInUse; ++id) {
        SCOPED_TRACE(id);
        const uint8_t* b = RegionBytesOf(id);
        const int16_t* w = RegionWordsOf(id);
        EXPECT_EQ(b[kRegionNation1], 99);
        EXPECT_EQ(b[kRegionNation2], 99);
        EXPECT_LE(b[kRegionRoadCode], 2);
        EXPECT_LE(b[kRegionModCode], 7);
        EXPECT_LE(b[kRegionWater], 3);
        EXPECT_EQ(b[kRegionWater] == 3, id == 248);
        EXPECT_GE(w[kRegionMaxHillHeight], 0);
        EXPECT_LE(w[kRegionMaxHillHeight], 15);
        EXPECT_GE(w[kRegionHillBaseSize], 1);
        EXPECT_GE(w[kRegionRough], -200);
        EXPECT_FALSE(std::string(RegionNameOf(id)).empty());
    }
    for (int id = kRegionIdsInUse; id < kRegionRows; ++id) {
        for (int c = 0; c < kRegionByteColumns; ++c)
            EXPECT_EQ(RegionBytesOf(id)[c], 0) << id;
        for (int c = 0; c < kRegionWordColumns; ++c)
            EXPECT_EQ(RegionWordsOf(id)[c], 0) << id;
    }
}

TEST(RegionTables, TheRegionRulesHold) {
    auto climate = [](int id) { return RegionBytesOf(id)[kRegionClimate]; };
    auto water = [](int id) { return RegionBytesOf(id)[kRegionWater]; };
    for (int id : {20,  34,  72,  145, 148, 153, 155, 159, 161, 171, 174, 140,
                   143, 146, 150, 151, 154, 162, 130, 135, 3,   58,  188})
        EXPECT_EQ(climate(id), 0) << "desert " << id;
    for (int id : {100, 129, 134, 139, 250, 77, 86, 74, 92})
        EXPECT_EQ(climate(id), 1) << "jungle " << id;
    for (int id : {15, 22, 125, 141, 8, 21, 49, 109})
        EXPECT_GE(climate(id), 3) << "winter " << id;
    EXPECT_GT(climate(125), climate(22)) << "the far north has the most winter";
    for (int id : {59, 60, 107, 221})
        EXPECT_EQ(climate(id), 2) << "Mediterranean " << id;
    for (int id : {84, 62, 221, 100})
        EXPECT_EQ(water(id), 2) << "landing " << id;
    for (int id : {136, 137, 138, 139, 140, 168, 25, 124})
        EXPECT_EQ(water(id), 1) << "river " << id;
    for (int id = 131; id <= 135; ++id)
        EXPECT_GE(RegionWordsOf(id)[kRegionUrbanisation], 6) << "city " << id;
    EXPECT_EQ(std::string(RegionNameOf(0)), "Northern Europe");
    EXPECT_EQ(std::string(RegionNameOf(248)), "Kalach ");
    EXPECT_EQ(std::string(RegionNameOf(250)), "Kokoda");
}

// A region id outside the tables (999 is the scenario's "none") reads as an
// all-zero row and names nothing.
TEST(RegionTables, AnIdOutsideTheTablesReadsAsZero) {
    for (int id : {-1, 350, 999, 32767}) {
        for (int c = 0; c < kRegionByteColumns; ++c)
            EXPECT_EQ(RegionBytesOf(id)[c], 0);
        for (int c = 0; c < kRegionWordColumns; ++c)
            EXPECT_EQ(RegionWordsOf(id)[c], 0);
        EXPECT_STREQ(RegionNameOf(id), "");
    }
}

} // namespace
