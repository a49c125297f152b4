#include "platform/mapmodel/lineofsightkept.h"

#include "common/checkswitch.h"
#include "data/groundwrites.h"
#include "data/maprecords.h"
#include "platform/mapmodel/lineofsight.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// What a trace reads of a hex.
struct SightInputs {
    int16_t height, obstacleHeight, density;
    uint8_t smoke;
    bool operator==(const SightInputs&) const = default;
};

struct ChangedHex {
    uint8_t x, y;
};

// The copy of what the traces read of every hex, and a list of the hexes
// found changed at each look at the ground: a generation moves on at each
// look that finds one. The list holds the changes since generation
// `listedFrom`; it starts afresh when it grows long.
struct KeptGround {
    uint32_t lookedAt = 0; // the ground clock at the last look
    int32_t maxX = -1, maxY = -1;
    uint32_t generation = 1;
    uint32_t listedFrom = 1;
    std::vector<ChangedHex> changed;
    std::vector<uint32_t> listStart; // per generation since listedFrom: where its hexes begin
    SightInputs inputs[kMapHexes] = {};
};
KeptGround gKept;
constexpr std::size_t kMostListed = 1 << 16;
constexpr std::size_t kMostWalked = 32;

// A line's answer, either way along it: the least budget that sees, exact
// or (without kExactNeed in the key) only known to be at least `need`, as it
// held at generation `heldAt` (0: no answer).
struct KeptAnswer {
    uint64_t key = 0;
    int32_t need = 0;
    uint32_t heldAt = 0;
};
constexpr int kAnswerBits = 18;
KeptAnswer gAnswers[1 << kAnswerBits];

constexpr uint64_t kExactNeed = uint64_t(1) << 63;
constexpr int kNever = INT_MAX; // no budget sees: the ground blocks the line
// Heights are kept in 15 bits each, hexes in 8 bits a coordinate.
constexpr int kHeightBias = 1 << 14;

CheckSwitch gChecked("ZR_CHECK_SIGHT_LINES");

// Copies a column's inputs; lists the hexes that differed from the copy.
void TakeColumn(int column) {
    const int first = column * kMapMaxY;
    for (int i = first; i < first + kMapMaxY; ++i) {
        const HexRecord& h = gBlock[i];
        const SightInputs now{h.height, h.obstacleHeight, h.density, h.smoke};
        if (now == gKept.inputs[i]) continue;
        gKept.inputs[i] = now;
        gKept.changed.push_back({uint8_t(column), uint8_t(i - first)});
    }
}

// Compares the columns marked since the last look with the copy. A change of
// the map's size forgets every answer.
void LookAtGround() {
    KeptGround& k = gKept;
    const bool resized = k.maxX != gMaxX || k.maxY != gMaxY;
    if (!resized && k.lookedAt == GroundClockNow()) return;
    const std::size_t before = k.changed.size();
    for (int column = 0; column < kMapMaxX; ++column)
        if (resized || GroundMarkedAt(column) > k.lookedAt) TakeColumn(column);
    if (resized || k.changed.size() > kMostListed) {
        ++k.generation;
        k.listedFrom = k.generation;
        k.changed.clear();
        k.listStart.clear();
    } else if (k.changed.size() != before) {
        k.listStart.push_back(uint32_t(before));
        ++k.generation;
    }
    k.lookedAt = GroundClockNow();
    k.maxX = gMaxX;
    k.maxY = gMaxY;
}

// True when the hex at a table index lies near enough the line between two
// hexes to be crossed by its trace. The trace steps through doubled
// coordinates (twice the column plus the row's half-column shift, twice the
// row), each point less than one from the straight line between its ends,
// which lie within one of the hexes' own: a hex whose cell (two by two
// doubled units) it enters has its centre nearer than 2.5 along either axis,
// so less than sqrt(12.5) from the line between the hexes. Scaled by two to
// keep to whole numbers, that is a squared distance under 50.
bool NearTheLine(int x, int y, int ax, int ay, int dx, int dy, int64_t length2) {
    const int vx = 4 * x + 2 * (y & 1) + 1 - ax, vy = 4 * y + 1 - ay;
    constexpr int64_t kNear2 = 50;
    const int64_t along = int64_t(vx) * dx + int64_t(vy) * dy;
    if (along <= 0 || length2 == 0) return int64_t(vx) * vx + int64_t(vy) * vy < kNear2;
    if (along >= length2) {
        const int64_t bx = vx - dx, by = vy - dy;
        return bx * bx + by * by < kNear2;
    }
    const int64_t cross = int64_t(vx) * dy - int64_t(vy) * dx;
    return cross * cross < kNear2 * length2;
}

