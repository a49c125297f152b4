/*
 * Detects map changes by building the map's file image afresh and comparing it with the image kept
 * at the last note.
 */
#include "data/storedmap.h"

#include "data/gamefilekinds.h"
#include "data/savechunks.h"

#include <cstdint>
#include <vector>

namespace {

std::vector<uint8_t> gStoredMap;

std::vector<uint8_t> MapImage() {
    const SaveChunkList list = MapSaveChunkList();
    return GameFileImageOf(kSaveKindMap, &list);
}

} // namespace

void NoteMapStored() {
    gStoredMap = MapImage();
}

// Before the first note the kept image is empty, so any image with bytes in it counts as changed.
bool MapChangedSinceStored() {
    return MapImage() != gStoredMap;
}
