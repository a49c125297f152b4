// Road tiles fitted to their neighbours: the joiners of the paved road,
// secondary road, railway and tramline, the merge of two crossing road
// pieces into one junction piece and the pass that re-joins every road and
// railway tile of the map.
#pragma once

#include <cstdint>

// Each returns the tile of its kind whose arms fit the hex's joined
// neighbours, or -1 when no tile fits; `out` receives the single joined
// direction when one arm or a bridge decided, else 99.
int JoinPavedRoadTile(int x, int y, int16_t* out);
int JoinSecondaryRoadTile(int x, int y, int16_t* out);
int JoinRailwayTile(int x, int y, int16_t* out);
int JoinTramlineTile(int x, int y, int16_t* out);
// Merges two road pieces of one hex into their junction piece where the
// pair is known.
void FixRoadCrossingTile(int x, int y);
// Re-joins every paved road, secondary road and railway tile of the inner map.
void RejoinRoadTiles();
// The same for the inner hexes of columns x0..x1 and rows y0..y1 (and their
// neighbours): enough where only that block changed.
void RejoinRoadTilesIn(int x0, int y0, int x1, int y1);
// True for ground a road crosses on a bridge.
bool IsWetHex(int x, int y);
// True when the road or railway arm of (x, y) in direction d is answered:
// the hex it points at is off the inner map, holds a piece of the same kind
// (roads with roads, railways with railways) with the arm back, or, for a
// road, a building the road leads to.
bool IsRoadArmAnswered(int x, int y, bool rail, int d);
// Takes back the roads and railways that stop in the open, hex by hex to
// the junction or the map edge they come from: a road builder cut short
// leaves a piece pointing at a hex without road, and a road that meets
// another where no junction piece fits ends beside it. A hex holding two
// pieces loses only the one that stops. Returns the hexes changed.
int TrimRoadStubs();

// The road pieces by their arms, for the generator's own checks.
struct RoadPiece {
    int icon;
    int arms[4];
    int armCount;
};
constexpr int kRoadPieceCount = 41;
extern const RoadPiece kRoadPieces[kRoadPieceCount];
// The piece a tile of the road or the railway set draws, or null; `rail`
// receives whether it is of the railway set.
const RoadPiece* RoadPieceOfTile(int tile, bool* rail);
// A bridge that shell fire broke keeps the two ends of its span: the road
// on either bank still leads up to it, so its ends are arms that the road
// pieces beside it join, though no road runs across. The broken span of a
// tile, or null.
constexpr int kBrokenBridgeCount = 5;
extern const RoadPiece kBrokenBridges[kBrokenBridgeCount];
const RoadPiece* BrokenBridgeOfTile(int tile, bool* rail);
struct RoadCrossing {
    int first, second, junction;
};
constexpr int kRoadCrossingCount = 44;
extern const RoadCrossing kRoadCrossings[kRoadCrossingCount];
