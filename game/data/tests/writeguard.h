// Memory kept read-only between two moments, so that a check can tell that
// nothing wrote to it without comparing its bytes: the first write to any
// guarded page makes all of them writable again and is recorded. Only whole
// pages inside a range are guarded; the bytes before the first and after the
// last whole page (GuardedPart) are for the caller to compare.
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

// Takes the ranges to guard (at most 128; the rest are not guarded) and
// installs the write handler once. False when the handler cannot be
// installed: nothing is guarded then.
bool SetGuardedRanges(std::span<const GuardedRange> ranges);

// Makes the guarded pages read-only and clears the record of a write; false
// when they could not be (they are left writable).
bool ArmWriteGuard();

// True when something wrote to a guarded page since ArmWriteGuard (the
// pages are writable again), or when the guard is not armed.
bool GuardedPagesWritten();

// Makes the guarded pages writable.
void DisarmWriteGuard();
