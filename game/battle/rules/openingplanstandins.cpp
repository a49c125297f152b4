/*
 * Both plans leave every unit untouched, and any formation number yields 1.
 */
#include "battle/rules/openingplanstandins.h"

void PlanOpeningAirMissions(int) {}

void PlanOffMapBombardment(int) {}

int FormationLookupByte(int) {
    return 1;
}
