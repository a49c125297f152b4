// The last shaping of water: every open-water hex gets its tile, depth, ice
// and shallow shore; stream and building hexes get their fords and heights.
#pragma once

// Gives every water hex of the map its final tile, depth, ice and shore.
void FinishWaterHexes();
// Fords on stream hexes, final obstacle heights of buildings.
void FinishStreamAndBuildingHexes();
// The bank tile that matches a stream overlay tile.
int RiverBankTile(int streamTile);

// While a batch is open, FinishWaterHexes visits only the hexes it can
// change (water, streams, ice, buildings and hexes below ground level), in
// the same order as the whole-map pass, so a pass that builds water hex by
// hex finishes each step quickly with the same tables and draws. Every hex
// changed inside the batch must be changed through BuildWaterHex.
class WaterFinishBatch {
  public:
    WaterFinishBatch();
    ~WaterFinishBatch();
    WaterFinishBatch(const WaterFinishBatch&) = delete;
    WaterFinishBatch& operator=(const WaterFinishBatch&) = delete;
};
// True while a batch is open on a map that had no buildings when it opened:
// water built hex by hex adds none, so its footprints stay as they are.
bool WaterBatchKeepsFootprints();
// Adds a hex to the open batch's hexes (nothing when none is open).
void NoteWaterFinishHex(int x, int y);
