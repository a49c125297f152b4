#include "platform/random.h"

#include "platform/backend.h"

#include <cstring>
#include <iterator>

namespace {
uint64_t gRandomState = 1;
uint64_t gRandomDraws = 0;
RandomSource* gRandomSource = nullptr;

// Runs of RandomFill kept with the state they started from: the same run
// from the same state draws the same values. A whole store of records
// refilled from one clock seed repeats a few runs hundreds of times.
struct KeptRun {
    bool kept = false;
    uint64_t from = 0, to = 0;
    int32_t n = 0;
    int count = 0;
    uint32_t values[256];
};
KeptRun gKeptRuns[8];
} // namespace

void SetRandomSeed(uint32_t seed) {
    gRandomState = seed;
}

uint64_t RandomState() {
    return gRandomState;
}

void SetRandomState(uint64_t state) {
    gRandomState = state;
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
    // without spending a draw: a remainder by a negative n would fall outside
    // the range the caller asked for.
    if (n <= 0) return 0;
    if (gRandomSource) {
        ++gRandomDraws;
        return gRandomSource->Below(n);
    }
    return RandomDraw() % n;
}

void RandomFill(uint32_t* out, int count, int32_t n) {
    if (count <= 0) return;
    if (gRandomSource || n <= 0 || count > int(std::size(gKeptRuns[0].values))) {
        for (int i = 0; i < count; ++i)
            out[i] = static_cast<uint32_t>(RandomBelow(n));
        return;
    }
    KeptRun& run = gKeptRuns[(static_cast<uint32_t>(n) * 31u + static_cast<uint32_t>(count)) %
                             std::size(gKeptRuns)];
    if (!run.kept || run.from != gRandomState || run.n != n || run.count != count) {
        run.kept = true;
        run.from = gRandomState;
        run.n = n;
        run.count = count;
        for (int i = 0; i < count; ++i)
            run.values[i] = static_cast<uint32_t>(RandomDraw() % n);
        run.to = gRandomState;
        gRandomDraws -= static_cast<uint64_t>(count);
    }
    std::memcpy(out, run.values, static_cast<std::size_t>(count) * sizeof *out);
    gRandomState = run.to;
    gRandomDraws += static_cast<uint64_t>(count);
}

int32_t Random(int32_t n) {
    return RandomBelow(n);
}

int32_t RollDie(int32_t n) {
    return n == 0 ? 0 : Random(n) + 1;
}
