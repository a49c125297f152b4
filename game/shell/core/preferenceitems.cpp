/*
 * Describes each preference row in one table and turns button ids into changes of the stored
 * values. An id is decoded into a row and an action; the row's kind then gives its step, its
 * limits and its special cases. ApplyPrefStep runs this whole path for toggles and steppers, while
 * an enter button only yields its row and action, and the typed number is limited by
 * TypedPrefValue. Values live in gPref, shared with the rest of the game.
 */
#include "shell/core/preferenceitems.h"

#include "data/battlestate.h"
#include "data/preferences.h"

#include <algorithm>

namespace {

using K = PrefKind;

constexpr int16_t kSecondPlayerX = 510;
// The map size row stands low enough in its panel for its labels to keep
// below the panel's frame (row 322).
constexpr int16_t kMapRowY = 336;

} // namespace

// The position in this table is the row number, which button ids encode and which, points aside,
// is also the gPref slot; inserting or moving an entry would shift both. Per-player items take two
// adjacent rows, as SEARCHING does with 20 and 21.
const PrefItem kPrefItems[kPrefItemCount] = {
    {"BATTLE FX", K::Switch, 48, 123, true, nullptr},
    {"OBJECTIVE FLAGS", K::Switch, 151, 123, true, nullptr},
    {"SOUND FX", K::Switch, 48, 177, true, nullptr},
    {"ID TAGS", K::Switch, 151, 177, true, nullptr},
    {"HEX-GRID", K::Switch, 48, 228, true, nullptr},
    {"AUTO RALLY", K::Switch, 151, 228, true, nullptr},
    {"ANIMATION", K::Switch, 48, 285, true, nullptr},
    {"MOVE RADIUS", K::Switch, 151, 285, true, nullptr},
    {"USER PREF", K::Hidden, 190, 50, true, nullptr},
    {"BREAKDOWNS", K::Switch, 42, 370, false, nullptr},
    {"AMMO LIMIT", K::Switch, 42, 414, false, nullptr},
    {"COMMAND", K::Switch, 115, 370, false, nullptr},
    {"MORALE", K::Switch, 115, 414, false, nullptr},
    {"SPOTTERS", K::Switch, 188, 370, false, nullptr},
    {"MOVE & SHOOT", K::Switch, 188, 414, false, nullptr},
    {"MINES", K::Switch, 261, 370, false, nullptr},
    {"TRAINING", K::Switch, 261, 414, false, nullptr},
    {"SOUND VOLUME", K::Level, 54, 78, true, nullptr},
    {"ANIMATION LEVEL", K::Level, 156, 78, true, nullptr},
    {"MESSAGE DELAY", K::Level, 260, 78, true, nullptr},
    {"SEARCHING", K::Percent, 335, 77, false, "Search % "},
    {"SEARCHING", K::Percent, kSecondPlayerX, 77, false, "Search % "},
    {"HITTING", K::Percent, 335, 107, false, "Hitting % "},
    {"HITTING", K::Percent, kSecondPlayerX, 107, false, "Hitting % "},
    {"ROUT/RALLY", K::Percent, 335, 137, false, "Rout/Rally % "},
    {"ROUT/RALLY", K::Percent, kSecondPlayerX, 137, false, "Rout/Rally % "},
    {"TROOP QUALITY", K::Quality, 335, 167, false, "Troop Quality "},
    {"TROOP QUALITY", K::Quality, kSecondPlayerX, 167, false, "Troop Quality "},
    {"TANK TOUGHNESS", K::Percent, 335, 197, false, "Tank Toughness "},
    {"TANK TOUGHNESS", K::Percent, kSecondPlayerX, 197, false, "Tank Toughness "},
    {"INF TOUGHNESS", K::Percent, 335, 227, false, "Infantry Toughness "},
    {"INF TOUGHNESS", K::Percent, kSecondPlayerX, 227, false, "Infantry Toughness "},
    {"ARTY EFFECTIVENESS", K::Effectiveness, 418, 365, false, "Artillery Effectiveness "},
    {"MAP WIDTH", K::MapWidth, 520, kMapRowY, false, nullptr},
    {"FAST ARTILLERY", K::Switch, 254, 177, true, nullptr},
    {"HIDDEN FIRE", K::Switch, 254, 228, false, nullptr},
    {"BATTLE POINTS", K::Points, 335, 257, false, "Battle Points "},
    {"BATTLE POINTS", K::Points, kSecondPlayerX, 257, false, "Battle Points "},
    {"AIR SORTIES", K::Sorties, 335, 287, false, "Air Sorties "},
    {"AIR SORTIES", K::Sorties, kSecondPlayerX, 287, false, "Air Sorties "},
    {"AI TANK HEAVY", K::Switch, 254, 123, true, nullptr},
    {"MAP HEIGHT", K::MapHeight, 345, kMapRowY, false, nullptr},
};

// Each result reads step, lowest, highest: a percentage moves by 10 between 30 and 250.
PrefRange PrefKindRange(PrefKind kind) {
    switch (kind) {
    case K::Switch:
    case K::Hidden:
        return {1, 0, 1};
    case K::Level:
        return {1, 0, 4};
    case K::Percent:
        return {10, 30, 250};
    case K::Quality:
        return {5, 30, 120};
    case K::Effectiveness:
        return {10, 10, 1000};
    case K::Points:
        return {250, 0, 65000};
    case K::Sorties:
        return {1, -1, 50};
    case K::MapWidth:
        return {10, 20, 160};
    case K::MapHeight:
        return {10, 20, 200};
    }
    return {1, 0, 1};
}

