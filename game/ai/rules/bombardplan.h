// The computer side's bombardment plans: a command unit picks the best enemy
// to bombard (or a hex near an objective), the side's artillery is given the
// hex, each battery's formation mates join around it, and pending
// bombardments move onto better targets or are called off near own units.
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
// Scores the enemy units as bombardment targets for the unit's side and
// hands the best one's hex, or now and then a hex near an objective, to
// AiAssignBombardment.
void AiPlanBombardments(int unit);
// Holds (x, y) inside the map, makes it the unit's own mission hex and gives
// a bombardment on it, observed by the unit, to one, up to four or all of the
// side's artillery units that may fire on it.
void AiAssignBombardment(int unit, int x, int y);
// The battery-class mates of the unit's formation fire with it, each on the
// hex one step from its mission hex in the direction of its position (12 and
// up on the hex itself).
void AiSpreadBombardment(int unit);
// Moves each pending bombardment of the side onto the best enemy near it, or
// cancels it when own units outnumber enemies there more than twice.
void AiShiftBombardTarget(int side);
