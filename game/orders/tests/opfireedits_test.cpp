// The op-fire filter's edits: the answers of the prompts, the overwatch
// radius and hex, and the records CLEAR, APPLY and the platoon copy write,
// read back as the bytes of the battle work block.
#include "orders/rules/opfireedits.h"

#include "data/maprecords.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"
#include "orders/tests/filterrecordbytes.h"
#include "platform/mapmodel/hexgeometry.h"

#include <array>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// The 25 bytes of unit u's filter at gExtraBlock + 2 + 25u.

class OpFireEdits : public BattleTest {
  protected:
    // Cleared records are the baseline: a unit no test wrote to reads 0 in its active flag and -1
    // for its overwatch hex.
    void SetUp() override {
        BattleTest::SetUp();
        ClearAllOpFireFilters();
    }
    // A working copy with every field set.
    static OpFireFilter Edited() {
        OpFireFilter f = LoadWorkingCopy(0);
        // The maximum has to be set first. A cleared filter has maximum 0 and the minimum is held
        // to the maximum, so setting 20 first would store 0.
        SetArmourMaximum(f, 90);
        SetArmourMinimum(f, 20);
        f.range[0] = 12;
        f.range[1] = 6;
        f.range[2] = 8;
        f.range[3] = 4;
        f.overwatchX = 10;
        f.overwatchY = 11;
        SetOverwatchRadius(f, 3);
        f.engage[1] = 1;
        f.antiAircraftHold = 1;
        return f;
    }
};

TEST_F(OpFireEdits, ClearingAUnitResetsEveryFieldButTheReservedBytes) {
    uint8_t* record = gExtraBlock + 2 + 25 * 7;
    // A non-zero pattern makes the difference visible: bytes that are reset change, and bytes 18
    // to 24 must still read 0x5A.
    std::memset(record, 0x5A, 25);
    ClearUnitOpFireFilter(7);
    // The unary plus in the checks below turns a byte into an int, so a failure prints a number
    // and not a character.
    const auto bytes = RecordBytes(7);
    for (int i : {0, 1, 2, 3, 4, 5, 6, 13, 14, 15, 16, 17})
        EXPECT_EQ(+bytes[i], 0) << i;
    // Words 7 and 9 are the overwatch hex's x and y, and word 11 is the radius. No hex is -1 here,
    // not 0, because 0 is what a negative radius leaves.
    EXPECT_EQ(Word(bytes, 7), -1);
    EXPECT_EQ(Word(bytes, 9), -1);
    EXPECT_EQ(Word(bytes, 11), 0);
    for (int i = 18; i < 25; ++i)
        EXPECT_EQ(+bytes[i], 0x5A) << i;
    ClearUnitOpFireFilter(1000); // outside the table: nothing
    ClearUnitOpFireFilter(-1);
}

TEST_F(OpFireEdits, ClearKeepsTheFieldsAndApplyMakesThemActiveAgain) {
    OpFireFilter work = Edited();
    ApplyUnitFilterFrom(3, work);
    const auto applied = RecordBytes(3);
    EXPECT_EQ(+applied[0], 1);

    OpFireFilter reopened = LoadWorkingCopy(3);
    ClearUnitFilterFrom(3, reopened);
    auto cleared = RecordBytes(3);
    EXPECT_EQ(+cleared[0], 0);
    // With the active flag put back by hand, comparing all 25 bytes proves that nothing else
    // changed.
    cleared[0] = 1;
    EXPECT_EQ(cleared, applied) << "CLEAR changed more than the active flag";

    OpFireFilter again = LoadWorkingCopy(3);
    // The copy is loaded afresh from the cleared record, so the fields can only come back if CLEAR
    // left them there.
    ApplyUnitFilterFrom(3, again);
    EXPECT_EQ(RecordBytes(3), applied);
}

