/*
 * Exercises the rules behind the preference rows without drawing a screen: stepping, clamping
 * typed numbers, mapping button ids to rows, and deciding when an item is locked, frozen or at its
 * default. A button id is built from its row: row + 1 toggles, row + 101 decreases, row + 201
 * increases and row + 999 asks for a number. The functions work on the globals gPref, gCompSide
 * and gEditorMode, so the fixture sets these before each test.
 */
#include "shell/core/preferenceitems.h"

#include "data/battlestate.h"
#include "data/preferences.h"

#include <gtest/gtest.h>

namespace {

// For these rows the row number is also the gPref slot, so the tests use it for both.
constexpr int kHittingRow = 22, kSoundVolumeRow = 17, kFastArtilleryRow = 34;

class PreferenceItems : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int16_t& slot : gPref)
            slot = 0;
        gCompSide = 1;
        gEditorMode = 0;
    }
    void TearDown() override {
        gCompSide = 1;
        gEditorMode = 0;
    }
};

} // namespace

// Each kind steps within its range; battle points drop to 0 below 100.
TEST_F(PreferenceItems, SteppersMoveByTheKindsStepWithinItsRange) {
    // Battle points move by 250: 300 down gives 50, which is under 100 and becomes 0, while 64900
    // up would be 65150 and stops at 65000. Row 26 moves by 5, so 118 up stops at its limit of
    // 120. Row 0 is a switch and flips from 1 to 0 even when stepped up.
    struct Case {
        int row, before;
        bool up;
        int after;
    } cases[] = {
        {36, 300, false, 0},  {36, 0, true, 250},   {36, 400, false, 150}, {36, 64900, true, 65000},
        {37, 100, false, 0},  {22, 30, false, 30},  {22, 240, true, 250},  {22, 100, true, 110},
        {26, 30, false, 30},  {26, 118, true, 120}, {32, 10, false, 10},   {32, 995, true, 1000},
        {38, -1, false, -1},  {38, 50, true, 50},   {38, -1, true, 0},     {33, 20, false, 20},
        {33, 160, true, 160}, {41, 200, true, 200}, {41, 80, true, 90},    {17, 0, false, 0},
        {17, 4, true, 4},     {0, 1, true, 0},      {0, 0, true, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SteppedPrefValue(c.row, c.before, c.up), c.after)
            << kPrefItems[c.row].name << " " << c.before << (c.up ? " up" : " down");
}

TEST_F(PreferenceItems, TypedNumbersAreClampedToTheRange) {
    // Typed battle points follow the same floor as stepped ones: 99 becomes 0 but 100 stays. 70000
    // must be clamped while still an int, as it would not fit a 16-bit slot.
    struct Case {
        int row, typed, stored;
    } cases[] = {
        {22, 20, 30}, {22, 400, 250},   {22, 120, 120}, {26, 10, 30},   {26, 200, 120},
        {32, 5, 10},  {32, 5000, 1000}, {36, 99, 0},    {36, 100, 100}, {36, 70000, 65000},
        {36, -5, 0},  {38, -7, -1},     {38, 51, 50},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TypedPrefValue(c.row, c.typed), c.stored)
            << kPrefItems[c.row].name << " " << c.typed;
}

// Battle points live in slots 80 and 81 and read unsigned.
TEST_F(PreferenceItems, BattlePointsRowsEditSlots80And81) {
    EXPECT_EQ(PrefRowSlot(36), kPrefPoint0);
    EXPECT_EQ(PrefRowSlot(37), kPrefPoint1);
    EXPECT_EQ(PrefRowSlot(22), 22);
    // 65000 exceeds the largest int16_t, 32767, so the slot holds it as -536 and reading must
    // convert it back.
    SetPrefRowValue(36, 65000);
    EXPECT_EQ(PrefRowValue(36), 65000);
    EXPECT_EQ(PrefPoints(0), 65000);
    // 36 + 101 is id 137, player 0's decrease button: 65000 - 250 = 64750.
    ASSERT_TRUE(ApplyPrefStep(36 + 101, false));
    EXPECT_EQ(PrefPoints(0), 64750);
}

TEST_F(PreferenceItems, ButtonIdsNameTheirRowAndAction) {
    // The id alone decides the action, so 999 is Enter for row 0 although that row is a switch.
    // Row 41 is the last one: 1040 maps to it and 1041 to nothing.
    struct Case {
        int16_t id;
        int row;
        PrefAction action;
    } cases[] = {
        {1, 0, PrefAction::Toggle},      {17, 16, PrefAction::Toggle},
        {123, 22, PrefAction::Decrease}, {223, 22, PrefAction::Increase},
        {1021, 22, PrefAction::Enter},   {1035, 36, PrefAction::Enter},
        {1040, 41, PrefAction::Enter},   {999, 0, PrefAction::Enter},
        {9999, -1, PrefAction::None},    {0, -1, PrefAction::None},
        {500, -1, PrefAction::None},     {1041, -1, PrefAction::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrefButtonRow(c.id), c.row) << c.id;
        EXPECT_EQ(PrefButtonAction(c.id), c.action) << c.id;
    }
}

// Called from inside a two-human battle, the items that would favour one
// player are locked, the enter-a-number buttons included (1035 is player
// 1's BATTLE POINTS prompt, not FAST ARTILLERY's); the scenario editor and
// a game with a computer player lock nothing.
TEST_F(PreferenceItems, TheTwoPlayerLockCoversEveryButtonOfALockedItem) {
    gCompSide = 2;
    ASSERT_TRUE(PrefTwoPlayerLock(0));
    EXPECT_FALSE(PrefTwoPlayerLock(1));
    // Covers the decrease, increase and prompt ids of a locked row, both players' battle points,
    // and a locked switch, id 10 for row 9.
    for (int16_t id :
         {int16_t(kHittingRow + 101), int16_t(kHittingRow + 201), int16_t(kHittingRow + 999),
          int16_t(1035), int16_t(1036), int16_t(137), int16_t(238), int16_t(10)})
        EXPECT_TRUE(IsPrefButtonLocked(id, true)) << id;
    for (int16_t id : {int16_t(kSoundVolumeRow + 101), int16_t(kSoundVolumeRow + 201),
                       int16_t(kFastArtilleryRow + 1), int16_t(1)})
        EXPECT_FALSE(IsPrefButtonLocked(id, true)) << id;

    gPref[kHittingRow] = 100;
    gPref[kSoundVolumeRow] = 2;
    EXPECT_FALSE(ApplyPrefStep(kHittingRow + 201, true));
    EXPECT_EQ(gPref[kHittingRow], 100);
    EXPECT_TRUE(ApplyPrefStep(kSoundVolumeRow + 201, true));
    EXPECT_EQ(gPref[kSoundVolumeRow], 3);

    // gCompSide is still 2 here, so the editor mode alone lifts the lock.
    gEditorMode = 1;
    EXPECT_FALSE(PrefTwoPlayerLock(0));
    gEditorMode = 0;
    gCompSide = 1;
    EXPECT_FALSE(PrefTwoPlayerLock(0));
}

TEST_F(PreferenceItems, TrainingFreezesTroopQualityAndShowsItAsDefault) {
    gPref[26] = 70;
    gPref[kPrefTrainingRow] = 1;
    EXPECT_TRUE(ShowsPrefDefault(26));
    EXPECT_TRUE(IsPrefRowFrozen(27));
    EXPECT_FALSE(ApplyPrefStep(26 + 201, false));
    // Both directions are refused, so the stored 70 survives and returns to use once training is
    // off.
    EXPECT_FALSE(ApplyPrefStep(26 + 101, false));
    EXPECT_EQ(gPref[26], 70);
    gPref[kPrefTrainingRow] = 0;
    EXPECT_FALSE(ShowsPrefDefault(26));
    EXPECT_TRUE(ApplyPrefStep(26 + 201, false));
    EXPECT_EQ(gPref[26], 75);
}

TEST_F(PreferenceItems, DefaultsShowForPointsAtZeroAndSortiesBelowZero) {
    // Zero means default only for battle points; for the sorties row 39 it is a real value, and -1
    // marks the default.
    struct Case {
        int row, value;
        bool shown;
    } cases[] = {{36, 0, true},  {36, 250, false}, {37, 0, true},
                 {38, -1, true}, {39, 0, false},   {22, 0, false}};
    for (const Case& c : cases) {
        SetPrefRowValue(c.row, c.value);
        EXPECT_EQ(ShowsPrefDefault(c.row), c.shown) << c.row << " " << c.value;
    }
}

// A switch has only its toggle and a stepped item only its steppers.
TEST_F(PreferenceItems, OnlyTheItemsOwnButtonsChangeIt) {
    gPref[0] = 1;
    // Id 101 is row 0's decrease button, which a switch does not have, so the call returns false
    // and changes nothing.
    EXPECT_FALSE(ApplyPrefStep(101, false));
    EXPECT_EQ(gPref[0], 1);
    EXPECT_TRUE(ApplyPrefStep(1, false));
    EXPECT_EQ(gPref[0], 0);
    gPref[kHittingRow] = 100;
    EXPECT_FALSE(ApplyPrefStep(kHittingRow + 1, false));
    EXPECT_EQ(gPref[kHittingRow], 100);
}
