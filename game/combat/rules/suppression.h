// Suppression and the morale status that follows from it.
#pragma once

// Adds suppression (the amount may be negative), subject to the unit's
// morale rolls, and recomputes its status from suppression and morale.
void AddSuppression(int unit, int amount);
// AddSuppression for a Ready unit of the table that has arrived: blast and fire
// push no unit further once it is Pinned or worse.
void AddSuppressionIfReady(int unit, int amount);
