/*
 * Wraps file reading, file sizes, formatted opens and the Shift test for the game's other code.
 */
#include "filehelpers.h"

#include "backend.h"
#include "gamefolder.h"
#include "mempool.h"

#include <cstdarg>

uint8_t gShiftQueries = 0;

void* ReadFileWhole(const char* path, void* buffer, std::size_t capacity) {
    return ReadFileToPool(path, buffer, capacity);
}

int32_t GameFileSize(const char* path) { return FileSizeOfPath(path); }

std::FILE* OpenGameDataFile(const char* format, ...) {
    char path[512];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(path, sizeof path, format, args);
    va_end(args);
    // A path of 512 characters or more was cut short; opening it could hit a different file.
    if (n < 0 || static_cast<std::size_t>(n) >= sizeof path) return nullptr;
    return std::fopen(GamePath(path).c_str(), "rb");
}

void EnableShiftKey() { gShiftQueries = 1; }

bool IsShiftHeld() {
    // HasBackend comes first, so Backend is not asked for when none exists.
    return gShiftQueries != 0 && zr::HasBackend() && zr::Backend().IsShiftDown();
}
