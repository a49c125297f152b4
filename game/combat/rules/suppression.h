// Suppression and the morale status that follows from it.
#pragma once

// Adds suppression (the amount may be negative), subject to the unit's
// morale rolls, and recomputes its status from suppression and morale.
void AddSuppression(int unit, int amount);
// AddSuppression for a Ready unit of the table that has arrived: blast and fire
// push no unit further once it is Pinned or worse.
void AddSuppressionIfReady(int unit, int amount);

// A rocket salvo or an aircraft's attack shakes its target: `shock` plus a
// draw of 0 or 1 at once; a target that is not dug in takes `cover` more
// and, from a rocket launcher, the shock again. Dug in, only the first.
void RocketSalvoShock(int firer, int target, int shock, int cover);
