// Small file helpers that the whole game uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

// The whole file into `buffer` (never more than `capacity` bytes; a larger
// file is refused) or, with no buffer, into a new pool block; null when the
// file is missing, empty, too large or shorter than its size.
void* ReadFileWhole(const char* path, void* buffer, std::size_t capacity);
inline void* ReadFileWhole(const char* path) {
    return ReadFileWhole(path, nullptr, 0);
}

// Writes a file of the installation whole through a temporary file, making
// its folder when missing; false, the old file unchanged, when it cannot.
bool WriteInstallationFile(const std::filesystem::path& path, const void* data, std::size_t size);
inline bool WriteInstallationFile(const std::filesystem::path& path,
                                  const std::vector<uint8_t>& data) {
    return WriteInstallationFile(path, data.data(), data.size());
}

// A file's size in bytes, -1 when it is missing.
int32_t GameFileSize(const char* path);

// One line of a text file into `buffer`: at most size - 1 of its bytes, with
// its line end when that fits, terminated. The rest of a longer line is
// passed over, so it never counts as the next line. False at the end of the
// file.
bool ReadTextLine(std::FILE* file, char* buffer, int size);

// Formats a path and opens that file of the installation for reading; null
// when it is missing.
std::FILE* OpenGameDataFile(const char* format, ...) __attribute__((format(printf, 1, 2)));

// "game data/graphics/" + name read whole into a new pool block; null when
// missing.
void* LoadGraphicsShape(const char* name);

// The sprite archive the current screen draws its buttons from, and its name.
extern void* gButtonSheet;
extern char gButtonSheetName[64];
// Makes the named archive of the graphics folder the button sheet, loading
// it only when another one (names compared ignoring case) is held; 1 when
// the sheet is held afterwards.
int UseButtonSheet(const char* name);
// Frees the button sheet (shut-down, and tests).
void ReleaseButtonSheet();

extern uint8_t gShiftQueries;
void EnableShiftKey();
// True when Shift queries are enabled and Shift is held.
bool IsShiftHeld();
