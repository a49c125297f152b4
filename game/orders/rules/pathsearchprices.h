// The prices the path search pays: hex by hex for the mover of one search,
// taken from the prices of the ground kept across searches for the kinds of
// mover searched for lately.
#pragma once

#include <cstdint>

#include "data/maprecords.h"
#include "orders/rules/movecost.h"

struct PathRule;
struct KeptGroundPrices;

// The price of each hex for the unit being searched for: while one search
// runs it depends on the hex alone. Hexes are priced eight rows of a column
// at a time, when the search first looks at one of them, so that the search
// itself only reads prices. A block and a kind of ground belong to the search
// whose 16-bit stamp they carry; when the stamps wrap both tables are
// cleared. Hexes alike in every respect the price reads (one GroundKind)
// share one price: a small table by kind prices each kind of ground once.
//
// A block's prices come from the ground prices kept for the mover's kind
// (KeptGroundPrices): what the hexes cost with no unit standing in them,
// kept while what the prices read of the block is unchanged (a column a
// rule marked as written, data/groundwrites.h, is compared with the copy
// last seen), with the units standing there now and the rise of a slope
// above the mover added. A search whose prices read where the charges
// lie or where the movement radius spreads from prices every block afresh.
// With ZR_CHECK_PATH_PRICES=1 (or ZR_GROUND_CHECK=1) in the environment each
// block taken from the kept prices is priced afresh too, and the first price
// that differs stops the program with its hex.
struct SearchPrices {
    struct KindEntry {
        uint64_t key;
        uint16_t search;
        uint16_t price; // the price, or the ground price of kept ground
        uint8_t extra;  // kept ground: see KeptGroundPrices
    };
    static constexpr int kKindBits = 12;
    static constexpr int kKinds = 1 << kKindBits;
    static constexpr int kKindProbes = 8;
    static constexpr int kBlockShift = 3;
    static constexpr int kBlockHexes = 1 << kBlockShift;
    static constexpr int kBlocks = kMapHexes / kBlockHexes;
    static_assert(kMapMaxY % kBlockHexes == 0, "a block never leaves its column");

    uint16_t price[kMapHexes];
    uint16_t blockSearch[kBlocks];
    KindEntry kind[kKinds];
    uint16_t search = 0;
    int roadSurcharge = 0;
    bool byKind = true;               // false while the price also reads the hex's position
    KeptGroundPrices* kept = nullptr; // the mover's kind's, or null
    bool checked = false;             // each block taken from `kept` is priced afresh too

    // Starts the prices of a search for the mover under the rule.
    void Start(const PathRule& rule, const MoverFacts& mover);
    [[gnu::always_inline]] int Price(int at, const MoverFacts& mover) {
        if (blockSearch[at >> kBlockShift] != search) PriceBlock(at >> kBlockShift, mover);
        return price[at];
    }
    // The hexes of a block outside the inner map are never entered; they
    // keep any price.
    [[gnu::noinline]] void PriceBlock(int block, const MoverFacts& mover);

  private:
    // The entry of a kind in this search's table: its own, or a free one to
    // fill; null when the neighbourhood of its slot is crowded.
    KindEntry* KindOf(uint64_t key);
    // Prices the kept ground of the inner hexes from..to-1 of a block.
    void KeepBlock(int block, int from, int to, const MoverFacts& mover);
    // The prices of the hexes from..to-1 from the kept ground.
    void TakeKept(int from, int to, const MoverFacts& mover);
};

extern SearchPrices gSearchPrices;

// Whether each block taken from the kept prices is priced afresh too
// (ZR_CHECK_PATH_PRICES=1, or the ground check), and setting it for tests.
bool PathPricesChecked();
void SetPathPricesChecked(bool on);
