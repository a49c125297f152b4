#include "data/groundwrites.h"

#include "common/checkswitch.h"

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

CheckSwitch gChecked("ZR_GROUND_CHECK");

} // namespace

void MarkWholeGroundWritten() {
    gWholeGroundMarked = ++gGroundClock;
}

bool GroundWritesChecked() {
    return gChecked.On();
}

void SetGroundWritesChecked(bool on) {
    gChecked.Set(on);
}

void UnmarkedGroundWrite(const char* table, int index) {
    std::fprintf(stderr, "ground written unmarked: %s at hex (%d, %d)\n", table, index / kMapMaxY,
                 index % kMapMaxY);
    std::abort();
}
