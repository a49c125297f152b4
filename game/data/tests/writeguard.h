// Write guards over tables, for a fuzz target that puts the tables back after
// every input: the whole pages inside each guarded table are kept read-only,
// and the first write to one of them makes that table's pages writable again
// and marks the table written. The caller then learns which tables were
// written since it guarded them without comparing a byte of the others. A
// write by the kernel (a read() into a guarded page) fails instead of
// faulting: only tables that the program fills by its own stores may be
// guarded.
#pragma once

#include <cstddef>
#include <span>

struct GuardedTable {
    void* at = nullptr;
    std::size_t size = 0;
};

// The stretch [first, last) of a table that its whole pages cover (empty when
// it covers none); the bytes outside it are not guarded.
struct GuardedPart {
    std::size_t first = 0;
    std::size_t last = 0;
};
GuardedPart GuardedPartOf(const GuardedTable& table);

// Installs the fault handler and guards the tables, in this order (at most
// 128). False when the handler could not be installed or a table could not
// be made read-only: nothing is guarded then.
bool StartWriteGuard(std::span<const GuardedTable> tables);
// Whether table i (in StartWriteGuard's order) was written since it was last
// guarded.
bool GuardedTableWritten(std::size_t i);
// Makes a written table's pages read-only again; false when they could not
// be (the table then stays written).
bool GuardTableAgain(std::size_t i);
