#include "mapgen/rules/mapgenstandins.h"

void GenerateCity(int) {}
void GenerateTown() {}
void GenerateVillages(int) {}
void RemoveBuildingAt(int, int) {}
