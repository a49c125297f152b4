/*
 * Checks how unit slots are handed out and counted, and the status text and cost worked out from a
 * unit's record. Allocation comes first: a slot is reserved for a side, MakeUnit puts it in use,
 * and counting then sets gUnitCount to one past the highest slot in use. The text and cost tests
 * write the record's fields directly and compare the result with tables of expected values.
 */
#include "data/battlestate.h"
#include "data/rules/rebuild.h"
#include "data/rules/unitrules.h"
#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "purchase/rules/unitcost.h"

#include <string>

using UnitSlots = BattleTest;

TEST_F(UnitSlots, SideLimits) {
    for (int i = 0; i < 500; ++i)
        ASSERT_GE(MakeUnit(0, 1), 0) << i;
    EXPECT_EQ(AllocateUnit(0), -1); // side 0 is full
    // Called directly rather than through MakeUnit to show the raw slot: its side is set and its
    // links are -1, but it is not yet in use. Side 0 holds slots 0 to 499, so this one is 500.
    const int other = AllocateUnit(1);
    EXPECT_EQ(other, 500); // side 1 still finds a slot
    EXPECT_EQ(+gUnit[other].inUse, 0);
    EXPECT_EQ(+gUnit[other].side, 1);
    EXPECT_EQ(+gUnit[other].target, -1);
    EXPECT_EQ(+gUnit[other].templateSlot, -1);
    EXPECT_EQ(+gUnit[other].reservedWeapon[3], -1);
    EXPECT_EQ(SideUnitLimit(), 500);
    gCamp = 1;
    EXPECT_EQ(SideUnitLimit(), 200); // a campaign force buys at most 200
}

TEST_F(UnitSlots, CountingLowersTheHighWaterMark) {
    const int a = MakeUnit(0, 1), b = MakeUnit(1, 1), c = MakeUnit(0, 1);
    EXPECT_EQ(CountUnits(-1), 3);
    EXPECT_EQ(gUnitCount, c + 1);
    RemoveUnitFromMap(c);
    // With c gone, a is side 0's only unit and b holds the highest slot in use, so the mark falls
    // from c + 1 to b + 1.
    EXPECT_EQ(CountUnits(0), 1);
    EXPECT_EQ(gUnitCount, b + 1);
    EXPECT_EQ(FirstUnitOfSide(1), b);
    // The search from a finds no other unit of side 0; the last argument decides whether it may
    // come back to a itself.
    EXPECT_EQ(NextUnitSlotOfSide(0, a, false), -1);
    EXPECT_EQ(NextUnitSlotOfSide(0, a, true), a); // its side's only unit
    EXPECT_EQ(NextUnitSlotOfSide(1, a, false), b);
    RemoveUnitFromMap(5000); // ignored
}

TEST_F(UnitSlots, StatusTexts) {
    // This truck serves only as the carrier of the rider case; it is motorised and can move.
    const int truck = MakeUnit(0, 27, 5, 5);
    gUnit[truck].motorised = 1;
    gUnit[truck].speed = 10;
    struct Case {
        const char* what;
        int unitClass, status, motorised, speed;
        bool rides, dugIn;
        int reinforce, moved;
        const char* expected;
    } cases[] = {
        {"pinned tank", 13, 1, 1, 10, false, false, 0, 0, "Buttoned"},
        {"pinned squad", 1, 1, 0, 3, false, false, 0, 0, "Pinned"},
        {"routed rider", 1, 3, 0, 3, true, false, 0, 0, "Passenger"},
        {"dug-in squad", 1, 0, 0, 3, false, true, 0, 0, "Ready,Dug In"},
        {"broken-down tank", 13, 0, 1, 0, false, false, 0, 0, "Immobilised"},
        {"reinforcement", 1, 1, 0, 3, false, true, 5, 0, "Reinforce 5 "},
        {"moving tank", 13, 0, 1, 10, false, false, 0, 6, "Ready, moving at 11 mph"},
    };
    for (const auto& c : cases) {
        const int u = MakeUnit(0, c.unitClass, 6, 6);
        UnitRecord& unit = gUnit[u];
        unit.status = static_cast<uint8_t>(c.status);
        unit.motorised = static_cast<uint8_t>(c.motorised);
        unit.speed = static_cast<uint8_t>(c.speed);
        unit.carrier = static_cast<int16_t>(c.rides ? truck : -1);
        unit.dugIn = c.dugIn;
        unit.reinforceTurn = static_cast<uint8_t>(c.reinforce);
        unit.hexesMoved = static_cast<uint8_t>(c.moved);
        gScenario.turn = 1;
        EXPECT_EQ(std::string(UnitStatusText(u, true)), c.expected) << c.what;
    }
    const int u = MakeUnit(0, 1);
    gUnit[u].status = 200; // out of the table: no word, no crash
    EXPECT_EQ(std::string(UnitStatusText(u, false)), "");
    gUnit[u].status = 0;
    gUnit[u].auxStatus = 2;
    // Turn 0 is before the reinforcement turn 4 set below, and the editor text still keeps the
    // status word and adds the turn, hex and chance after it.
    gScenario.turn = 0;
    EXPECT_EQ(std::string(UnitStatusText(u, false)), "Ready [Fix]");
    gEditorMode = 1;
    gUnit[u].reinforceTurn = 4;
    gUnit[u].reinforceX = 3;
    gUnit[u].reinforceY = 9;
    gUnit[u].reinforceChance = 50;
    EXPECT_EQ(std::string(UnitStatusText(u, false)), "Ready [Fix],Reinforce turn 4 at 3:9 50%");
}

TEST_F(UnitSlots, QualityAdjustedCosts) {
    // The rows list cost, experience, morale, while the function takes morale, experience, cost.
    // The last row shows that a cost of 1 does not drop to 0 at low quality.
    const struct {
        int cost, experience, morale, expected;
    } cases[] = {{100, 71, 75, 100}, {100, 104, 75, 110}, {25, 110, 75, 28},
                 {100, 40, 40, 71},  {100, 73, 80, 104},  {1, 30, 30, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(QualityAdjustedCost(c.morale, c.experience, c.cost), c.expected)
            << c.cost << " " << c.experience << " " << c.morale;
    const int u = MakeUnit(0, 1);
    gUnit[u].cost = 100;
    gUnit[u].experience = 104;
    gUnit[u].morale = 75;
    // The same values as the second row, now read from the unit's record, must give the same 110.
    EXPECT_EQ(UnitCost(u), 110);
}
