// The PLAYER NATIONALITY screen: the flags of the nations that exist at the
// battle date; the chosen one becomes a side's nation.
#pragma once

#include <cstdint>

// Side 0 or 1. A flag writes its nation into the side's nation byte of the
// scenario header; CONTINUE keeps it, EXIT restores the code found on entry.
// Returns the side's nation byte.
uint16_t PickSideNation(int side);
