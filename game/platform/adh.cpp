/*
 * Keeps a table of handles, each tied to a caller's pointer slot, and fills those slots with file
 * data on demand. After AdhInit, AdhReserve hands out runs of handles; AdhLoad then brings in a
 * file, reads its archive index and stamps the handle from one running clock. AdhEvictOldest uses
 * the stamps to choose what to write back, free and clear from its slot. The release counter moves
 * on eviction, re-indexing, start and shutdown, so a holder of an archive pointer can tell that it
 * may be stale.
 */
#include "platform/adh.h"

#include "common/safefile.h"
#include "common/shapefile.h"
#include "platform/gamefolder.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

uint32_t gAdhClock = 0;
void* gIconShapes[kIconHandles] = {};
void* gTerrainShapes[kZoomLevels][kTerrainHandles] = {};
int32_t gIconGroup = -1;
int32_t gZoomGroup[kZoomLevels] = {-1, -1, -1, -1, -1, -1};

namespace {

struct AdhState {
    ResourceHandle* table = nullptr;
    int32_t count = 0;
    AdhAllocFn alloc = nullptr;
    AdhFreeFn free = nullptr;
    AdhSizeFn size = nullptr;
    AdhPathFn path = nullptr;
    AdhReadFn read = nullptr;
    AdhDataSizeFn dataSize = nullptr;
    char pathBuffer[260] = {};
    // Per handle: the data its archive index was read from, and the index.
    std::vector<const void*> indexedData;
    std::vector<std::optional<zr::ShapeArchive>> archives;
};

AdhState gAdh;
// Kept outside AdhState so that resetting the state does not take the count back to a value a
// caller may still hold.
uint32_t gAdhReleases = 0;

bool InRange(int32_t h) {
    return gAdh.table && h >= 0 && h < gAdh.count;
}

bool Resident(const ResourceHandle& r) {
    return r.slot && *r.slot;
}

void Stamp(ResourceHandle& r) {
    r.stamp = gAdhClock++;
}

// Reads the archive index of handle h's newly resident data of `size` bytes
// (none when the size is not known or the data is not an archive).
void IndexLoaded(int32_t h, const void* data, int64_t size) {
    std::string error;
    auto& archive = gAdh.archives[std::size_t(h)];
    archive.reset();
    if (size > 0)
        archive = zr::ShapeArchive::ParseDrawable(
            {static_cast<const uint8_t*>(data), std::size_t(size)}, error);
    // Recorded even when there is no index, so AdhLoad does not parse the same data again at each
    // use.
    gAdh.indexedData[std::size_t(h)] = data;
}

void DropIndex(int32_t h) {
    gAdh.archives[std::size_t(h)].reset();
    gAdh.indexedData[std::size_t(h)] = nullptr;
}

} // namespace

int32_t AdhInit(int32_t count, AdhAllocFn alloc, AdhFreeFn free, AdhSizeFn size, AdhPathFn path,
                AdhReadFn read, AdhDataSizeFn dataSize) {
    if (!alloc || !free || !size || !path || gAdh.table || count <= 0) return -1;
    auto* table = static_cast<ResourceHandle*>(alloc(uint32_t(count) * sizeof(ResourceHandle)));
    if (!table) return -1;
    std::memset(static_cast<void*>(table), 0, std::size_t(count) * sizeof(ResourceHandle));
    gAdh = AdhState{};
    gAdh.table = table;
    gAdh.count = count;
    gAdh.alloc = alloc;
    gAdh.free = free;
    gAdh.size = size;
    gAdh.path = path;
    gAdh.read = read;
    gAdh.dataSize = dataSize;
    gAdh.indexedData.assign(std::size_t(count), nullptr);
    gAdh.archives.resize(std::size_t(count));
    gAdhClock = 0;
    ++gAdhReleases;
    return count;
}

void AdhShutdown() {
    if (gAdh.table) gAdh.free(gAdh.table);
    gAdh = AdhState{};
    ++gAdhReleases;
}

int32_t AdhHandleCount() {
    return gAdh.count;
}
const ResourceHandle* AdhHandle(int32_t h) {
    return InRange(h) ? &gAdh.table[h] : nullptr;
}

