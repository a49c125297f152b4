#include "orders/rules/pathsearchprices.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "common/checkswitch.h"
#include "data/groundwrites.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "orders/rules/moveprice.h"
#include "orders/rules/pathlandmarks.h"
#include "orders/rules/pathsearch.h"

SearchPrices gSearchPrices;

// What the ground prices of a kind of mover read besides the hexes: the
// mover's facts but its height, the unit's weight and class (which the
// wire's surcharge reads), the road surcharge, the map's size and the month.
struct KindOfMover {
    MoverFacts facts;
    int loadCost, unitClass, roadSurcharge, maxX, maxY, season, climate, month;
    bool operator==(const KindOfMover&) const = default;
};

// The prices of the ground for one kind of mover, for each hex: what it
// costs with no unit standing in it, the mover standing as high as the hex;
// and in `extra`, bit 0 whether the price charges the units standing there
// (UnitsSurcharge), the bits above what a slope adds for a mover standing
// lower than the hex. Each block carries the ground clock it was priced at,
// and stands while its ground has not changed since (GroundSeen).
struct KeptGroundPrices {
    // A hex whose price these parts do not tell, priced afresh by each search.
    static constexpr uint8_t kAfresh = 0xFF;
    KindOfMover kind{};
    uint64_t used = 0;                      // when a search last took it; 0 empty
    uint32_t priced[SearchPrices::kBlocks]; // the ground clock when priced; 0 never
    uint16_t ground[kMapHexes];
    uint8_t extra[kMapHexes];
};

namespace {

// What the prices read of each hex's ground as the kept prices last saw it,
// and the ground clock when each block was last seen changed: a column
// marked as written since its last look is compared with the copy, so that
// the writes that leave what the prices read (smoke, marks) keep the prices
// of every kind.
struct GroundSeen {
    HexRecord block[kMapHexes];
    int16_t terId[kMapHexes];
    int16_t terrain[kMapHexes];
    uint8_t wire[kMapHexes];
    uint8_t dragon[kMapHexes];
    uint8_t mineDetect[kMapHexes];
    uint8_t mine[kMapHexes];
    uint32_t looked[kMapMaxX] = {};
    uint32_t changed[SearchPrices::kBlocks] = {};

