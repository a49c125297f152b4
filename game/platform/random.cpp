#include "platform/random.h"

#include "platform/backend.h"

namespace {
uint64_t gRandomState = 1;
uint64_t gRandomDraws = 0;
RandomSource* gRandomSource = nullptr;
} // namespace

void SetRandomSeed(uint32_t seed) {
    gRandomState = seed;
}

void SeedRandom() {
    SetRandomSeed(zr::HasBackend() ? zr::Backend().ClockSeed() : 1u);
}

int32_t RandomDraw() {
    gRandomState = gRandomState * 22695477ull + 1ull;
    ++gRandomDraws;
    return static_cast<int32_t>((gRandomState >> 32) & 0x7FFFFFFFu);
}

uint64_t RandomDrawCount() {
    return gRandomDraws;
}
void ResetRandomDrawCount() {
    gRandomDraws = 0;
}

void SetRandomSource(RandomSource* source) {
    gRandomSource = source;
}

int32_t RandomBelow(int32_t n) {
    // An empty or inverted range (a band on a too small map) answers 0
    // without spending a draw.
    if (n <= 0) return 0;
    if (gRandomSource) {
        ++gRandomDraws;
        return gRandomSource->Below(n);
    }
    return RandomDraw() % n;
}

int32_t Random(int32_t n) {
    return RandomBelow(n);
}

int32_t RollDie(int32_t n) {
    return n == 0 ? 0 : Random(n) + 1;
}
