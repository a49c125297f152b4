/*
 * Checks the unit rules against hand-built battles: target limits, artillery calls, fire at
 * aircraft, order resets and demolition charges. Each test starts from the cleared state the
 * fixture sets up, makes units through MakeUnit and then writes the global tables directly. Steps
 * inside a test build on each other, so a changed year, status or flag stays in force for the
 * expectations below it. The demolition tests also cover the contract between raw class writes and
 * the list of charges kept for the queries.
 */
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/rules/unitrules.h"
#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

class UnitRules : public BattleTest {
  protected:
    // A unit with one weapon of the class and range in slot 0.
    int Armed(int side, int unitClass, int weaponClass, int range, int x, int y) {
        const int u = MakeUnit(side, unitClass, x, y);
        // The weapon record takes the same index as the unit, so two armed units never share one
        // and a test can change a weapon through gWeaponCache[unit].
        WeaponRecord& w = gWeaponCache[u];
        w = WeaponRecord{};
        w.inUse = 1;
        w.weaponClass = static_cast<uint8_t>(weaponClass);
        w.range = static_cast<uint8_t>(range);
        gUnit[u].weapon[0] = static_cast<int16_t>(u);
        return u;
    }
};

} // namespace

TEST_F(UnitRules, PriorityTargetLimits) {
    gScenario.mission[0] = gScenario.mission[1] = 1;
    gScenario.nation[0] = 12;
    // Six observers of class 63 for side 0 only; side 1 has none, which is why its limit below has
    // no observer share.
    for (int i = 0; i < 6; ++i)
        MakeUnit(0, 63);
    gScenario.year = 44;
    EXPECT_EQ(PriorityTargetLimit(0), 3); // 1 + 6 / 3
    gScenario.year = 43;
    // With equal missions the observers' share is gone in 43, leaving the base of 1.
    EXPECT_EQ(PriorityTargetLimit(0), 1);
    // Different missions: the side's mission, one per observer, one more each late in the war.
    gScenario.mission[1] = 3;
    EXPECT_EQ(PriorityTargetLimit(0), 10); // 3 + 6 + 6, capped
    gScenario.year = 40;
    EXPECT_EQ(PriorityTargetLimit(0), 9); // 3 + 6
    EXPECT_EQ(PriorityTargetLimit(1), 4); // defender without observers
    // Editor mode lifts the same side from 4 to the cap of 10, without observers.
    gEditorMode = 1;
    EXPECT_EQ(PriorityTargetLimit(1), 10);
    // A side number outside the two sides gets 0 rather than a read past the mission table.
    EXPECT_EQ(PriorityTargetLimit(7), 0);
}

TEST_F(UnitRules, WhoMayCallArtillery) {
    const int f = AllocateFormation(0);
    gForm[f].inUse = 1;
    const int squad = MakeUnit(0, 67), hq = MakeUnit(0, 55), fo = MakeUnit(0, 63);
    for (int u : {squad, hq, fo}) {
        gUnit[u].radio = 1;
        gUnit[u].formation = static_cast<int16_t>(f);
    }
    // The headquarters qualifies by being named in its formation's record, so the formation must
    // be set on the unit and here as well.
    gForm[f].designatedHq = static_cast<int16_t>(hq);
    EXPECT_TRUE(CanCallArtillery(squad)); // spotters off: any unit with a radio
    gPref[kPrefSpotter] = 1;
    EXPECT_FALSE(CanCallArtillery(squad));
    EXPECT_TRUE(CanCallArtillery(hq));
    // With spotters on, pinning does not silence the observer, but retreating does.
    gUnit[fo].status = kStatusPinned;
    EXPECT_TRUE(CanCallArtillery(fo));
    gUnit[fo].status = kStatusRetreating;
    EXPECT_FALSE(CanCallArtillery(fo));
    // Being the designated headquarters does not replace the radio: without one the call is
    // refused.
    gUnit[hq].radio = 0;
    EXPECT_FALSE(CanCallArtillery(hq));
    gUnit[squad].formation = 3000; // an index from a damaged record
    EXPECT_FALSE(CanCallArtillery(squad));
    EXPECT_FALSE(CanCallArtillery(-1));
}

