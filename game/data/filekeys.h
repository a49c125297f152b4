// The keys of the game's files: the key of the PBEM and tournament file
// scrambler and the key of the PBEM password digest. Both have fixed values
// that every copy of the game shares; they are settings, so an installation
// may carry its own (both players of a game must then use the same).
//
// Settings file "\game data\QUILLGAME.INI", section [security]:
//   ScrambleKey = 33 numbers separated by commas: the 25 key bytes (5 rows of
//                 5), the position threshold, the position addend, the period
//                 addend, the two period key bytes, the window's lower and
//                 upper offsets and the window key byte
//   PasswordKey = 32 hexadecimal digits (16 bytes)
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

struct ScramblerKey {
    uint8_t table[5][5];
    uint32_t threshold; // positions below it use a position-derived key
    uint32_t positionAddend;
    uint32_t periodAddend; // positions that are multiples of 2 x slot + this
    uint8_t periodKey[2];  // ... use these (odd position, even position)
    int32_t windowLow;     // slot + low < position < key - slot + high
    int32_t windowHigh;
    uint8_t windowKey;
};

constexpr int kPasswordKeyBytes = 16;

extern ScramblerKey gScramblerKey;
using PasswordKey = std::array<uint8_t, kPasswordKeyBytes>;
extern PasswordKey gPasswordKey;

const ScramblerKey& DefaultScramblerKey();

// Reads [security] from the settings file; a missing or malformed value keeps
// the default. Returns false when a value was present but refused.
bool LoadFileKeySettings();
// The parsers behind it, for one value each; false leaves the key unchanged.
bool ParseScramblerKey(std::string_view text, ScramblerKey& key);
bool ParsePasswordKey(std::string_view text, PasswordKey& key);