    uint32_t ChangedAt(int block, int x) {
        if (GroundMarkedAt(x) > looked[x]) LookAt(x);
        return changed[block];
    }
    void LookAt(int x) {
        looked[x] = GroundClockNow();
        constexpr int n = SearchPrices::kBlockHexes;
        for (int from = x * kMapMaxY; from < (x + 1) * kMapMaxY; from += n) {
            if (Same(terId, gTerId, from) && Same(terrain, gTerrain, from) &&
                Same(wire, gWire, from) && Same(dragon, gDragon, from) &&
                Same(mineDetect, gMineDetect, from) && Same(mine, gMine, from) &&
                SamePricedGround(block, from, n))
                continue;
            changed[from >> SearchPrices::kBlockShift] = looked[x];
            Copy(terId, gTerId, from);
            Copy(terrain, gTerrain, from);
            Copy(wire, gWire, from);
            Copy(dragon, gDragon, from);
            Copy(mineDetect, gMineDetect, from);
            Copy(mine, gMine, from);
            std::memcpy(block + from, gBlock + from, sizeof(HexRecord) * n);
        }
    }
    template <typename T> static bool Same(const T* kept, const T* live, int from) {
        return std::memcmp(kept + from, live + from, sizeof(T) * SearchPrices::kBlockHexes) == 0;
    }
    template <typename T> static void Copy(T* kept, const T* live, int from) {
        std::memcpy(kept + from, live + from, sizeof(T) * SearchPrices::kBlockHexes);
    }
};

GroundSeen gSeen;

// The kinds of mover searched for lately, the one taken longest ago given
// to a new kind.
constexpr int kKeptKinds = 16;
KeptGroundPrices gKept[kKeptKinds];
uint64_t gKeptTaken = 0;

CheckSwitch gChecked("ZR_CHECK_PATH_PRICES");

KeptGroundPrices* KeptFor(const MoverFacts& mover, int roadSurcharge) {
    KindOfMover kind{mover, mover.u->loadCost, mover.u->unitClass, roadSurcharge,  gMaxX,
                     gMaxY, gScenario.season,  gScenario.climate,  gScenario.month};
    kind.facts.u = nullptr;
    kind.facts.ownHeight = 0;
    KeptGroundPrices* slot = nullptr;
    for (KeptGroundPrices& k : gKept)
        if (k.used != 0 && k.kind == kind) slot = &k;
    if (!slot) {
        slot = std::min_element(
            std::begin(gKept), std::end(gKept),
            [](const KeptGroundPrices& a, const KeptGroundPrices& b) { return a.used < b.used; });
        slot->kind = kind;
        std::fill(std::begin(slot->priced), std::end(slot->priced), 0u);
    }
    slot->used = ++gKeptTaken;
    return slot;
}

// The hex's price for the mover, with the whole price inlined: out of line,
// so that its callers stay small.
[[gnu::noinline, gnu::flatten]] uint16_t FreshPrice(int at, const MoverFacts& mover,
                                                    int roadSurcharge) {
    return uint16_t(SearchPrice(at, mover, roadSurcharge));
}

struct GroundPrice {
    uint16_t ground;
    uint8_t extra;
};

// The kept parts of an inner hex's price for the mover.
[[gnu::noinline, gnu::flatten]] GroundPrice PriceGround(int at, const MoverFacts& mover,
                                                        int roadSurcharge) {
    MoverFacts level = mover;
    level.ownHeight = gBlock[at].height;
    const int bare = SearchPriceWithUnits(at, level, roadSurcharge, 0);
    const int charged = SearchPriceWithUnits(at, level, roadSurcharge, 1) - bare;
    int rise = 0;
    if (gBlock[at].flags & kHexSlope) {
        level.ownHeight -= 1;
        rise = SearchPriceWithUnits(at, level, roadSurcharge, 0) - bare;
    }
    if ((charged != 0 && charged != 1) || rise < 0 || rise > 126 || bare > UINT16_MAX)
        return {0, KeptGroundPrices::kAfresh};
    return {uint16_t(bare), uint8_t(charged | rise << 1)};
}

[[noreturn]] void StalePrice(int at, int kept, int fresh) {
    std::fprintf(stderr,
                 "a kept path price differs from the price: hex (%d, %d) kept %d, costs %d\n",
                 at / kMapMaxY, at % kMapMaxY, kept, fresh);
    std::abort();
}

} // namespace

bool PathPricesChecked() {
    return gChecked.On() || GroundWritesChecked();
}

void SetPathPricesChecked(bool on) {
    gChecked.Set(on);
}

void SearchPrices::Start(const PathRule& rule, const MoverFacts& mover) {
    roadSurcharge = rule.roadSurcharge;
    byKind = !mover.demolitionWatch;
    if (++search == 0) {
        std::fill(std::begin(kind), std::end(kind), KindEntry{0, 0, 0, 0});
        std::fill(std::begin(blockSearch), std::end(blockSearch), uint16_t(0));
        search = 1;
    }
    // Slopes priced from where the movement radius spreads read more than
    // the hex and the mover's height.
    kept = byKind && gRadiusOrigin.active != 1 ? KeptFor(mover, roadSurcharge) : nullptr;
    checked = kept && PathPricesChecked();
}

SearchPrices::KindEntry* SearchPrices::KindOf(uint64_t key) {
    uint32_t slot = uint32_t((key * 0x9E3779B97F4A7C15ull) >> (64 - kKindBits));
    for (int probe = 0; probe < kKindProbes; ++probe, slot = (slot + 1) & (kKinds - 1)) {
        KindEntry& k = kind[slot];
        if (k.search != search || k.key == key) return &k;
    }
    return nullptr;
}

