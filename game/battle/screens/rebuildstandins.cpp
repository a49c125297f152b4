/*
 * Each body is empty, so a call returns without touching any state.
 */
#include "battle/screens/rebuildstandins.h"

void RebuildMenu(int) {}

void ResetUnitsAfterBattle() {}

void RemoveDepartedUnits(int) {}

void RebuildCoreUnits() {}

void RestoreCampaignUnitPositions(int) {}
