// The pages of the unit list and of the HQ menu, picks from the list, and
// what the unit information screen lets a player change.
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"
#include "orders/rules/coreforce.h"
#include "orders/rules/unitlistpaging.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

class UnitListTest : public BattleTest {
  protected:
    // `formations` formations of side 0 with `perFormation` units each.
    void Force(int formations, int perFormation) {
        for (int f = 0; f < formations; ++f) {
            gForm[f].inUse = 1;
            gForm[f].side = 0;
            for (int k = 0; k < perFormation; ++k) {
                const int u = MakeUnit(0, 1, 5, 5);
                gUnit[u].formation = int16_t(f);
                if (k == 0) gForm[f].designatedHq = int16_t(u);
            }
        }
        BuildSideUnitList(0);
    }
};

// A page holds the 17 rows that stand inside the list's display.
TEST_F(UnitListTest, NextNeverStartsLaterThanAPageBeforeTheEnd) {
    struct Case {
        int units, rows, next;
        bool more;
    };
    for (const Case c :
         {Case{18, 17, 1, true}, {60, 17, 16, true}, {17, 17, 0, false}, {3, 3, 0, false}}) {
        ClearBattleState();
        Force(1, c.units);
        const UnitListPage first = LayOutUnitListPage(0, 0);
        EXPECT_EQ(first.rows, c.rows) << c.units;
        EXPECT_EQ(first.more, c.more) << c.units;
        EXPECT_EQ(NextUnitListStart(first, gSideUnitList.count), c.next) << c.units;
    }
    // With 18 units the second page shows units 2 to 18.
    ClearBattleState();
    Force(1, 18);
    const UnitListPage second = LayOutUnitListPage(0, 1);
    EXPECT_EQ(second.rows, 17);
    EXPECT_FALSE(second.more);
    EXPECT_EQ(gSideUnitList.entry[second.entry[16]].unit, gSideUnitList.entry[17].unit);
}

TEST_F(UnitListTest, PicksOfDestroyedAndAbsentUnits) {
    Force(1, 3);
    const int u = gSideUnitList.entry[1].unit;
    struct Case {
        uint8_t status, offMap;
        UnitListPick pick;
    };
    for (const Case c : {Case{kStatusReady, 0, kUnitListPickTaken},
                         {kStatusRouted, 0, kUnitListPickTaken},
                         {kStatusAbandoned, 0, kUnitListPickIgnored},
                         {kStatusDestroyed, 0, kUnitListPickIgnored},
                         {kStatusReady, 1, kUnitListPickNone}}) {
        gUnit[u].status = c.status;
        gUnit[u].offMapNow = c.offMap;
        EXPECT_EQ(JudgeUnitListPick(u), c.pick) << +c.status << " " << +c.offMap;
    }
    EXPECT_EQ(JudgeUnitListPick(gUnitCount), kUnitListPickNone);
    EXPECT_EQ(JudgeUnitListPick(-1), kUnitListPickNone);
}

// Thirteen formations a page: as many of the formations' own rows, 20
// pixels apart from y 40, as stand inside the menu's display.
TEST_F(UnitListTest, HqPagesListThirteenFormations) {
    Force(20, 1);
    const HqListPage first = LayOutHqListPage(0, 0);
    EXPECT_EQ(first.formations, 13);
    EXPECT_EQ(first.rows, 13);
    EXPECT_EQ(first.nextFirst, 13);
    EXPECT_TRUE(first.listed[12]);
    EXPECT_FALSE(first.listed[13]);
    EXPECT_EQ(first.row[0].y, 45);
    EXPECT_EQ(first.row[1].y, 45 + 12 + 3);
    const HqListPage second = LayOutHqListPage(0, first.nextFirst);
    EXPECT_EQ(second.formations, 7);
    EXPECT_EQ(second.nextFirst, -1);
    EXPECT_TRUE(second.listed[19]);
}

// The rows of a page, 12 pixels apart from y 45, stay above the display's
// lower frame at y 310 with their letters (10 pixels tall): a formation that
// does not fit below the others starts the next page, and one taller than a
// page shows the rows that fit.
TEST_F(UnitListTest, HqPageRowsStayInsideTheDisplay) {
    Force(5, 6); // 6 rows and a gap a formation: the fourth does not fit
    const HqListPage first = LayOutHqListPage(0, 0);
    EXPECT_EQ(first.formations, 3);
    EXPECT_EQ(first.nextFirst, 2);
    EXPECT_EQ(first.row[first.rows - 1].y, 45 + 12 * 17 + 3 * 2);
    const HqListPage second = LayOutHqListPage(0, first.nextFirst);
    EXPECT_EQ(second.formations, 3);
    EXPECT_EQ(second.nextFirst, -1);

    ClearBattleState();
    Force(1, 30);
    const HqListPage tall = LayOutHqListPage(0, 0);
    EXPECT_EQ(tall.rows, 22);
    EXPECT_EQ(tall.row[tall.rows - 1].y, 297);
}

class UnitInfoTest : public BattleTest {};

TEST_F(UnitInfoTest, HelicopterClimbsOnlyWithTenMovesLeft) {
    const int h = MakeUnit(0, 53, 5, 5); // placing it lifts it off
    gUnit[h].flightState = 0;
    gUnit[h].speed = 30;
    gUnit[h].movesUsed = 21; // 9 left
    EXPECT_FALSE(ClimbHelicopter(h, true));
    EXPECT_EQ(gUnit[h].flightState, 0);
    gUnit[h].movesUsed = 20; // 10 left
    EXPECT_TRUE(ClimbHelicopter(h, true));
    EXPECT_EQ(gUnit[h].flightState, 1);
    EXPECT_EQ(+gUnit[h].movesUsed, 35); // half its speed
    EXPECT_EQ(+gUnit[h].hexesMoved, 1);
    // Before the battle it climbs to the top without spending anything.
    gUnit[h].movesUsed = 0;
    EXPECT_TRUE(ClimbHelicopter(h, false));
    EXPECT_FALSE(ClimbHelicopter(h, false));
    EXPECT_EQ(gUnit[h].flightState, 2);
    EXPECT_EQ(+gUnit[h].movesUsed, 0);
    EXPECT_TRUE(DescendHelicopter(h, true));
    EXPECT_EQ(gUnit[h].flightState, 1);
    EXPECT_EQ(+gUnit[h].movesUsed, 1);
    const int tank = MakeUnit(0, 13, 6, 6);
    EXPECT_FALSE(ClimbHelicopter(tank, false));
}

TEST_F(UnitInfoTest, CrewsKeepTheirName) {
    const int crew = MakeUnit(0, 54, 5, 5);
    gUnit[crew].oobType = kCrewUnitType;
    EXPECT_FALSE(CanRenameUnit(crew));
    gUnit[crew].oobType = 12;
    EXPECT_TRUE(CanRenameUnit(crew));
}

} // namespace
