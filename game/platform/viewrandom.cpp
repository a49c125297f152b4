#include "platform/viewrandom.h"

#include "platform/backend.h"

namespace {

uint64_t gViewRandomState = 0;
// The fire sounds' own stream: a shot's sound goes into the turn's
// recording, so it may not depend on how many scatter draws the animations
// shown before it took.
uint64_t gSoundRandomState = 0;
constexpr uint64_t kSoundStreamSalt = 0x5DEECE66Dull;

// A step of splitmix64: a different recurrence from the game's generator,
// so the two sequences do not run in step even from one seed.
uint64_t NextState(uint64_t& state) {
    state += 0x9E3779B97F4A7C15ull;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

void SetViewRandomSeed(uint32_t seed) {
    gViewRandomState = seed;
    gSoundRandomState = seed ^ kSoundStreamSalt;
}

void SeedViewRandom() {
    SetViewRandomSeed(zr::HasBackend() ? zr::Backend().ClockSeed() : 1u);
}

int32_t ViewRandom(int32_t n) {
    if (n <= 0) return 0;
    return static_cast<int32_t>(NextState(gViewRandomState) % static_cast<uint64_t>(n));
}

int32_t SoundRandom(int32_t n) {
    if (n <= 0) return 0;
    return static_cast<int32_t>(NextState(gSoundRandomState) % static_cast<uint64_t>(n));
}