void SearchPrices::PriceBlock(int block, const MoverFacts& mover) {
    blockSearch[block] = search;
    const int first = block << kBlockShift;
    const int x = first / kMapMaxY, y0 = first % kMapMaxY;
    if (x < 1 || x > gMaxX - 2) return;
    const int from = first + std::max(0, 1 - y0);
    const int to = first + std::min(kBlockHexes, gMaxY - 1 - y0);
    if (kept) {
        // The column is looked at before a kind prices it for the first
        // time too: its prices then stand on what the copy holds, so a
        // write undone later is seen as a change.
        const uint32_t changed = gSeen.ChangedAt(block, x);
        const uint32_t priced = kept->priced[block];
        if (priced == 0 || priced < changed) KeepBlock(block, from, to, mover);
        TakeKept(from, to, mover);
        return;
    }
    // Neighbours down a column are often of one kind: the last kind's
    // price is taken again without looking it up.
    uint64_t lastKey = 0;
    uint16_t lastPrice = 0;
    for (int at = from; at < to; ++at) {
        const uint64_t key = byKind ? GroundKind(at) : 0;
        if (key == 0) {
            price[at] = FreshPrice(at, mover, roadSurcharge);
        } else {
            if (key != lastKey) {
                lastKey = key;
                KindEntry* k = KindOf(key);
                if (!k) {
                    lastPrice = FreshPrice(at, mover, roadSurcharge); // a crowded neighbourhood
                } else {
                    if (k->search != search)
                        *k = {key, search, FreshPrice(at, mover, roadSurcharge), 0};
                    lastPrice = k->price;
                }
            }
            price[at] = lastPrice;
        }
    }
}

void SearchPrices::KeepBlock(int block, int from, int to, const MoverFacts& mover) {
    KeptGroundPrices& k = *kept;
    k.priced[block] = GroundClockNow();
    uint64_t lastKey = 0;
    GroundPrice last{};
    for (int at = from; at < to; ++at) {
        const uint64_t key = GroundKindWithoutUnits(at);
        GroundPrice p = last;
        if (key == 0) {
            p = PriceGround(at, mover, roadSurcharge);
        } else if (key != lastKey) {
            KindEntry* e = KindOf(key);
            if (!e) {
                p = PriceGround(at, mover, roadSurcharge); // a crowded neighbourhood
            } else {
                if (e->search != search) {
                    const GroundPrice g = PriceGround(at, mover, roadSurcharge);
                    *e = {key, search, g.ground, g.extra};
                }
                p = {e->price, e->extra};
            }
            lastKey = key;
            last = p;
        }
        k.ground[at] = p.ground;
        k.extra[at] = p.extra;
    }
}

void SearchPrices::TakeKept(int from, int to, const MoverFacts& mover) {
    const KeptGroundPrices& k = *kept;
    bool rises = false;
#ifdef __SSE2__
    if (to - from == kBlockHexes) {
        // The eight hexes of a whole block at once, as UnitsSurcharge adds.
        static_assert(kBlockHexes == 8);
        const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
        const __m128i extra = _mm_unpacklo_epi8(
            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(k.extra + from)), zero);
        const __m128i units = _mm_unpacklo_epi8(
            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(gOccupancy + from)), zero);
        const __m128i stack = _mm_and_si128(_mm_cmpgt_epi16(units, _mm_set1_epi16(kStackUnits)),
                                            _mm_set1_epi16(mover.computer ? kStackSurcharge : 0));
        const __m128i charges = _mm_cmpeq_epi16(_mm_and_si128(extra, one), one);
        const __m128i ground = _mm_loadu_si128(reinterpret_cast<const __m128i*>(k.ground + from));
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(price + from),
            _mm_add_epi16(ground, _mm_and_si128(charges, _mm_add_epi16(units, stack))));
        rises = _mm_movemask_epi8(_mm_cmpgt_epi16(extra, one)) != 0;
    } else
#endif
        for (int at = from; at < to; ++at) {
            const int extra = k.extra[at];
            price[at] =
                uint16_t(k.ground[at] + (extra & 1 ? UnitsSurcharge(mover, gOccupancy[at]) : 0));
            rises |= extra > 1;
        }
    // Slopes, and the hexes priced afresh, are rare: a second walk.
    if (rises)
        for (int at = from; at < to; ++at) {
            const int rise = k.extra[at] >> 1;
            if (k.extra[at] == KeptGroundPrices::kAfresh)
                price[at] = FreshPrice(at, mover, roadSurcharge);
            else if (rise != 0 && mover.ownHeight < gBlock[at].height)
                price[at] = uint16_t(price[at] + rise);
        }
    if (!checked) return;
    for (int at = from; at < to; ++at)
        if (const int fresh = FreshPrice(at, mover, roadSurcharge); price[at] != fresh)
            StalePrice(at, price[at], fresh);
}
