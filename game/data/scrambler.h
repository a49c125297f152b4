// The scrambler of PBEM games and tournament scenarios on disk: each byte is
// combined by XOR with a key byte chosen from its position in the file and
// the file's slot, so the same routine scrambles and unscrambles.
#pragma once

#include <cstdint>
#include <span>

uint8_t PbemScrambler(uint8_t byte, uint32_t position, int16_t slot);
// Re-codes bytes that start at file position `start`.
void ScrambleBytes(std::span<uint8_t> bytes, int16_t slot, uint32_t start = 0);

// Re-code the slot's file (PBEM game, or tournament scenario when `tournament`)
// and replace it atomically. 1 when the file was re-coded; 0 when it cannot
// be read or the new file cannot be written, the old one then unchanged.
int ScramblePbemFile(int16_t slot, int tournament);
int UnscramblePbemFile(int16_t slot, int tournament);

// True when a game file exists and does not start with a plain header.
bool IsGameFileScrambled(const char* path);
