// Hedgerows that enclose fields and follow roads: the candidate grid of a
// hedgerow pass, its pruning, and the hedgerow hexes joined into lines.
#pragma once

#include <cstdint>

#include "data/maprecords.h"

// 1 where a hedgerow is to be laid; scratch of one hedgerow pass.
extern uint8_t gHedgeCandidate[kMapHexes];

// Hedgerows beside roads of the enabled kinds (each 0 or 1).
void AddHedgerowsAlongRoads(int pavedRoads, int secondaryRoads);
// Hedgerows around the field hexes.
void AddHedgerowsAroundFields();
void AddFieldHedgerows();
// Drops candidates next to buildings, pavement, water and city grids, and
// a few at random.
void PruneHedgerowCandidates();
// Turns a dry hex into a bare hedgerow hex.
void MakeHedgerowHex(int x, int y);
// Re-makes every hedgerow hex and joins its tile and its neighbours'.
void JoinAllHedgerows();
// Takes away every hedgerow hex that no hedgerow beside it joins: a hedge of
// one hex left where later passes (roads, houses, water) took the rest of
// its line, or one laid beside a hedge that runs past it, whose piece the
// joiner could only copy from a neighbour. Returns the hexes taken.
int TakeLoneHedgerows();
