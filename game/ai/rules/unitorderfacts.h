// What one unit order of the computer reads of the unit once, and the
// routines its two halves share: the close-range decisions (staying, fire,
// the crew's vehicle) and the destinations with the final step.
#pragma once

// Distance the orders use for a target that cannot be fired at.
constexpr int kNoTargetDistance = 222;

struct UnitOrderFacts {
    int unit;
    int x, y;      // the unit's hex
    int formation; // -1 when the unit has none
    int hq;        // the formation's designated headquarters, -1 none
    int edge;      // the side's map edge: 0 home on the left, 1 on the right
    int category, moveKind;
    bool onWater, crew, isHq;
    int hqDistance;   // to the headquarters (or its carrier)
    int bestShots;    // the most shots one of the unit's slots has left
    int nearest;      // NearestEnemyDistance
    int seen;         // CountSeenEnemies
    int nearVisible;  // NearestEnemy, 1 more for a hidden unit close to an enemy
    int targetRange;  // to the target, kNoTargetDistance when it is not fired at
    int destX, destY; // the destination chosen so far (the unit's hex: none)
};

// The unit stays where it is for the rest of this phase.
void HoldUnit(int unit);
// Hull and turret turn towards the hex; an infantry unit's turret picture
// keeps its direction.
void FaceHex(int unit, int x, int y);
// One step towards the hex; a step taken clears the unit's op-fire filter.
int StepTowards(int x, int y, int unit, int attempts, int spot, int force);
// The game length, 30 when it is open.
int LengthForRatios();
// The turn lies below 0.65 of that length, the product taken at the game's
// extended precision: 0.65 x 20 lies a little above 13, so turn 13 of 20
// is still below it.
bool BeforeTheLateTurns();

// The orders from the helicopters on (the boats, river crossings,
// way-points, target, headquarters and objective), then the final step.
int AiOrderDestination(UnitOrderFacts& f);
