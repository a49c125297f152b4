// Deleting a bought formation from the purchase's unit list.
#pragma once

// Slot `u` holds a unit in use of `side`.
bool InUseOfSide(int u, int side);

// Takes formation `f` of `side` off the force: each unit's price goes back
// to the points allowed when `raiseAllowed` (less its damage), else it comes
// off the points spent; no unit carries or is carried by one of them any
// more and each leaves the map. An air support formation (`airRefund`, or
// one whose designated headquarters is an air support unit) gives the side
// back an air strike, the formations under its headquarters go under the
// next one up, and the formation's slot is cleared.
void DisbandFormation(int f, int side, bool raiseAllowed, bool airRefund);
