// A unit's row of the visibility matrix: stale entries pruned, and the
// enemies it sees ordered nearest first.
#pragma once

#include <cstdint>

// The target list of the last BuildTargetList, -1 after the last entry.
extern int16_t gTargetList[1000];

void PruneVisibilityRow(int unit);
void BuildTargetList(int unit);
