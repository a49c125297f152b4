// How crowded the ground around a unit is with friends and with enemies: the
// scores by which aircraft pick what to strike and the computer picks what
// to bombard.
#pragma once

#include <vector>

// The units near `other` that are no fortifications and of category 3 or
// above, each weighted by its distance to `other` (3 below 2 hexes, 2 below
// 4, 1 below 7): with `ownSide` those standing on the side of `unit`, Routed
// or better; else those of the other side, Ready or Pinned.
int ProximityScore(int unit, int other, bool ownSide);
// Both proximity scores of `other` from one pass over the units.
struct Proximity {
    int own = 0, enemy = 0;
};
Proximity ProximityScores(int unit, int other);

// ProximityScore of one asking unit for many others: the units it counts are
// filed once by the row they are measured from, and a score reads only the
// rows within six of the other's (no unit more rows away is nearer than 7
// hexes). The battle must not change between the filing and the scores.
class ProximityIndex {
  public:
    ProximityIndex(int unit, bool ownSide);
    int Score(int other) const;

  private:
    struct Hex {
        int x, y;
    };
    int unit_;
    bool ownSide_;
    std::vector<int> rowStart_;  // the first entry of each row, and the end
    std::vector<Hex> filed_;     // the counted units' hexes, by row
    std::vector<Hex> elsewhere_; // those measured from outside the rows
};
