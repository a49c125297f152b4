// What fire does to the ground: impacts land off their aim, bridges collapse
// under the units on them, buildings burn or fall into rubble on their
// garrison, woods and fields burn, and heavy impacts leave craters that
// deepen under repeated hits.
#pragma once

// Moves an impact point on the map `steps` times one hex in a random
// direction and keeps it within the map's table; a point that starts off the
// map stays where it is.
void ScatterHex(int* x, int* y, int steps);
// A warhead of `warheadSize` strikes the ground of a hex: unless the hex
// escapes, a bridge may collapse (destroying every unit on it), else a crater
// or rubble is left or deepened. Sizes below 6 do nothing.
void CollapseBridgeOrCrater(int x, int y, int warheadSize);
// While one lives, CollapseBridgeOrCrater finds the crater object of a hex
// and the first free decoration slot through an index of the decoration
// objects by hex, made when first needed, instead of walking every
// decoration object twice per crater. For a run of strikes during which
// nothing else places, moves or removes decoration objects; one that takes
// units off a fallen bridge makes the index again.
class CraterIndexScope {
  public:
    CraterIndexScope();
    ~CraterIndexScope();
    CraterIndexScope(const CraterIndexScope&) = delete;
    CraterIndexScope& operator=(const CraterIndexScope&) = delete;
};
// An impact on a hex: `what` is a weapon number (0..499), kFireImpact for a
// fire or kAirImpact for an air weapon's hit; `forceCollapse` always tries
// the bridge and crater rules. Does nothing while a bombardment is active.
constexpr int kFireImpact = 999;
constexpr int kAirImpact = 888;
void ApplyShellToTerrain(int x, int y, int what, bool forceCollapse);
// A building falls on the foot and towed units in a hex: each loses up to
// `most` men, never its last one.
void BuildingCollapseCasualties(int x, int y, int most);
