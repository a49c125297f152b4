// Memory kept read-only between two moments, so that a check can tell which
// ranges something wrote to without comparing their bytes: the first write to
// a range's guarded pages makes those pages writable again and is recorded
// for that range. Only whole pages inside a range are guarded; the bytes
// before the first and after the last whole page (GuardedPartOf) are for the
// caller to compare.
#pragma once

#include <cstddef>
#include <span>

struct GuardedRange {
    const void* at = nullptr;
    std::size_t size = 0;
};

// The offsets [first, last) of a range's bytes that lie on its whole pages
// (first == last: none).
struct GuardedPart {
    std::size_t first = 0;
    std::size_t last = 0;
};
GuardedPart GuardedPartOf(const GuardedRange& range);

// Takes the ranges to guard (at most 128; the rest are not guarded, and
// count as written) and installs the write handler once. False when the
// handler cannot be installed: nothing is guarded then.
bool SetGuardedRanges(std::span<const GuardedRange> ranges);

// Makes the guarded pages read-only (the first time all of them, then those
// written since) and clears the record of writes; false when they could not
// be (they are all left writable and every range counts as written).
bool ArmWriteGuard();

// True when something may have written to the whole pages of range `index`
// (in SetGuardedRanges' order) since ArmWriteGuard: it did, or the guard is
// not armed, or the range is not guarded. A range without whole pages has
// nothing guarded and is never written in this sense.
bool GuardedRangeWritten(std::size_t index);

// Makes the guarded pages writable.
void DisarmWriteGuard();
