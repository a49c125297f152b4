// Everything that stands on the map moves through PlaceObject, which keeps
// the stacks of units in both hexes numbered and carries a unit's ID tag and
// helicopter height along.
#pragma once

#include <vector>

// Moves object `index` (0..31999; others are ignored) to hex (x, y), or off
// the map with (-1, -1).
void PlaceObject(int index, int x, int y);
void RemoveObject(int index);
// Numbers the units standing in a hex 0, 1, ... in slot order.
void RenumberStack(int x, int y);
// Places objects other than units as PlaceObject does, but numbers the
// stacks of the hexes they leave and enter once, in one walk over the units,
// when the batch ends: the numbers PlaceObject would have left, as long as
// no unit moves while the batch lasts.
class ObjectPlacementBatch {
  public:
    ObjectPlacementBatch() = default;
    ObjectPlacementBatch(const ObjectPlacementBatch&) = delete;
    ObjectPlacementBatch& operator=(const ObjectPlacementBatch&) = delete;
    ~ObjectPlacementBatch();
    // Moves object `index` (kMaxUnits..31999; others are ignored) to hex
    // (x, y), or off the map with (-1, -1).
    void Place(int index, int x, int y);

  private:
    std::vector<int> hexes_; // x, y of every hex left or entered
};
// Units standing in a hex.
int HexOccupancy(int x, int y);
// A helicopter's height over its hex: landed (3 above the ground or the
// obstacle), flying (9 above), or high (250); `liftOff` takes a landed one up,
// which costs half its speed.
void SetHelicopterAltitude(int unit, bool liftOff);