// First fit: takes the lowest run of free neighbouring handles, ties each to its own slot and
// returns the first, or -1 when no run is long enough.
int32_t AdhReserve(int32_t count, int32_t fileSize, void** slots, int32_t mode) {
    if (!gAdh.table || count <= 0 || fileSize == 0 || !slots) return -1;
    for (int32_t first = 0; first + count <= gAdh.count; ++first) {
        int32_t k = 0;
        while (k < count && !gAdh.table[first + k].registered)
            ++k;
        if (k < count) {
            // With count 3 and handle 1 taken, k stops at 1, first becomes 1, and the loop's
            // increment restarts the search at 2.
            first += k; // the run broke at first + k
            continue;
        }
        for (k = 0; k < count; ++k) {
            ResourceHandle& r = gAdh.table[first + k];
            r = ResourceHandle{&slots[k], first, 0, count, fileSize, 0, mode, 1, 0};
        }
        return first;
    }
    return -1;
}

bool AdhLoad(int32_t group, int32_t index) {
    const int32_t h = group + index;
    if (!InRange(h)) return false;
    ResourceHandle& r = gAdh.table[h];
    // The handle must lie inside the group it is asked through: an index
    // past the end of the icon group would otherwise load the first terrain
    // archive of the next group, and the caller would read it from beyond
    // the end of its own array of icons.
    if (!r.registered || r.groupStart != group || h >= r.groupStart + r.groupSize) return false;
    const uint8_t wasPinned = r.pinned;
    r.pinned = 1; // the pool's hook must not release this handle meanwhile
    bool ok = false;
    if (Resident(r)) {
        // Data put into the slot from outside the cache gets its index now.
        if (gAdh.indexedData[std::size_t(h)] != *r.slot) {
            IndexLoaded(h, *r.slot, gAdh.dataSize ? gAdh.dataSize(*r.slot) : 0);
            // The old index was just replaced, so pointers AdhArchive gave out for it no longer
            // hold.
            ++gAdhReleases;
        }
        Stamp(r);
        ok = true;
    } else {
        gAdh.path(r.groupStart, h - r.groupStart, gAdh.pathBuffer);
        if (gAdh.read) {
            if (void* data = gAdh.read(gAdh.pathBuffer)) {
                *r.slot = data;
                IndexLoaded(h, data, gAdh.dataSize ? gAdh.dataSize(data) : 0);
                r.dirty = 0;
                Stamp(r);
                ok = true;
            }
        } else {
            int32_t size = r.fileSize > 0 ? r.fileSize : gAdh.size(gAdh.pathBuffer);
            if (size > 0) {
                void* block = gAdh.alloc(uint32_t(size));
                if (block) {
                    *r.slot = block;
                    std::FILE* f = zr::OpenRegularFile(GamePath(gAdh.pathBuffer).c_str());
                    std::size_t got = f ? std::fread(block, 1, std::size_t(size), f) : 0;
                    if (f) std::fclose(f);
                    // A short read counts as failure: the block is freed and the slot cleared, so
                    // the handle stays not resident.
                    if (got == std::size_t(size)) {
                        IndexLoaded(h, block, size);
                        r.dirty = 0;
                        Stamp(r);
                        ok = true;
                    } else {
                        gAdh.free(block);
                        *r.slot = nullptr;
                    }
                }
            }
        }
    }
    r.pinned = wasPinned;
    // The clock has wrapped: the stamp just given was 0xFFFFFFFF. Older stamps would now lie above
    // the eviction bound and be passed over, so all handles restart at 0 and the earlier order of
    // use is lost.
    if (ok && gAdhClock == 0)
        for (int32_t i = 0; i < gAdh.count; ++i)
            gAdh.table[i].stamp = 0;
    return ok;
}

void AdhPin(int32_t group, int32_t index) {
    if (InRange(group + index)) gAdh.table[group + index].pinned = 1;
}

void AdhUnpin(int32_t group, int32_t index) {
    if (InRange(group + index)) gAdh.table[group + index].pinned = 0;
}

