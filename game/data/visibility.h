// The battle's visibility matrix: a byte for each pair of the battle's 1000
// unit slots. The spotting rules write it as units move, fire and come into
// view; saved games carry it whole, so a loaded battle goes on seeing what it
// saw.
#pragma once

#include <cstdint>
#include <cstring>

extern uint8_t gLosList[1000][1000];

// A unit sees few of the slots: the walks over a unit's row read it a word
// of eight entries at a time and pass a word that holds nothing they look for.
constexpr int kVisibilityWord = 8;

// Whether the eight entries from `entries` are all 0.
inline bool NoEntrySet(const uint8_t* entries) {
    uint64_t word;
    std::memcpy(&word, entries, sizeof word);
    return word == 0;
}

// The high bit of each byte of the eight entries from `entries` (in memory
// order from the lowest byte) that may be 1 (seen): every seen entry is
// marked, and a mark may also fall on an entry after a seen one.
inline uint64_t SeenMarks(const uint8_t* entries) {
    constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
    uint64_t word;
    std::memcpy(&word, entries, sizeof word);
    const uint64_t x = word ^ kOnes; // a seen entry becomes a zero byte
    return (x - kOnes) & ~x & kHighs;
}

// Whether none of the eight entries from `entries` is 1 (seen).
inline bool NoEntrySeen(const uint8_t* entries) {
    return SeenMarks(entries) == 0;
}
