/*
 * Reads and writes the installation's files and holds the current button sheet and the Shift
 * switch in globals. Shapes are read into pool blocks, so a replaced sheet goes back to the pool;
 * IsShiftHeld answers false until EnableShiftKey has run.
 */
#include "platform/filehelpers.h"

#include "common/safefile.h"
#include "common/textutil.h"
#include "platform/backend.h"
#include "platform/gamefolder.h"
#include "platform/mempool.h"

#include <cstdarg>
#include <cstring>

uint8_t gShiftQueries = 0;
void* gButtonSheet = nullptr;
char gButtonSheetName[64] = {};

void* ReadFileWhole(const char* path, void* buffer, std::size_t capacity) {
    return ReadFileToPool(path, buffer, capacity);
}

bool WriteInstallationFile(const std::filesystem::path& path, const void* data, std::size_t size) {
    std::error_code ec;
    // The error is dropped here: the result rests on the write alone.
    std::filesystem::create_directories(path.parent_path(), ec);
    return zr::WriteFileAtomic(path, data, size);
}

int32_t GameFileSize(const char* path) {
    return FileSizeOfPath(path);
}

void* LoadGraphicsShape(const char* name) {
    char path[256];
    const int n = std::snprintf(path, sizeof path, "game data/graphics/%s", name ? name : "");
    // A cut path could name another file, so it is refused; the prefix takes 19 bytes, leaving
    // names up to 236.
    if (n < 0 || static_cast<std::size_t>(n) >= sizeof path) return nullptr;
    return ReadFileWhole(path);
}

int UseButtonSheet(const char* name) {
    if (!name) return 0;
    // The pointer is tested as well as the name, so a sheet that failed to load is tried again.
    if (gButtonSheet && zr::EqualNoCase(gButtonSheetName, name)) return 1;
    // The old sheet goes first, so a failed load leaves none held.
    ReleaseButtonSheet();
    // A name too long for the record is not a sheet of the installation.
    if (std::strlen(name) >= sizeof gButtonSheetName) return 0;
    std::snprintf(gButtonSheetName, sizeof gButtonSheetName, "%s", name);
    gButtonSheet = LoadGraphicsShape(name);
    return gButtonSheet ? 1 : 0;
}

void ReleaseButtonSheet() {
    PoolFree(gButtonSheet);
    gButtonSheet = nullptr;
    gButtonSheetName[0] = '\0';
}

std::FILE* OpenGameDataFile(const char* format, ...) {
    char path[512];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(path, sizeof path, format, args);
    va_end(args);
    if (n < 0 || static_cast<std::size_t>(n) >= sizeof path) return nullptr;
    return zr::OpenRegularFile(GamePath(path).c_str());
}

void EnableShiftKey() {
    gShiftQueries = 1;
}

bool IsShiftHeld() {
    return gShiftQueries != 0 && zr::HasBackend() && zr::Backend().IsShiftDown();
}

bool ReadTextLine(std::FILE* file, char* buffer, int size) {
    int c = std::fgetc(file);
    if (c == EOF) return false;
    int n = 0;
    // Reading goes on after the buffer is full: with size 4, "abcdef" gives "abc" and the next
    // call starts on the following line.
    for (; c != EOF; c = std::fgetc(file)) {
        if (n < size - 1) buffer[n++] = char(c);
        if (c == '\n') break;
    }
    buffer[n] = '\0';
    return true;
}