bool AdhEvictOldest(int32_t except) {
    if (!gAdh.table) return false;
    int32_t best = -1;
    // Starts at the clock, one past the latest stamp. With stamps 5, 3, 3 and clock 6 the bound
    // goes 6, 5, 3, 3 and handle 2 is chosen.
    uint32_t bound = gAdhClock;
    for (int32_t h = 0; h < gAdh.count; ++h) {
        const ResourceHandle& r = gAdh.table[h];
        if (!r.registered || !Resident(r) || h == except || r.pinned) continue;
        // Ties go to the higher handle: "<=" lets a later equal stamp win.
        if (r.stamp <= bound) {
            bound = r.stamp;
            best = h;
        }
    }
    if (best < 0) return false;
    ResourceHandle& r = gAdh.table[best];
    // Only the sum of group and index selects the handle, so passing it as the group works; the
    // path still comes from its groupStart. This must run before the data is freed.
    AdhWriteBack(best, 0, 0);
    gAdh.free(*r.slot);
    *r.slot = nullptr;
    DropIndex(best);
    ++gAdhReleases;
    return true;
}

// Returns true also when there is nothing to write. A set force overrides a clear dirty flag but
// not the mode bit: mode 1 gives 1 & 2 = 0, so such a handle is not written.
bool AdhWriteBack(int32_t group, int32_t index, int32_t force) {
    const int32_t h = group + index;
    if (!InRange(h)) return true;
    ResourceHandle& r = gAdh.table[h];
    if ((!r.dirty && !force) || !r.registered || !Resident(r) || !(r.mode & 2)) return true;
    if (r.fileSize <= 0) return false;
    const uint8_t wasPinned = r.pinned;
    r.pinned = 1;
    gAdh.path(r.groupStart, h - r.groupStart, gAdh.pathBuffer);
    // Through a temporary file, so a failed write keeps the old archive.
    const bool ok =
        zr::WriteFileAtomic(GamePath(gAdh.pathBuffer), *r.slot, std::size_t(r.fileSize));
    r.pinned = wasPinned;
    return ok;
}

const zr::ShapeArchive* AdhArchive(int32_t group, int32_t index) {
    const int32_t h = group + index;
    if (!InRange(h)) return nullptr;
    const ResourceHandle& r = gAdh.table[h];
    const auto& archive = gAdh.archives[std::size_t(h)];
    // A slot refilled from outside gives null here until AdhLoad has indexed the new data.
    if (!Resident(r) || gAdh.indexedData[std::size_t(h)] != *r.slot || !archive) return nullptr;
    return &*archive;
}

uint32_t AdhReleases() {
    return gAdhReleases;
}

// Handle -1 matches nothing, so no handle is exempt. The counter, when given, counts the calls
// that found nothing to release.
bool EvictForPool(int16_t* counter) {
    if (AdhEvictOldest(-1)) return true;
    if (counter) ++*counter;
    return false;
}

// Needs AdhInit first, and 300 + 6 * 700 = 4500 handles for all the groups; one that does not fit
// gets -1. The file size of -1 leaves each file's length to be found at load time.
void ReserveGraphicsGroups() {
    gIconGroup = AdhReserve(kIconHandles, -1, gIconShapes, 1);
    for (int z = 0; z < kZoomLevels; ++z)
        gZoomGroup[z] = AdhReserve(kTerrainHandles, -1, gTerrainShapes[z], 1);
}

void GraphicsGroupPath(int32_t groupStart, int32_t index, char* buffer) {
    if (groupStart == gIconGroup) {
        std::snprintf(buffer, 260, "Game Data\\Graphics\\icon%4.4d.shp", index);
        return;
    }
    for (int z = 0; z < kZoomLevels; ++z)
        if (groupStart == gZoomGroup[z]) {
            // Index 5 at zoom 2 gives ter05z2.shp; index 123 keeps its three digits, ter123z2.shp.
            std::snprintf(buffer, 260, "Game Data\\Graphics\\ter%2.2dz%1.1d.shp", index, z);
            return;
        }
}