// True when no hex the line may cross changed since the answer was worked
// out; the answer then holds now.
bool StillHolds(KeptAnswer& a, int x0, int y0, int x1, int y1) {
    const KeptGround& k = gKept;
    if (a.heldAt == k.generation) return true;
    if (a.heldAt < k.listedFrom) return false;
    const std::size_t from = k.listStart[a.heldAt - k.listedFrom];
    if (k.changed.size() - from > kMostWalked) return false;
    const int ax = 4 * x0 + 2 * (y0 & 1), ay = 4 * y0;
    const int dx = 4 * x1 + 2 * (y1 & 1) - ax, dy = 4 * y1 - ay;
    const int64_t length2 = int64_t(dx) * dx + int64_t(dy) * dy;
    // The line keeps to the rows between its ends and at most a column
    // beyond either, and never reads its end hexes.
    const int firstX = std::min(x0, x1) - 1, lastX = std::max(x0, x1) + 1;
    const int firstY = std::min(y0, y1), lastY = std::max(y0, y1);
    for (std::size_t i = from; i < k.changed.size(); ++i) {
        const int x = k.changed[i].x, y = k.changed[i].y;
        if (x < firstX || x > lastX || y < firstY || y > lastY) continue;
        if ((x == x0 && y == y0) || (x == x1 && y == y1)) continue;
        if (NearTheLine(x, y, ax, ay, dx, dy, length2)) return false;
    }
    a.heldAt = k.generation;
    return true;
}

struct Need {
    int need;
    bool exact;
};

// The least budget one direction of the line needs, from its trace up to
// `limit`.
Need OneWay(const SightSpend& spent, int limit) {
    if (spent.blocked) return {kNever, true};
    if (spent.cost > limit) return {spent.cost, false};
    return {spent.most == kNoHexCharged ? 0 : spent.most, true};
}

// Both directions must see: the line needs the larger of their needs.
Need NeedOf(int x0, int y0, int x1, int y1, int h0, int h1, int limit, bool thermal) {
    const Need there = OneWay(SpendSightLine(x0, y0, h0, x1, y1, h1, limit, thermal), limit);
    if (there.need > limit) return there;
    const Need back = OneWay(SpendSightLine(x1, y1, h1, x0, y0, h0, limit, thermal), limit);
    return {std::max(there.need, back.need), there.exact && back.exact};
}

bool Keepable(int x0, int y0, int x1, int y1, int h0, int h1) {
    const auto inByte = [](int v) { return v >= 0 && v < 256; };
    const auto inHeight = [](int h) { return h >= -kHeightBias && h < kHeightBias; };
    return inByte(x0) && inByte(y0) && inByte(x1) && inByte(y1) && inHeight(h0) && inHeight(h1);
}

// Both directions of a line need the same budget, as both must see: the key
// names its ends in one order whichever end asks.
uint64_t KeyOf(int x0, int y0, int x1, int y1, int h0, int h1, bool thermal) {
    if (x1 < x0 || (x1 == x0 && (y1 < y0 || (y1 == y0 && h1 < h0)))) {
        std::swap(x0, x1);
        std::swap(y0, y1);
        std::swap(h0, h1);
    }
    return uint64_t(x0) | uint64_t(y0) << 8 | uint64_t(x1) << 16 | uint64_t(y1) << 24 |
           uint64_t(h0 + kHeightBias) << 32 | uint64_t(h1 + kHeightBias) << 47 |
           uint64_t(thermal) << 62;
}

// With checking on, a kept answer is traced again; a difference stops the
// program.
bool Traced(bool open, int x0, int y0, int x1, int y1, int h0, int h1, int budget, bool thermal) {
    const bool traced = HasLineOfSight(x0, y0, x1, y1, h0, h1, budget, thermal) >= 0;
    if (traced == open) return open;
    std::fprintf(stderr,
                 "a kept sight line differs from its trace: (%d, %d) at height %d to (%d, %d) "
                 "at height %d, budget %d%s: kept %s, traced %s (a hex written unmarked?)\n",
                 x0, y0, h0, x1, y1, h1, budget, thermal ? ", thermal" : "",
                 open ? "open" : "closed", traced ? "open" : "closed");
    std::abort();
}

inline bool Checked(bool open, int x0, int y0, int x1, int y1, int h0, int h1, int budget,
                    bool thermal) {
    return !gChecked.WasOn() ? open : Traced(open, x0, y0, x1, y1, h0, h1, budget, thermal);
}

} // namespace

bool SightLineOpen(int x0, int y0, int x1, int y1, int h0, int h1, int budget, bool thermal) {
    if (!Keepable(x0, y0, x1, y1, h0, h1))
        return HasLineOfSight(x0, y0, x1, y1, h0, h1, budget, thermal) >= 0;
    SightLinesChecked(); // reads the switch once
    LookAtGround();
    const uint64_t key = KeyOf(x0, y0, x1, y1, h0, h1, thermal);
    KeptAnswer& a = gAnswers[(key * 0x9E3779B97F4A7C15u) >> (64 - kAnswerBits)];
    if (a.heldAt != 0 && (a.key & ~kExactNeed) == key && StillHolds(a, x0, y0, x1, y1)) {
        if (budget < a.need) return Checked(false, x0, y0, x1, y1, h0, h1, budget, thermal);
        if (a.key & kExactNeed) return Checked(true, x0, y0, x1, y1, h0, h1, budget, thermal);
    }
    const Need n = NeedOf(x0, y0, x1, y1, h0, h1, budget, thermal);
    a.key = key | (n.exact ? kExactNeed : 0);
    a.need = n.need;
    a.heldAt = gKept.generation;
    return budget >= n.need;
}

bool SightLinesChecked() {
    return gChecked.On();
}

void SetSightLinesChecked(bool on) {
    gChecked.Set(on);
}
