/*
 * Returns at once from either call and leaves the battle state unchanged.
 */
#include "combat/rules/driverairstandins.h"

void TakeAircraftOffMap() {}

void RunSpottingRuns(int) {}
