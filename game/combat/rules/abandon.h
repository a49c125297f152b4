// A crew abandons its vehicle, gun or fortification and becomes a unit of
// its own, linked both ways with what it left.
#pragma once

// The crew leaves the unit; the index of the new crew unit, or -1 when
// nothing happened. Without `force` only an immobile Retreating or Routed
// unit is abandoned; with it any crewed unit is, and the crew takes
// `suppression` on top of the unit's.
int RetreatMove(int unit, int force, int suppression);
