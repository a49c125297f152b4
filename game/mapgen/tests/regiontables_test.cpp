/*
 * Checks the region tables through their three accessors, RegionNameOf, RegionBytesOf and
 * RegionWordsOf, which all take a region id. A few rows are compared value by value, the rows in
 * use are held to ranges, and lists of ids are matched against the climate, water or urbanisation
 * their battles need. The last test covers ids that have no row. The tests only read the tables,
 * so they share no changing state and can run in any order.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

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

// In Poland's row the first 9 is byte column 2 and the last 10 is word column 8. The blank at the
// end of "Kalach " belongs to the expected name, since names are compared as whole strings.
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
        // Holds in both directions: row 248 must have water 3, and no other row in use may have
        // it.
        EXPECT_EQ(b[kRegionWater] == 3, id == 248);
        EXPECT_GE(w[kRegionMaxHillHeight], 0);
        EXPECT_LE(w[kRegionMaxHillHeight], 15);
        EXPECT_GE(w[kRegionHillBaseSize], 1);
        // Roughness may be negative, so only a lower bound is set here, unlike the hill height,
        // which must lie from 0 to 15.
        EXPECT_GE(w[kRegionRough], -200);
        EXPECT_FALSE(std::string(RegionNameOf(id)).empty());
    }
    // The rows past the ids in use are still part of the tables and must stay zero in both.
    // Filling one of them means raising kRegionIdsInUse as well, or this loop fails.
    for (int id = kRegionIdsInUse; id < kRegionRows; ++id) {
        for (int c = 0; c < kRegionByteColumns; ++c)
            EXPECT_EQ(RegionBytesOf(id)[c], 0) << id;
        for (int c = 0; c < kRegionWordColumns; ++c)
            EXPECT_EQ(RegionWordsOf(id)[c], 0) << id;
    }
}

// What the battles the location pickers send to a region expect of its
// map, by the region's name: desert, the jungle theatre, snow in the winter
// months, the Mediterranean without winter, a beach landing, a river
// crossing, a city.
enum class Look { kDesert, kJungle, kWinter, kMediterranean, kLanding, kRiver, kCity };

// An id may stand under several looks and must then meet each of them. Region 221 is listed as
// Mediterranean and as a landing, so it needs climate 2 and water 2; region 134 is both jungle and
// city.
struct LookCase {
    Look look;
    const char* what;
    std::vector<int> ids;
};

const LookCase kLooks[] = {
    {Look::kDesert,
     "North and East Africa",
     {3,   31,  32,  33,  34,  69,  70,  71,  142, 143, 145, 146, 148, 150, 151, 153, 154, 155, 156,
      157, 159, 160, 161, 162, 163, 171, 172, 173, 174, 175, 178, 179, 180, 181, 184, 188, 189}},
    {Look::kDesert, "Tunisia", {58, 190, 191, 192, 194, 195, 196, 197}},
    {Look::kDesert, "the generic desert, its city and river, and Mongolia", {130, 135, 140, 20}},
    {Look::kJungle, "Burma", {72, 75, 76, 80, 81, 82, 83}},
    {Look::kJungle, "Malaya, Borneo and Java", {74, 73, 238}},
    {Look::kJungle, "New Guinea and Kokoda", {77, 78, 79, 85, 250}},
    {Look::kJungle, "the Solomons, Guadalcanal and New Britain", {12, 87, 88, 89, 91, 93, 94}},
    {Look::kJungle, "the Philippines and the Pacific", {4, 5, 11, 86, 102, 115, 116, 117}},
    {Look::kJungle, "the island landings", {92, 95, 96, 97, 98, 99, 100, 101}},
    {Look::kJungle, "the generic jungle, its city and river", {129, 134, 139}},
    {Look::kWinter,
     "Russia, the Ukraine and Belorussia",
     {8,   19,  35,  36,  37,  38,  39,  40,  41,  42,  43,  44,  45,  46,  47,  48,
      108, 109, 110, 111, 113, 114, 164, 165, 166, 167, 169, 170, 176, 177, 182, 183,
      185, 186, 187, 193, 198, 199, 205, 206, 211, 214, 220, 222, 223, 248}},
    {Look::kWinter,
     "Finland and Karelia",
     {15, 22, 23, 24, 25, 26, 120, 121, 122, 123, 124, 125, 141, 168}},
    {Look::kWinter, "Norway", {7}},
    {Look::kWinter, "Poland", {21, 49}},
    {Look::kMediterranean, "Italy, Sicily and Greece", {59, 60, 107, 221}},
    {Look::kLanding, "Dieppe and Normandy", {84, 62}},
    {Look::kLanding, "Anzio", {221}},
    {Look::kLanding, "the Pacific islands", {92, 95, 96, 97, 98, 99, 100, 101}},
    {Look::kRiver, "the river variants", {136, 137, 138, 139, 140}},
    {Look::kRiver, "the Finnish rivers", {168, 25, 124}},
    {Look::kCity, "the city variants", {131, 132, 133, 134, 135}},
};

// A region whose January battles are always fought in winter: the chance of
// winter, three times the climate code in December to February, reaches
// 100.
bool AlwaysWinterInJanuary(int climate) {
    // The lowest code that passes is 34, as 3 * 34 = 102, while 33 gives 99 and fails. Climates 0,
    // 1 and 2, which the desert, jungle and Mediterranean looks expect, never pass.
    return climate >= 3 && 3 * climate >= 100;
}

TEST(RegionTables, TheRowsFitThePlacesOfTheBattles) {
    for (const LookCase& c : kLooks)
        for (int id : c.ids) {
            // The ids come from long lists, so the trace adds the group, id and region name to a
            // failure message.
            SCOPED_TRACE(testing::Message() << c.what << ": " << id << " " << RegionNameOf(id));
            const int climate = RegionBytesOf(id)[kRegionClimate];
            const int water = RegionBytesOf(id)[kRegionWater];
            // Each look tests a single column, so a region's other values are left open unless it
            // is listed under another look too.
            switch (c.look) {
            case Look::kDesert:
                EXPECT_EQ(climate, 0) << "desert";
                break;
            case Look::kJungle:
                EXPECT_EQ(climate, 1) << "jungle theatre";
                break;
            case Look::kWinter:
                EXPECT_TRUE(AlwaysWinterInJanuary(climate)) << "climate " << climate;
                break;
            case Look::kMediterranean:
                EXPECT_EQ(climate, 2) << "no winter";
                break;
            case Look::kLanding:
                // The match is exact: a row with water 3 would not pass as a landing.
                EXPECT_EQ(water, 2) << "beach landing";
                break;
            case Look::kRiver:
                EXPECT_EQ(water, 1) << "river crossing";
                break;
            case Look::kCity:
                // A minimum rather than a fixed value, so city rows may differ in how built up
                // they are.
                EXPECT_GE(RegionWordsOf(id)[kRegionUrbanisation], 6) << "city";
                break;
            }
        }
    // Both regions are in the Finland and Karelia list, so each already passes the winter test;
    // this adds their order, which must survive any change to either climate code.
    EXPECT_GT(RegionBytesOf(125)[kRegionClimate], RegionBytesOf(22)[kRegionClimate])
        << "the far north has the most winter";
    // These names tie ids to their rows, so a row inserted or dropped earlier in the table shows
    // up here as a shifted name.
    EXPECT_EQ(std::string(RegionNameOf(0)), "Northern Europe");
    EXPECT_EQ(std::string(RegionNameOf(248)), "Kalach ");
    EXPECT_EQ(std::string(RegionNameOf(250)), "Kokoda");
}

// A region id outside the tables (999 is the scenario's "none") reads as an
// all-zero row and names nothing.
TEST(RegionTables, AnIdOutsideTheTablesReadsAsZero) {
    // Covers a negative id as well as large ones, up to 32767, the highest value of a signed
    // 16-bit integer.
    for (int id : {-1, 350, 999, 32767}) {
        // Reads a full row through the returned pointer, so the accessor must hand back a whole
        // row of zeros for a bad id, not a null pointer.
        for (int c = 0; c < kRegionByteColumns; ++c)
            EXPECT_EQ(RegionBytesOf(id)[c], 0);
        for (int c = 0; c < kRegionWordColumns; ++c)
            EXPECT_EQ(RegionWordsOf(id)[c], 0);
        // A null pointer would fail this comparison, so callers get a real, empty string.
        EXPECT_STREQ(RegionNameOf(id), "");
    }
}

} // namespace
