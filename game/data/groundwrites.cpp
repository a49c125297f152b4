#include "data/groundwrites.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// The clock starts past every column's mark, so that a reader's first look
// compares everything.
uint32_t gGroundClock = 1;
uint32_t gGroundMarked[kMapMaxX];
uint32_t gOccupancyMarked[kMapMaxX];
uint32_t gWholeGroundMarked = 1;

namespace {

int gChecked = -1; // -1: not read from the environment yet

} // namespace

void MarkWholeGroundWritten() {
    gWholeGroundMarked = ++gGroundClock;
}

bool GroundWritesChecked() {
    if (gChecked < 0) {
        const char* value = std::getenv("ZR_GROUND_CHECK");
        gChecked = value && std::strcmp(value, "1") == 0 ? 1 : 0;
    }
    return gChecked == 1;
}

void SetGroundWritesChecked(bool on) {
    gChecked = on ? 1 : 0;
}

void UnmarkedGroundWrite(const char* table, int index) {
    std::fprintf(stderr, "ground written unmarked: %s at hex (%d, %d)\n", table, index / kMapMaxY,
                 index % kMapMaxY);
    std::abort();
}
