// A unit's row of the visibility matrix: stale entries pruned, and the
// enemies it sees ordered nearest first.
#pragma once

#include <cstdint>

// The target list of the last BuildTargetList, -1 after the last entry.
extern int16_t gTargetList[1000];

void PruneVisibilityRow(int unit);
// A target the unit can no longer fire at (gone, out of sight or hidden) is
// dropped with the shots at it; then the unit's row is pruned.
void DropStaleTarget(int unit);
void BuildTargetList(int unit);
