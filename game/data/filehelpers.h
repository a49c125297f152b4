// Small file helpers that the whole game uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// The whole file into `buffer` (never more than `capacity` bytes; a larger
// file is refused) or, with no buffer, into a new pool block; null when the
// file is missing, empty, too large or shorter than its size.
void* ReadFileWhole(const char* path, void* buffer, std::size_t capacity);
inline void* ReadFileWhole(const char* path) { return ReadFileWhole(path, nullptr, 0); }

// A file's size in bytes, -1 when it is missing.
int32_t GameFileSize(const char* path);

// Formats a path and opens that file of the installation for reading; null
// when it is missing.
std::FILE* OpenGameDataFile(const char* format, ...) __attribute__((format(printf, 1, 2)));

extern uint8_t gShiftQueries;
void EnableShiftKey();
// True when Shift queries are enabled and Shift is held.
bool IsShiftHeld();
