// The map type of a battle location: banks, hedgerows and embankments along
// roads and fields, or a battle-scarred map.
#pragma once

// Applies the features of gRoadCode, gSettlementOption and gTerrainModCode.
void ApplyMapTypeFeatures();
// Strikes the map's structures and ground in `sweeps` sweeps, harder in the
// band of columns first..last.
void ApplyBattleDamage(int sweeps, int firstColumn, int lastColumn);