TEST_F(UnitRules, WhatMayEngageAircraft) {
    const int flak = Armed(0, 8, 4, 104, 5, 5);
    const int rifle = Armed(0, 1, 1, 5, 5, 6);
    const int fighter = MakeUnit(1, 44, 6, 6), bomber = MakeUnit(1, 62, 6, 6),
              tank = MakeUnit(1, 13, 6, 6);
    // The airborne flag and the altitude are separate inputs, so both are set for a plane in
    // flight.
    gUnit[fighter].airborne = gUnit[bomber].airborne = 1;
    gLoc[fighter].altitude = gLoc[bomber].altitude = 50;
    gScenario.year = 44;
    EXPECT_TRUE(CanEngageAirborne(flak, fighter, 0));
    EXPECT_FALSE(CanEngageAirborne(flak, bomber, 0)); // range 104 does not reach
    gWeaponCache[flak].range = 105;
    EXPECT_TRUE(CanEngageAirborne(flak, bomber, 0));
    EXPECT_FALSE(CanEngageAirborne(rifle, fighter, 0));
    // The airborne flag stays 1 here; the altitude of 1 alone lets the rifle engage the fighter it
    // was refused at 50.
    gLoc[fighter].altitude = 1; // landed
    EXPECT_TRUE(CanEngageAirborne(rifle, fighter, 0));
    EXPECT_TRUE(CanEngageAirborne(rifle, tank, 0));
    EXPECT_TRUE(CanEngageAirborne(rifle, 1001, 0)); // a hex order
    EXPECT_FALSE(CanEngageAirborne(rifle, -1, 0));  // no target at all
    EXPECT_TRUE(CanEngageAirborne(rifle, tank, 3)); // an empty slot
    gUnit[rifle].weapon[0] = 7000;                  // a damaged slot reads as empty
    EXPECT_TRUE(CanEngageAirborne(rifle, tank, 0));
    // The same rifle and tank passed just above, so the refusal comes from riding in a carrier
    // alone.
    gUnit[rifle].carrier = static_cast<int16_t>(tank);
    EXPECT_FALSE(CanEngageAirborne(rifle, tank, 0));
}

TEST_F(UnitRules, ResettingOrders) {
    const int u = MakeUnit(0, 1, 4, 4), other = MakeUnit(1, 1, 5, 5);
    gUnit[u].speed = 6;
    gUnit[u].movesUsed = 5; // exactly 1 point left
    gUnit[u].target = static_cast<int16_t>(other);
    gUnit[u].missionX = 9;
    // The enemy aims back at the unit, so the reset must also drop that target and the enemy's
    // shot count, not just the unit's own orders.
    gUnit[other].target = static_cast<int16_t>(u);
    gUnit[other].shotsThisTurn = 2;
    ResetUnitOrders(u, true);
    // The unary plus turns the field into an int value, so a byte field prints as a number in a
    // failure message and no reference to the field is taken.
    EXPECT_EQ(+gUnit[u].movesUsed, 5);
    EXPECT_EQ(+gUnit[u].target, -1);
    EXPECT_EQ(+gUnit[u].missionX, 0);
    EXPECT_EQ(+gUnit[u].spotter, -1);
    EXPECT_EQ(+gLoc[u].hidden, 1);
    EXPECT_EQ(+gUnit[other].target, -1);
    EXPECT_EQ(+gUnit[other].shotsThisTurn, 0);
    // Second call, with the flag false and nothing used: at speed 6 the unit ends with 2 moves
    // used, where the first call left its 5 alone.
    gUnit[u].movesUsed = 0;
    ResetUnitOrders(u, false);
    EXPECT_EQ(+gUnit[u].movesUsed, 2);
}

