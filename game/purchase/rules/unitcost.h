// A unit's price scaled by its experience and morale.
#pragma once

#include <cstdint>

// The cost scaled by experience and morale, rounded away from the base
// cost, at least 1.
int QualityAdjustedCost(int morale, int experience, int cost);
