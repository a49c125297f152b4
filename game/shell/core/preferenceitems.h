// The items of the preferences screen: one row per preference slot 0..41
// (rows 36 and 37 edit the battle points, slots 80 and 81), each of a kind
// with its step and range, and the rules by which the screen's buttons
// change the slots: switches toggle, steppers move by the kind's step within
// its range, typed numbers are clamped to it. In a two-player game played
// from inside the battle, the items that would favour one player are locked.
#pragma once

#include <cstdint>

enum class PrefKind : uint8_t {
    Switch,
    Hidden,
    Level,
    Percent,
    Quality,
    Effectiveness,
    Points,
    Sorties,
    MapWidth,
    MapHeight,
};

struct PrefItem {
    const char* name;
    PrefKind kind;
    int16_t x, y;       // where the item stands on the page (player 1's for a per-player row)
    bool twoPlayer;     // may change in a two-player game
    const char* prompt; // the number prompt's label, null without one
};

constexpr int kPrefItemCount = 42;
extern const PrefItem kPrefItems[kPrefItemCount];

constexpr int kPrefTrainingRow = 16;  // TRAINING: troop quality follows the nations
constexpr int kPrefQualityRow = 26;   // TROOP QUALITY of player 1; 27 of player 2
constexpr int kPrefPointsRow = 36;    // BATTLE POINTS of player 1; 37 of player 2
constexpr int16_t kPrefExitId = 9999; // EXIT, and Esc

struct PrefRange {
    int32_t step, low, high;
};
PrefRange PrefKindRange(PrefKind kind);
// Rows of one value per player: the second player's row follows the first's.
bool IsPerPlayerKind(PrefKind kind);
// The preference slot a row edits.
int PrefRowSlot(int row);
// The row's value (battle points read unsigned).
int32_t PrefRowValue(int row);

// Button ids: row + 1 a switch, row + 101 decrease, row + 201 increase,
// row + 999 enter a number.
enum class PrefAction { None, Toggle, Decrease, Increase, Enter };
PrefAction PrefButtonAction(int16_t id);
// The row a button id belongs to, -1 for none.
int PrefButtonRow(int16_t id);

// True when the screen was called from inside a two-player battle outside
// the scenario editor (`editing` 0): its locked items do not change.
bool PrefTwoPlayerLock(int editing);
// True when the button may not change its item under the lock.
bool IsPrefButtonLocked(int16_t id, bool lock);
// True while TRAINING is on for a troop-quality row: it changes nothing.
bool IsPrefRowFrozen(int row);
// The value shown for a row: "XXX" for troop quality under TRAINING, for
// battle points at 0 (the game chooses) and air sorties below 0 (default).
bool ShowsPrefDefault(int row);

// The row's value after a decrease or increase.
int32_t SteppedPrefValue(int row, int32_t value, bool up);
// A typed number clamped to the row's range.
int32_t TypedPrefValue(int row, int32_t typed);
// Stores a value into the row's slot.
void SetPrefRowValue(int row, int32_t value);
// Toggles, decreases or increases as the id says; false when the id names
// no such change or its item may not change (lock, TRAINING).
bool ApplyPrefStep(int16_t id, bool lock);
