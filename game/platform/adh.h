// The resource handle cache: numbered handles for the game's many sprite
// archives, loaded into the memory pool on first use, stamped with a running
// use clock, and released least recently used first when the pool runs out
// of room. Handles are reserved in groups whose file paths follow from the
// group and an index.
#pragma once

#include <cstdint>

namespace zr {
class ShapeArchive;
}

using AdhAllocFn = void* (*)(uint32_t size);
using AdhFreeFn = void (*)(void* p);
using AdhSizeFn = int32_t (*)(const char* path);
// Writes the path of handle `index` of the group starting at `groupStart`
// into `buffer` (260 bytes); a group it does not know leaves it unwritten.
using AdhPathFn = void (*)(int32_t groupStart, int32_t index, char* buffer);
using AdhReadFn = void* (*)(const char* path);
// The size in bytes of data the read callback returned.
using AdhDataSizeFn = int32_t (*)(const void* data);

// The handle table lives in pool memory, which has no alignment: the record
// is packed so that every field is read as the unaligned data it is.
#pragma pack(push, 1)
struct ResourceHandle {
    void** slot;        // the caller's pointer that holds the loaded data
    int32_t groupStart; // first handle of its group
    uint32_t stamp;     // use clock at the last use
    int32_t groupSize;
    int32_t fileSize; // not positive: ask the size callback
    uint8_t dirty;
    int32_t mode; // value 2 set: the data may be written back
    uint8_t registered;
    uint8_t pinned; // 1: never released by eviction
};
#pragma pack(pop)

// 1 + the clock: the next stamp. Tests set it to reach the wrap.
extern uint32_t gAdhClock;

// Without a data-size callback the files read through `read` have no
// archive index (AdhArchive).
int32_t AdhInit(int32_t count, AdhAllocFn alloc, AdhFreeFn free, AdhSizeFn size, AdhPathFn path,
                AdhReadFn read, AdhDataSizeFn dataSize = nullptr);
void AdhShutdown();
int32_t AdhHandleCount();
const ResourceHandle* AdhHandle(int32_t h);
int32_t AdhReserve(int32_t count, int32_t fileSize, void** slots, int32_t mode);
bool AdhLoad(int32_t group, int32_t index);
void AdhPin(int32_t group, int32_t index);
void AdhUnpin(int32_t group, int32_t index);
bool AdhEvictOldest(int32_t except);
bool AdhWriteBack(int32_t group, int32_t index, int32_t force);
// The sprite archive index of a resident handle's file, read once when the
// file was loaded and checked against its bytes; null when the handle is
// not resident or its file is not a sprite archive.
const zr::ShapeArchive* AdhArchive(int32_t group, int32_t index);
// Raised whenever loaded data is released (eviction, shut-down): archives
// taken from the cache stay valid for as long as it keeps its value.
uint32_t AdhReleases();
// The memory pool's out-of-memory hook: releases the oldest archive.
bool EvictForPool(int16_t* counter);

// The game's groups: 300 unit-icon archives and, per zoom level 0..5, 700
// terrain archives.
constexpr int kIconHandles = 300;
constexpr int kTerrainHandles = 700;
constexpr int kZoomLevels = 6;
extern void* gIconShapes[kIconHandles];
extern void* gTerrainShapes[kZoomLevels][kTerrainHandles];
extern int32_t gIconGroup;
extern int32_t gZoomGroup[kZoomLevels];
void ReserveGraphicsGroups();
void GraphicsGroupPath(int32_t groupStart, int32_t index, char* buffer);