TEST_F(OpFireEdits, RangeAnswersAreHeldToAByte) {
    const struct {
        int answer, stored;
    } cases[] = {{300, 255}, {255, 255}, {12, 12}, {0, 0}, {-5, 0}, {-9999, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(+ClampFilterAnswer(c.answer), c.stored) << c.answer;
}

// The bound being edited gives way, never the other one: a minimum of 120 against a maximum of 80
// becomes 80, and a maximum of 10 against a minimum of 40 becomes 40. The byte limit holds as
// well, so 300 becomes 255.
TEST_F(OpFireEdits, TheArmourWindowNeverTurnsInsideOut) {
    OpFireFilter f = LoadWorkingCopy(0);
    f.armourMax = 80;
    SetArmourMinimum(f, 120);
    EXPECT_EQ(+f.armourMin, 80);
    f.armourMin = 40;
    SetArmourMaximum(f, 10);
    EXPECT_EQ(+f.armourMax, 40);
    SetArmourMaximum(f, 300);
    EXPECT_EQ(+f.armourMax, 255);
}

TEST_F(OpFireEdits, ANegativeRadiusClearsTheHexAndLargeOnesAreKept) {
    OpFireFilter f = Edited();
    SetOverwatchRadius(f, -1);
    // The hex goes to (0, 0), on the outer ring where no hex can be picked, so it can stand for no
    // hex.
    EXPECT_EQ(+f.overwatchX, 0);
    EXPECT_EQ(+f.overwatchY, 0);
    EXPECT_EQ(+f.overwatchRadius, 0);
    EXPECT_FALSE(HasOverwatchHex(f));

    // The far corner of a 60 x 45 map lies more hexes away than the map is
    // wide: a radius that reaches it must stay as typed.
    gMaxX = 60;
    gMaxY = 45;
    const int corner = HexDistance(1, 1, gMaxX - 2, gMaxY - 2);
    ASSERT_GT(corner, gMaxX);
    f = Edited();
    SetOverwatchRadius(f, corner);
    EXPECT_EQ(+f.overwatchRadius, corner);
    SetOverwatchRadius(f, 30000);
    EXPECT_EQ(+f.overwatchRadius, 30000);
    // Only a negative radius drops the hex; 0 is a valid radius and keeps it.
    SetOverwatchRadius(f, 0);
    EXPECT_EQ(+f.overwatchRadius, 0);
    EXPECT_TRUE(HasOverwatchHex(f));
}

// On the 40 x 40 map the outer ring is row and column 0 and 39, so picks run from 1 to 38 both
// ways.
TEST_F(OpFireEdits, TheOverwatchHexLiesInsideTheMapsOuterRing) {
    const struct {
        int x, y;
        bool ok;
    } cases[] = {{1, 1, true},   {38, 38, true}, {0, 5, false},  {5, 0, false},
                 {39, 5, false}, {5, 39, false}, {-1, -1, false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsOverwatchPickHex(c.x, c.y), c.ok) << c.x << "," << c.y;
}

TEST_F(OpFireEdits, ThePlatoonCopyLeavesTheOtherSidesFormationAlone) {
    // Three groups separate the two conditions: own matches side and formation, other shares only
    // the formation number, and elsewhere shares only the side.
    int own[4], other[2];
    for (int& u : own) {
        u = MakeUnit(0, 1, 5, 5);
        gUnit[u].formation = 3;
    }
    for (int& u : other) {
        u = MakeUnit(1, 1, 9, 9);
        gUnit[u].formation = 3;
    }
    const int elsewhere = MakeUnit(0, 1, 6, 6);
    gUnit[elsewhere].formation = 4;
    OpFireFilter work = Edited();
    ApplyUnitFilterFrom(own[1], work);
    // The count of 4 includes the unit the filter is copied from.
    EXPECT_EQ(CopyFilterToFormation(own[1], 0, 3), 4);
    for (int u : own)
        EXPECT_EQ(RecordBytes(u), RecordBytes(own[1])) << u;
    for (int u : {other[0], other[1], elsewhere}) {
        const auto bytes = RecordBytes(u);
        EXPECT_EQ(+bytes[0], 0) << u;
        EXPECT_EQ(Word(bytes, 7), -1) << u;
    }
}

TEST_F(OpFireEdits, FindCurrentUnitGoesToTheCarrierWithItsOwnRecord) {
    const int carrier = MakeUnit(0, 6, 5, 5);
    const int rider = MakeUnit(0, 1, 5, 5);
    gUnit[rider].carrier = int16_t(carrier);
    gUnit[carrier].carrier = -1;
    // The rider gets a filter with every field set, so anything leaking into the carrier's cleared
    // record would show.
    OpFireFilter riderFilter = Edited();
    ApplyUnitFilterFrom(rider, riderFilter);
    EXPECT_EQ(FindCurrentUnitTarget(rider), carrier);
    // A unit that is not carried is its own target.
    EXPECT_EQ(FindCurrentUnitTarget(carrier), carrier);
    // The screen loads the carrier's own record, so APPLY writes that.
    OpFireFilter work = LoadWorkingCopy(FindCurrentUnitTarget(rider));
    ApplyUnitFilterFrom(carrier, work);
    const auto bytes = RecordBytes(carrier);
    EXPECT_EQ(+bytes[0], 1);
    EXPECT_EQ(Word(bytes, 7), -1) << "the rider's overwatch hex reached the carrier";
    // Byte 3 is the first range, which is 12 in the rider's filter; 0 shows that the carrier kept
    // its own.
    EXPECT_EQ(+bytes[3], 0);
}

} // namespace
