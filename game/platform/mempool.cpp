/*
 * Hands out and takes back memory from one area, naming each block internally by its byte offset,
 * and reads whole files into it. PoolAlloc moves a block from the free list to the used list,
 * splitting off what it does not need; PoolFree moves it back and joins it to adjacent free
 * blocks. All state but the generation count sits in gPool. The sizes on the two lists must add up
 * to the area's size, which PoolAlloc and PoolCheck test.
 */
#include "platform/mempool.h"

#include "common/safefile.h"
#include "platform/gamefolder.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int32_t kNone = -1;
constexpr uint8_t kGuardUsed = 'w';
constexpr uint8_t kGuardFree = 'f';
constexpr int16_t kRetryLimit = 1;

struct PoolState {
    bool exists = false;
    uint8_t* area = nullptr;
    int32_t size = 0;
    int32_t freeHead = kNone;
    int32_t usedHead = kNone;
    int32_t freeTotal = 0;
    int32_t usedTotal = 0;
    PoolOutOfMemoryHook hook = nullptr;
};

PoolState gPool;
// Kept outside PoolState so that the resets in PoolCreate and PoolDestroy do not set it back.
uint32_t gPoolGeneration = 0;

// Header fields of the block at offset b, stored unaligned.
int32_t Field(int32_t b, int i) {
    // A block may start at any byte: after a 113-byte block at offset 0, the next header lies at
    // 113.
    int32_t v;
    std::memcpy(&v, gPool.area + b + 4 * i, 4);
    return v;
}
void SetField(int32_t b, int i, int32_t v) {
    std::memcpy(gPool.area + b + 4 * i, &v, 4);
}
int32_t SizeOf(int32_t b) {
    return Field(b, 0);
}
int32_t NextOf(int32_t b) {
    return Field(b, 1);
}
int32_t PrevOf(int32_t b) {
    return Field(b, 2);
}
void SetSize(int32_t b, int32_t v) {
    SetField(b, 0, v);
}
void SetNext(int32_t b, int32_t v) {
    SetField(b, 1, v);
}
void SetPrev(int32_t b, int32_t v) {
    SetField(b, 2, v);
}
// The guard is found through the size field, so the size must be final before the guard is written
// or tested.
uint8_t& GuardOf(int32_t b) {
    return gPool.area[b + SizeOf(b) - 1];
}

void Unlink(int32_t& head, int32_t b) {
    int32_t n = NextOf(b), p = PrevOf(b);
    if (p != kNone)
        SetNext(p, n);
    else
        head = n;
    if (n != kNone) SetPrev(n, p);
    SetNext(b, kNone);
    SetPrev(b, kNone);
}

void PushHead(int32_t& head, int32_t b) {
    SetPrev(b, kNone);
    SetNext(b, head);
    if (head != kNone) SetPrev(head, b);
    head = b;
}

void ComputeTotals() {
    int32_t freeSum = 0;
    for (int32_t b = gPool.freeHead; b != kNone; b = NextOf(b))
        freeSum += SizeOf(b);
    gPool.freeTotal = freeSum;
    gPool.usedTotal = PoolUsedTotal();
}

// The block offset of a data pointer, or kNone when the pointer is not the
// data of a block on the used list.
int32_t UsedBlockOf(const void* p) {
    if (!gPool.exists || !p) return kNone;
    auto addr = reinterpret_cast<uintptr_t>(p);
    auto base = reinterpret_cast<uintptr_t>(gPool.area);
    if (addr < base + kPoolBlockHeader || addr >= base + static_cast<uintptr_t>(gPool.size))
        return kNone;
    auto b = static_cast<int32_t>(addr - base - kPoolBlockHeader);
    // Searching the list first means that no header is read at an address that merely falls inside
    // the area.
    for (int32_t u = gPool.usedHead; u != kNone; u = NextOf(u))
        if (u == b) return b;
    return kNone;
}

// The need is 64-bit because a request near 4 GB plus its overhead exceeds int32_t. On a tie the
// block nearer the list's head wins.
int32_t BestFit(int64_t need) {
    int32_t best = kNone;
    for (int32_t b = gPool.freeHead; b != kNone; b = NextOf(b))
        if (SizeOf(b) >= need && (best == kNone || SizeOf(b) < SizeOf(best))) best = b;
    return best;
}

} // namespace

bool PoolCreate(int32_t size) {
    if (gPool.exists) return true;
    if (size < kPoolBlockOverhead) return false;
    auto* area = static_cast<uint8_t*>(std::calloc(static_cast<std::size_t>(size) + 4, 1));
    if (!area) return false;
    ++gPoolGeneration;
    // The hook outlives the pool, so it may be set before the pool exists.
    PoolOutOfMemoryHook hook = gPool.hook;
    gPool = PoolState{};
    gPool.hook = hook;
    gPool.exists = true;
    gPool.area = area;
    gPool.size = size;
    SetSize(0, size);
    SetNext(0, kNone);
    SetPrev(0, kNone);
    gPool.freeHead = 0;
    gPool.freeTotal = size;
    return true;
}

void PoolDestroy() {
    if (!gPool.exists) return;
    ++gPoolGeneration;
    std::free(gPool.area);
    PoolOutOfMemoryHook hook = gPool.hook;
    gPool = PoolState{};
    gPool.hook = hook;
}

bool PoolExists() {
    return gPool.exists;
}
uint32_t PoolGeneration() {
    return gPoolGeneration;
}
int32_t PoolSize() {
    return gPool.size;
}

