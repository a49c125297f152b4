/*
 * Empty bodies let callers of these passes link and run.
 */
#include "mapgen/rules/mapgenstandins.h"

void GenerateFields(int) {}
void GenerateWoods(int) {}
void GenerateOrchards(int) {}
void ApplyMapTypeFeatures() {}
void PlaceObjectives() {}
void AddTreesAroundHex(int, int) {}
