// The player's preferences: 42 of the 100 slots of gPref persist in the text
// file "\game data\Game Preferences.ini", section "PREFERENCES", one integer
// key per slot; all 100 travel inside every game file.
#pragma once

#include <cstdint>

#include "data/battlestate.h"

// Slots named by the rules.
constexpr int kPrefMusic = 0;
constexpr int kPrefObjectiveFlags = 1; // the victory hexes' flags on the map
constexpr int kPrefIdTags = 3;         // ID tags on the units' hexes
constexpr int kPrefSoundVolume = 17;
constexpr int kPrefDelay = 19;
constexpr int kPrefAnimations = 6; // ANIMATIONS: shots and explosions are animated
constexpr int kPrefMapWidth = 33;
constexpr int kPrefAir0 = 38;
constexpr int kPrefAir1 = 39;
constexpr int kPrefMapHeight = 41;
constexpr int kPrefPoint0 = 80; // PREF_POINT0
constexpr int kPrefPoint1 = 81; // PREF_POINT1

inline constexpr char kPreferencesFile[] = "\\game data\\Game Preferences.ini";
inline constexpr char kPreferencesSection[] = "PREFERENCES";

// The battle points cap on reading: 65000 in the game, 50000 in the map editor.
extern int32_t gPrefPointsCap;

// How a slot's value is taken from the file.
enum class PrefRule : uint8_t { Switch, NotNegative, Clamp, AtLeastOne, Points };

struct PrefKey {
    int slot;
    const char* key;
    int16_t defaultValue;
    PrefRule rule;
    int16_t low, high; // the bounds of PrefRule::Clamp
};

// The 42 keyed slots in slot order.
extern const PrefKey kPrefKeys[42];

// A slot's value as the file rule reads it from `raw` (the 32-bit number in
// the file).
int16_t ApplyPrefRule(const PrefKey& key, int32_t raw);

// Fills the keyed slots from the file (defaults for missing keys). While
// either player has a PBEM password it reads nothing.
void LoadPreferences();
// Writes every keyed slot, creating the file and section when missing.
// False, the old file kept and a message box naming it, when the file could
// not be written.
bool SavePreferences();

// A battle points slot as the unsigned number it holds.
inline uint16_t PrefPoints(int side) {
    return static_cast<uint16_t>(gPref[kPrefPoint0 + (side & 1)]);
}

// The slots that a saved game or PBEM game of two human players brings with it.
bool IsBattlePrefSlot(int slot);
// Puts the player's own preferences back after a load: whole, or all but the
// battle slots when `keepBattleSlots`.
void MergeLoadedPreferences(const int16_t* own, bool keepBattleSlots);