void* PoolAlloc(uint32_t size) {
    if (!gPool.exists || size == 0 || gPool.freeHead == kNone) return nullptr;
    const int64_t need = static_cast<int64_t>(size) + kPoolBlockOverhead;
    int16_t retries = 0;
    int32_t b;
    for (;;) {
        b = BestFit(need);
        if (b != kNone) break;
        if (!gPool.hook || retries >= kRetryLimit) return nullptr;
        int16_t before = retries;
        // Each true answer leads to another search, so the hook may be asked repeatedly until a
        // block fits, it answers false or it raises the count.
        if (!gPool.hook(&retries)) {
            if (retries == before) ++retries;
            return nullptr;
        }
        if (gPool.freeHead == kNone) return nullptr;
    }
    Unlink(gPool.freeHead, b);
    const int32_t blockSize = SizeOf(b);
    // The tail is split off only when it can hold a header. A 100-byte request needs 113: a
    // 125-byte block leaves a free block of 12, while a 124-byte block is handed over whole and
    // its 11 spare bytes stay in its size.
    if (blockSize >= need + kPoolBlockHeader) {
        auto rest = static_cast<int32_t>(b + need);
        SetSize(rest, blockSize - static_cast<int32_t>(need));
        PushHead(gPool.freeHead, rest);
        SetSize(b, static_cast<int32_t>(need));
    }
    GuardOf(b) = kGuardUsed;
    PushHead(gPool.usedHead, b);
    ComputeTotals();
    // PoolUsedTotal answers -1 for a damaged guard, which also breaks this sum, so the request
    // then answers null.
    if (gPool.freeTotal + gPool.usedTotal != gPool.size) return nullptr;
    return gPool.area + b + kPoolBlockHeader;
}

void* PoolAllocZeroed(uint32_t count, uint32_t size) {
    // In 32 bits 65536 times 65536 would wrap to 0; the 64-bit product is refused instead.
    uint64_t total = static_cast<uint64_t>(count) * size;
    if (total > 0xFFFFFFFFull) return nullptr;
    void* p = PoolAlloc(static_cast<uint32_t>(total));
    if (p) std::memset(p, 0, total);
    return p;
}

void PoolFree(void* p) {
    int32_t rel = UsedBlockOf(p);
    if (rel == kNone || GuardOf(rel) != kGuardUsed) return;
    GuardOf(rel) = kGuardFree;
    Unlink(gPool.usedHead, rel);
    PushHead(gPool.freeHead, rel);
    // Merge with free neighbours until no pass finds one.
    bool merged = true;
    // Neighbours in the area can stand anywhere on the list, so each merge restarts the walk with
    // the enlarged block as rel. With bytes 0-49 and 80-99 free, releasing 50-79 takes two merges
    // and leaves one block of 100.
    while (merged) {
        merged = false;
        for (int32_t b = gPool.freeHead; b != kNone; b = NextOf(b)) {
            if (b == rel) continue;
            if (b + SizeOf(b) == rel) {
                Unlink(gPool.freeHead, rel);
                SetSize(b, SizeOf(b) + SizeOf(rel));
                rel = b;
                merged = true;
                break;
            }
            if (rel + SizeOf(rel) == b) {
                Unlink(gPool.freeHead, b);
                SetSize(rel, SizeOf(rel) + SizeOf(b));
                merged = true;
                break;
            }
        }
    }
    ComputeTotals();
}

// The pointer must be null or come from PoolAlloc. The answer counts header, guard and any unsplit
// tail, so it is at least 113 for a request of 100.
int32_t PoolBlockSize(const void* p) {
    if (!p || !gPool.exists) return 0;
    return SizeOf(static_cast<int32_t>(static_cast<const uint8_t*>(p) - gPool.area) -
                  kPoolBlockHeader);
}

bool PoolBlockIntact(const void* p) {
    int32_t b = UsedBlockOf(p);
    return b != kNone && GuardOf(b) == kGuardUsed;
}

int32_t PoolFreeTotal() {
    return gPool.freeTotal;
}

int32_t PoolUsedTotal() {
    int32_t sum = 0;
    for (int32_t b = gPool.usedHead; b != kNone; b = NextOf(b)) {
        if (GuardOf(b) != kGuardUsed) return -1;
        sum += SizeOf(b);
    }
    return sum;
}

bool PoolCheck() {
    if (!gPool.exists) return true;
    // Both lists are summed afresh, as the stored totals date from the last allocation or release.
    int32_t used = PoolUsedTotal();
    if (used < 0) return false;
    int32_t freeSum = 0;
    for (int32_t b = gPool.freeHead; b != kNone; b = NextOf(b))
        freeSum += SizeOf(b);
    return freeSum + used == gPool.size;
}

void PoolSetOutOfMemoryHook(PoolOutOfMemoryHook hook) {
    gPool.hook = hook;
}

int32_t FileSizeOfPath(const char* path) {
    std::FILE* f = zr::OpenRegularFile(GamePath(path).c_str());
    if (!f) return -1;
    std::fseek(f, 0, SEEK_END);
    long n = std::ftell(f);
    std::fclose(f);
    return n < 0 || n > 0x7FFFFFFF ? -1 : static_cast<int32_t>(n);
}

void* ReadFileToPool(const char* path, void* buffer, std::size_t capacity) {
    int32_t size = FileSizeOfPath(path);
    if (size <= 0) return nullptr;
    if (buffer && static_cast<std::size_t>(size) > capacity) return nullptr;
    void* target = buffer ? buffer : PoolAlloc(static_cast<uint32_t>(size));
    if (!target) return nullptr;
    std::FILE* f = zr::OpenRegularFile(GamePath(path).c_str());
    std::size_t got = f ? std::fread(target, 1, static_cast<std::size_t>(size), f) : 0;
    if (f) std::fclose(f);
    if (got != static_cast<std::size_t>(size)) {
        // Only a block taken here is released; the caller's buffer stays with the caller.
        if (!buffer) PoolFree(target);
        return nullptr;
    }
    return target;
}