bool IsPerPlayerKind(PrefKind kind) {
    return kind == K::Percent || kind == K::Quality || kind == K::Points || kind == K::Sorties;
}

// The two points rows are the exception to row equals slot: they map to kPrefPoint0 and the slot
// after it.
int PrefRowSlot(int row) {
    if (row == kPrefPointsRow || row == kPrefPointsRow + 1)
        return kPrefPoint0 + row - kPrefPointsRow;
    return row;
}

int32_t PrefRowValue(int row) {
    if (row < 0 || row >= kPrefItemCount) return 0;
    // PrefPoints takes the player, 0 or 1, not the row.
    if (kPrefItems[row].kind == K::Points) return PrefPoints(row - kPrefPointsRow);
    return gPref[PrefRowSlot(row)];
}

void SetPrefRowValue(int row, int32_t value) {
    if (row < 0 || row >= kPrefItemCount) return;
    // Keeps the low 16 bits: 65000 points land in the slot as -536, so point rows must be read
    // back through PrefRowValue, not straight from gPref.
    gPref[PrefRowSlot(row)] = static_cast<int16_t>(static_cast<uint16_t>(value));
}

PrefAction PrefButtonAction(int16_t id) {
    // The row check comes first, so an id without an item gives None whatever its range.
    const int row = PrefButtonRow(id);
    if (row < 0) return PrefAction::None;
    if (id >= 999) return PrefAction::Enter;
    if (id > 200) return PrefAction::Increase;
    if (id > 100) return PrefAction::Decrease;
    return PrefAction::Toggle;
}

// Ids 1, 101 and 201 all give row 0, as toggle, decrease and increase; 999 is its enter button. Id
// 143 would be row 42, past the table, and gives -1, as do ids 301 to 998.
int PrefButtonRow(int16_t id) {
    int row = -1;
    if (id >= 999)
        row = id - 999;
    else if (id >= 1 && id <= 300)
        row = (id - 1) % 100;
    return row >= 0 && row < kPrefItemCount ? row : -1;
}

// The lock holds only in a two-player game outside both kinds of editing; it then covers the items
// whose twoPlayer flag is false.
bool PrefTwoPlayerLock(int editing) {
    return editing == 0 && gCompSide == 2 && gEditorMode == 0;
}

// The item of an enter-a-number button is its id - 999: read as "id modulo
// 100, minus 1", player 1's BATTLE POINTS prompt (1035) would belong to FAST
// ARTILLERY and stay open in a two-player game.
bool IsPrefButtonLocked(int16_t id, bool lock) {
    const int row = PrefButtonRow(id);
    return lock && row >= 0 && !kPrefItems[row].twoPlayer;
}

// Troop quality cannot be stepped while the training switch is on. The row indexes the table
// unchecked, so callers must pass a valid one.
bool IsPrefRowFrozen(int row) {
    return kPrefItems[row].kind == K::Quality && gPref[kPrefTrainingRow] == 1;
}

// True where the stored value stands for a default rather than a number: frozen quality, 0 points,
// or sorties at -1.
bool ShowsPrefDefault(int row) {
    switch (kPrefItems[row].kind) {
    case K::Quality:
        return IsPrefRowFrozen(row);
    case K::Points:
        return PrefRowValue(row) == 0;
    case K::Sorties:
        return PrefRowValue(row) < 0;
    default:
        return false;
    }
}

int32_t SteppedPrefValue(int row, int32_t value, bool up) {
    const PrefKind kind = kPrefItems[row].kind;
    const PrefRange r = PrefKindRange(kind);
    // Swaps 0 and 1, and relies on the value being one of them.
    if (kind == K::Switch || kind == K::Hidden) return 1 - value;
    if (kind == K::Points) {
        // Points below 100 mean "chosen by the game".
        const int32_t v = up ? std::min(r.high, value + r.step) : std::max(0, value - r.step);
        // From 300 a step down gives 50, which becomes 0; from 64900 a step up stops at 65000.
        return v <= 99 ? 0 : v;
    }
    return up ? std::min(r.high, value + r.step) : std::max(r.low, value - r.step);
}

// Limits a typed number without rounding it to the step: a percentage of 37 stays 37, and 20
// becomes 30. For points, 99 becomes 0 and 100 stays.
int32_t TypedPrefValue(int row, int32_t typed) {
    const PrefKind kind = kPrefItems[row].kind;
    const PrefRange r = PrefKindRange(kind);
    if (kind == K::Points) return typed > r.high ? r.high : typed < 100 ? 0 : typed;
    return std::max(r.low, std::min(r.high, typed));
}

bool ApplyPrefStep(int16_t id, bool lock) {
    const PrefAction action = PrefButtonAction(id);
    const int row = PrefButtonRow(id);
    // Must precede the frozen check below: None is the answer for row -1, which would index
    // outside the table.
    if (action == PrefAction::None || action == PrefAction::Enter) return false;
    if (IsPrefButtonLocked(id, lock) || IsPrefRowFrozen(row)) return false;
    const PrefKind kind = kPrefItems[row].kind;
    const bool isSwitch = kind == K::Switch || kind == K::Hidden;
    // A switch has only its toggle; a stepped item only its two steppers.
    if (isSwitch != (action == PrefAction::Toggle)) return false;
    // Decrease and toggle both pass false; for a switch the direction is ignored. True is returned
    // even when the value already stood at its limit.
    SetPrefRowValue(row, SteppedPrefValue(row, PrefRowValue(row), action == PrefAction::Increase));
    return true;
}