TEST_F(UnitRules, DemolitionsInAHex) {
    const int charge = MakeUnit(1, 228, 3, 3);
    // Side 1 owns the charge and finds it even while it is hidden; the other side needs hidden to
    // be 0.
    gLoc[charge].hidden = 1;
    EXPECT_TRUE(DemolitionAtHex(1, 3, 3));
    EXPECT_FALSE(DemolitionAtHex(0, 3, 3)); // hidden from the enemy
    gLoc[charge].hidden = 0;
    EXPECT_TRUE(DemolitionAtHex(0, 3, 3));
    EXPECT_FALSE(DemolitionAtHex(0, 4, 3));
}

// The charges are found through a kept list of their slots: every way a
// charge comes, goes, moves or stops being one is seen by the next query,
// noted or read live.
TEST_F(UnitRules, DemolitionChargesFollowTheirSlots) {
    const int charge = MakeUnit(1, 228, 3, 3);
    const int tank = MakeUnit(1, 13, 8, 8);
    const int last = MakeUnit(1, 228, 12, 12);
    struct Case {
        const char* what;
        std::function<void()> write;
        bool any, atCharge, atTank, atLast;
    };
    // The rows run in order on one battle, each write adding to those before it, so they can't be
    // reordered or run alone. Writes to the high-water mark, the in-use flag and the position are
    // not announced and must be read live. For example, a mark equal to the last slot puts that
    // slot out of reach, and one more brings it back.
    const Case cases[] = {
        {"as made", [] {}, true, true, false, true},
        {"the last slot above the high-water mark", [&] { gUnitCount = int16_t(last); }, true, true,
         false, false},
        {"the mark back", [&] { gUnitCount = int16_t(last + 1); }, true, true, false, true},
        {"both charges out of play", [&] { gUnit[charge].inUse = gUnit[last].inUse = 0; }, false,
         false, false, false},
        {"one back in play", [&] { gUnit[charge].inUse = 1; }, true, true, false, false},
        {"the charge moved onto the tank's hex", [&] { gLoc[charge].x = gLoc[charge].y = 8; }, true,
         false, true, false},
        {"the charge made a tank",
         [&] {
             gUnit[charge].unitClass = 13;
             // A class change has to be announced, since the kept list is chosen by class; the
             // in-use and position writes above need no such call.
             NoteUnitClassesWritten();
         },
         false, false, false, false},
        {"the tank made a charge",
         [&] {
             gUnit[tank].unitClass = 228;
             NoteUnitClassesWritten();
         },
         true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.write();
        EXPECT_EQ(AnyDemolitionCharge(), c.any);
        EXPECT_EQ(DemolitionAtHex(1, 3, 3), c.atCharge);
        EXPECT_EQ(DemolitionAtHex(1, 8, 8), c.atTank);
        EXPECT_EQ(DemolitionAtHex(1, 12, 12), c.atLast);
    }
}

// With the check on, a class written raw that no rule noted stops the
// program at the next query.
TEST_F(UnitRules, AnUnnotedChargeStopsTheCheckedProgram) {
    // The threadsafe style runs the test again from its start in a fresh process, so the tank is
    // made there too and the environment variable set below never reaches the parent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int tank = MakeUnit(1, 13, 8, 8);
    // The first query lists no charges, the raw class write then creates one, and the second query
    // finds the mismatch. The closing exit with status 0 makes the death test fail if the program
    // gets that far.
    EXPECT_DEATH(
        {
            setenv("ZR_CHECK_DEMOLITIONS", "1", 1);
            AnyDemolitionCharge();
            gUnit[tank].unitClass = 228;
            AnyDemolitionCharge();
            std::exit(0);
        },
        "kept list of demolition charges is stale: 0 listed, 1 found");
}
