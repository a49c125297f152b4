// The memory pool: one block of memory taken at start, from which every
// loaded file, sprite archive, picture and work buffer is served.
//
// A best-fit allocator over one contiguous area. Every block starts with a
// 12-byte header (size, next, previous; the links are 32-bit offsets into the
// area) and ends with a guard byte, 'w' while in use and 'f' once released.
// Free and used blocks sit on two lists, newest first; a released block merges
// with its free neighbours. When a request does not fit, one hook (the
// resource cache) may free memory and the request tries again.
#pragma once

#include <cstddef>
#include <cstdint>

// Frees something for a request that does not fit: true when it freed a
// block; false, raising *retries, when nothing more can go.
using PoolOutOfMemoryHook = bool (*)(int16_t* retries);

constexpr int32_t kPoolBlockHeader = 12;
constexpr int32_t kPoolBlockOverhead = kPoolBlockHeader + 1; // header and guard byte

bool PoolCreate(int32_t size);
void PoolDestroy();
bool PoolExists();
// Changes whenever the pool is made or destroyed: blocks noted under another
// value are gone.
uint32_t PoolGeneration();
int32_t PoolSize();

void* PoolAlloc(uint32_t size);
void* PoolAllocZeroed(uint32_t count, uint32_t size);
// Releases a block; null, a pointer that is not a live block of the pool, a
// second release and a block with a damaged guard are all ignored.
void PoolFree(void* p);

int32_t PoolBlockSize(const void* p);
bool PoolBlockIntact(const void* p);
int32_t PoolFreeTotal();
int32_t PoolUsedTotal();
// Whether every block's guard is whole and the used and free blocks add up
// to the pool's size; it changes nothing.
bool PoolCheck();

void PoolSetOutOfMemoryHook(PoolOutOfMemoryHook hook);

// The size of a file of the installation in bytes, -1 when it cannot be opened.
int32_t FileSizeOfPath(const char* path);
// Reads a whole file into `buffer` (at most `capacity` bytes: a larger file is
// refused) or, with no buffer, into a new pool block of the file's size.
// Null when the file is missing, empty, too large, or yields fewer bytes than
// its size; a block taken for the read is released first.
void* ReadFileToPool(const char* path, void* buffer, std::size_t capacity);
