/*
 * Keeps two persistent sets of chains, one per side, that sort a side's listed entries by map
 * block. CellsOfSide either files the whole list afresh or replays the noted place writes and
 * moves the entries they touch, then hands out pointers into the kept arrays. Entries are list
 * indexes, not unit slots, so the chains hold only for the making of the lists they were filed
 * from. A place written without a note leaves its entries in the old block.
 */
#include "ai/rules/enemycells.h"

#include "data/unitclass.h"
#include "data/unitplaces.h"
#include "data/unitrecord.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {

struct SideCells {
    bool filed = false;
    uint32_t listsMade = 0;  // the making of the lists filed
    uint32_t placesRead = 0; // gUnitPlaceWrites when last brought up to date
    // One head more than there are blocks, since kEnemyCellOutside is itself used as an index.
    int16_t head[kEnemyCellOutside + 1];
    int16_t next[kMaxUnits];
    int16_t cell[kMaxUnits];
    int16_t x[kMaxUnits], y[kMaxUnits];
    // The entries measured from each slot (the unit itself and its riders).
    int16_t fromHead[kMaxUnits];
    int16_t fromNext[kMaxUnits];
    int riderCount = 0, helicopterCount = 0;
    int16_t riders[kMaxUnits];
    int16_t helicopters[kMaxUnits];
};
SideCells gCells[2];

void Link(SideCells& c, int entry, int from) {
    const ObjectLocation& at = gLoc[from];
    c.x[entry] = at.x;
    c.y[entry] = at.y;
    const int cell = EnemyCellOf(at.x, at.y);
    c.cell[entry] = int16_t(cell);
    c.next[entry] = c.head[cell];
    c.head[cell] = int16_t(entry);
}

// The entry must be in the chain of its stored cell, or the walk runs past the end at -1.
// Following the link rather than the entry lets the head and later entries be removed alike.
void Unlink(SideCells& c, int entry) {
    int16_t* link = &c.head[c.cell[entry]];
    while (*link != entry)
        link = &c.next[*link];
    *link = c.next[entry];
}

void FileAll(SideCells& c, const SideSlots& listed) {
    c.filed = true;
    c.listsMade = listed.made;
    c.placesRead = gUnitPlaceWrites;
    std::fill(std::begin(c.head), std::end(c.head), int16_t(-1));
    std::fill(std::begin(c.fromHead), std::end(c.fromHead), int16_t(-1));
    c.riderCount = c.helicopterCount = 0;
    for (int i = 0; i < listed.count; ++i) {
        if (listed.from[i] != listed.slot[i]) c.riders[c.riderCount++] = int16_t(i);
        if (IsHelicopterClass(gUnit[listed.slot[i]].unitClass))
            c.helicopters[c.helicopterCount++] = int16_t(i);
    }
    // Linking puts entries at the front, so going backwards leaves the fresh chains in ascending
    // list order. Entries moved later go to the front of their new chain.
    for (int i = listed.count - 1; i >= 0; --i) {
        const int from = listed.from[i];
        c.fromNext[i] = c.fromHead[from];
        c.fromHead[from] = int16_t(i);
        Link(c, i, from);
    }
}

// Files again the entries measured from the slots noted since the last use.
void ReadNotes(SideCells& c) {
    for (; c.placesRead != gUnitPlaceWrites; ++c.placesRead) {
        const int slot = gPlacedSlot[c.placesRead % kPlaceNotesKept];
        // One written slot can move several entries: a carrier's note also refiles its listed
        // riders, which are measured from it.
        for (int i = c.fromHead[slot]; i >= 0; i = c.fromNext[i]) {
            const ObjectLocation& at = gLoc[slot];
            if (at.x == c.x[i] && at.y == c.y[i]) continue;
            Unlink(c, i);
            Link(c, i, slot);
        }
    }
}

// The check mode: every entry must be filed at the place it is measured
// from now.
void CheckCells(int side, const SideCells& c, const SideSlots& listed) {
    static const bool checking = std::getenv("ZR_CHECK_ENEMY_CELLS") != nullptr;
    if (!checking) return;
    for (int i = 0; i < listed.count; ++i) {
        const ObjectLocation& at = gLoc[listed.from[i]];
        if (at.x == c.x[i] && at.y == c.y[i] && c.cell[i] == EnemyCellOf(at.x, at.y)) continue;
        std::fprintf(stderr,
                     "the enemy cells of side %d are stale: unit %d's place was written "
                     "unnoted (filed at %d,%d, now at %d,%d)\n",
                     side, listed.from[i], c.x[i], c.y[i], at.x, at.y);
        std::abort();
    }
}

} // namespace

EnemyCells CellsOfSide(int side, const SideSlots& listed) {
    SideCells& c = gCells[side];
    // The notes are a ring, so once more than kPlaceNotesKept writes are outstanding the oldest
    // are overwritten and replay would miss moves.
    if (!c.filed || c.listsMade != listed.made ||
        gUnitPlaceWrites - c.placesRead > uint32_t(kPlaceNotesKept))
        FileAll(c, listed);
    else
        ReadNotes(c);
    CheckCells(side, c, listed);
    return {c.head, c.next, c.x, c.y, c.riders, c.riderCount, c.helicopters, c.helicopterCount};
}
