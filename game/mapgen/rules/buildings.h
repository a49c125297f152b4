// Buildings on the map: the building placer (single-hex houses and the 56
// multi-hex house types with their footprints), the paving of town ground,
// the removal of a building from a hex and the name kind of a desert house.
#pragma once

#include <cstdint>

// The kinds PlaceBuilding is asked for.
enum BuildingKind {
    kBuildingGovernment = 0,
    kBuildingAnyStone = 1,
    kBuildingWooden = 2,
    kBuildingStone = 3,
    kBuildingFactory = 4,
    kBuildingAirfield = 5,
    kBuildingMiscellaneous = 6,
    kHouseByUrbanisation = 7, // 10 and above too
    kHouseStone = 8,
    kHouseWooden = 9,
};

constexpr int kHouseTypes = 56;

// The placer's mode: 0 random size (the generator), 1 single hex, 2 multiple
// hex (the map edit screen; 2 also lifts most site tests).
// (gBuildingPlacerMode lives with the generator's switches.)
extern int16_t gLockedHouseType; // the type or house number the placer is locked to, -1 none
extern int16_t gLastHouseType;   // the type or house number placed last, -1 none
// 1: houses take the desert look in every season (set by the location pickers).
extern int16_t gDesertBuildings;

// Puts a building of the kind on the hex (x, y) when the site allows it;
// a refused site leaves the map as it was.
void PlaceBuilding(int x, int y, int kind);
// Paves the hex with the map's town paving unless a stream, road or railway
// is on it or it is water or other wet ground.
void PaveHex(int x, int y);
// Takes the building off one hex: building flags, obstacle height, density
// and the road and building tiles.
void RemoveBuildingAt(int x, int y);
// 1 or 2 for a desert house tile (houses 0..29 and 30..99), else 0.
int BuildingKindAt(int x, int y);
// The rough families and the mud, paddy and impassable types, by the hex's
// terrain id.
bool IsRoughTerrainType(int x, int y);
bool IsMudPaddyOrImpassable(int x, int y);
// The category 0..6 of a multi-hex house type.
int HouseCategory(int type);
