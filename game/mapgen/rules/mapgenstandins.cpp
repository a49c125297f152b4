#include "mapgen/rules/mapgenstandins.h"

void GenerateCity(int) {}
void GenerateTown() {}
void GenerateVillages(int) {}
void GenerateFields(int) {}
void GenerateWoods(int) {}
void GenerateOrchards(int) {}
void ApplyMapTypeFeatures() {}
void AddTreesAroundHex(int, int) {}
void RemoveBuildingAt(int, int) {}
