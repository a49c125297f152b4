/*
 * Writes fixed map edges: 0 for side 0, 1 for side 1.
 */
#include "orders/rules/mapsidesstandin.h"

#include "data/scenario.h"

void DecideMapSides() {
    gScenario.mapEdge[0] = 0;
    gScenario.mapEdge[1] = 1;
}
