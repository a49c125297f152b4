/*
 * Looks up a region's rows and name by id, with a shared zero row for ids outside 0..349; id 300
 * has rows but no name.
 */
#include "mapgen/rules/regiontables.h"

namespace {
constexpr uint8_t kNoRegionBytes[kRegionByteColumns] = {};
constexpr int16_t kNoRegionWords[kRegionWordColumns] = {};
bool IsRegionRow(int id) {
    return id >= 0 && id < kRegionRows;
}
} // namespace

const uint8_t* RegionBytesOf(int id) {
    return IsRegionRow(id) ? gRegionBytes[id] : kNoRegionBytes;
}

const int16_t* RegionWordsOf(int id) {
    return IsRegionRow(id) ? gRegionWords[id] : kNoRegionWords;
}

const char* RegionNameOf(int id) {
    return id >= 0 && id < kRegionIdsInUse ? gRegionNames[id] : "";
}
