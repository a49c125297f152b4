/*
 * Takes the unit number and does nothing with it.
 */
#include "campaign/rules/movestandins.h"

void ShowUnitImprovesPopup(int) {}
