/*
 * Checks how moving a unit changes the location table, how a unit's icon is chosen, and how
 * distances are measured. Cases place units with MakeUnit, act through PlaceObject, RemoveObject
 * or SetUnitSideAndIcons, then read gLoc back. The scenario's climate and season and gDesertLook
 * are globals, so their values carry over from one step to the next.
 */
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "data/uniticons.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"

#include <cstring>

using MapObjects = BattleTest;

TEST_F(MapObjects, StacksAreRenumbered) {
    const int a = MakeUnit(0, 1, 5, 5), b = MakeUnit(0, 1, 5, 5), c = MakeUnit(1, 1, 5, 5);
    EXPECT_EQ(+gLoc[c].stackIndex, 2);
    EXPECT_EQ(+gLoc[a].stackSize, 3);
    // Moving the first of three closes the gap: b drops from index 1 to 0, c from 2 to 1, and
    // their size from 3 to 2.
    PlaceObject(a, 6, 6);
    EXPECT_EQ(+gLoc[a].stackIndex, 0);
    EXPECT_EQ(+gLoc[a].stackSize, 1);
    EXPECT_EQ(+gLoc[b].stackIndex, 0);
    EXPECT_EQ(+gLoc[c].stackIndex, 1);
    EXPECT_EQ(+gLoc[c].stackSize, 2);
    // The tag follows a unit in play.
    EXPECT_EQ(+gLoc[kIdTagBase + a].x, 6);
    EXPECT_EQ(+gLoc[kIdTagBase + a].side, 0);
}

TEST_F(MapObjects, TheMapBorderIsNotRenumbered) {
    const int a = MakeUnit(0, 1, 0, 5);
    // Values no renumbering would give a lone pair, so they survive only if column 0 is skipped.
    gLoc[a].stackIndex = 7;
    gLoc[a].stackSize = 9;
    PlaceObject(MakeUnit(0, 1), 0, 5);
    EXPECT_EQ(+gLoc[a].stackIndex, 7);
    EXPECT_EQ(+gLoc[a].stackSize, 9);
}

TEST_F(MapObjects, ADestroyedUnitLeavesItsTagBehind) {
    const int a = MakeUnit(0, 1, 5, 5);
    // A status above kStatusRouted stops the tag from following, while the unit's own entry still
    // moves.
    gUnit[a].status = 5;
    PlaceObject(a, 7, 7);
    EXPECT_EQ(+gLoc[a].x, 7);
    EXPECT_EQ(+gLoc[kIdTagBase + a].x, 5);
}

TEST_F(MapObjects, IndicesOutsideTheTableChangeNothing) {
    MakeUnit(0, 1, 5, 5);
    static ObjectLocation before[kMaxObjects];
    std::memcpy(before, gLoc, sizeof gLoc);
    // RemoveObject passes its index on to PlaceObject, so one range check has to stop both calls.
    for (int index : {32000, 40000, -1, -32768}) {
        PlaceObject(index, 3, 3);
        RemoveObject(index);
    }
    EXPECT_EQ(std::memcmp(before, gLoc, sizeof gLoc), 0);
    PlaceObject(31999, 3, 3); // the last decoration
    EXPECT_EQ(+gLoc[31999].x, 3);
}

TEST_F(MapObjects, SeasonIcons) {
    const int u = MakeUnit(0, 13);
    gUnit[u].icon = 10;
    gUnit[u].desertIcon = 20;
    gUnit[u].winterIcon = 0;
    gIconSlotTable[10][0] = 100;
    gIconSlotTable[10][1] = 101;
    gIconSlotTable[20][0] = 200;
    gIconSlotTable[20][1] = -1;
    struct {
        int climate, season, expected;
    } cases[] = {
        {1, 2, 10}, // no winter icon: the normal icon
        {3, 2, 10}, // jungle climate in winter: no winter icon wanted
        {3, 0, 20}, // desert season
        {2, 1, 10},
    };
    // The flag outranks climate and season once set, so it must be clear before the table is
    // tried.
    gDesertLook = 0;
    for (const auto& c : cases) {
        gScenario.climate = static_cast<uint8_t>(c.climate);
        gScenario.season = static_cast<uint8_t>(c.season);
        EXPECT_EQ(SeasonIconOf(u), c.expected) << c.climate << "/" << c.season;
    }
    // The climate is still 2 from the last case; season 0 alone picks icon 20, whose slots hold
    // 200 and -1.
    gScenario.season = 0;
    SetUnitSideAndIcons(1, u);
    EXPECT_EQ(+gLoc[u].side, 1);
    EXPECT_EQ(+gLoc[u].sprite[0], 200);
    EXPECT_EQ(+gLoc[u].sprite[1], -1);
    // After a summer battle in climate 0 the desert look stays on.
    gScenario.climate = 0;
    gScenario.season = 1;
    SetUnitSideAndIcons(0, u);
    EXPECT_EQ(gDesertLook, 1);
    EXPECT_EQ(+gLoc[u].sprite[0], 200);
    // Climate 2 in season 1 gave icon 10 in the table above, so 200 here can only come from the
    // flag.
    gScenario.climate = 2;
    SetUnitSideAndIcons(0, u);
    EXPECT_EQ(+gLoc[u].sprite[0], 200);
    gDesertLook = 0;
    SetUnitSideAndIcons(0, u);
    EXPECT_EQ(+gLoc[u].sprite[0], 100);
    EXPECT_EQ(+gLoc[u].sprite[1], 101);
    // A side outside 0..1 changes nothing on the map.
    SetUnitSideAndIcons(5, u);
    EXPECT_EQ(+gLoc[u].side, 0);
    gUnit[u].icon = 9000; // beyond the icon table: nothing drawn
    SetUnitSideAndIcons(0, u);
    EXPECT_EQ(+gLoc[u].sprite[0], -1);
}

TEST_F(MapObjects, Distances) {
    // Two columns across also gain one row, so 0,0 to 2,2 costs 2 + 1 = 3.
    const struct {
        int x1, y1, x2, y2, expected;
    } cases[] = {
        {0, 0, 2, 2, 3}, {0, 0, 0, 2, 2}, {0, 0, 3, 0, 3}, {5, 4, 5, 5, 1}, {5, 5, 6, 6, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(HexDistance(c.x1, c.y1, c.x2, c.y2), c.expected)
            << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    // The outer ring counts as off the map, though its coordinates are not negative.
    EXPECT_TRUE(IsOffMap(0, 5));
    EXPECT_TRUE(IsOffMap(gMaxX - 1, 5));
    EXPECT_TRUE(IsOffMap(-1, 5));
    EXPECT_FALSE(IsOffMap(1, 1));
    const int a = MakeUnit(0, 1), b = MakeUnit(0, 1), truck = MakeUnit(0, 27, 5, 5);
    EXPECT_EQ(UnitDistance(a, b), 100); // both off the map
    // Unit a has no place of its own; the truck at 5,5 stands in for it, one hex from b.
    gUnit[a].carrier = static_cast<int16_t>(truck);
    PlaceObject(b, 6, 5);
    EXPECT_EQ(UnitDistance(a, b), 1); // measured from the carrier
    EXPECT_EQ(UnitDistance(a, 1000), 0);
}
