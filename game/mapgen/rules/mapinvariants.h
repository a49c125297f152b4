// The invariants a finished map keeps, whoever built it (the generator, the
// map builders of the starter maps, the map edit screen or a map file): each
// tile lies in the sets of its layer, the outer ring holds no feature, every
// arm of a road, railway, stream, hedgerow or trench tile is answered by the
// hex it points at (a hedgerow or a trench may end in the open, a road at a
// house), buildings stand on dry land, heights and water agree and the
// objectives stand on the inner map out of deep water. A dried stream's bed
// of rough ground at height -2 is dry ground rightly below its banks.
#pragma once

#include <array>
#include <string>
#include <vector>

enum class MapFaultKind {
    kTileOutsideSets, // a tile of no set its layer holds, or a ground tile of another type
    kRingFeature,     // an overlay tile on the outer ring
    kUnansweredArm,   // a line tile's arm meets a hex with no arm back
    kBuildingOnWater, // a building tile or flag on water, a stream or a wet hex
    kHeightWater,     // the water flags and the height tell different things
    kObjective,       // an objective off the inner map or on water
    kCount
};
constexpr int kMapFaultKinds = int(MapFaultKind::kCount);

struct MapFault {
    MapFaultKind kind;
    int x, y;
    std::string what;
};

// The name of a fault kind, as the reports print it.
const char* MapFaultName(MapFaultKind kind);

// Every fault of the map in the running game, hex by hex.
std::vector<MapFault> CheckMapInvariants();

// Faults by kind, and their one-line summary ("none" or "ring 3, arms 2").
using MapFaultCounts = std::array<int, kMapFaultKinds>;
MapFaultCounts CountMapFaults(const std::vector<MapFault>& faults);
std::string MapFaultSummary(const MapFaultCounts& counts);
