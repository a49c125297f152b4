#include "mapgen/rules/mapgenstandins.h"

void LayCentralStream() {}
void GenerateStreams(int) {}
void ConvertStreamsToRivers(int) {}
void DecorateWaterEdges() {}
void GeneratePavedRoads(int) {}
void GenerateSecondaryRoads(int) {}
void GenerateRailway(int) {}
void GenerateCity(int) {}
void GenerateTown() {}
void GenerateVillages(int) {}
void GenerateFields(int) {}
void GenerateWoods(int) {}
void GenerateOrchards(int) {}
void RejoinRoadTiles() {}
void AddBeachStrip(int) {}
void ApplyMapTypeFeatures() {}
void FinishWaterHexes() {}
void FinishStreamAndBuildingHexes() {}
void ApplyBuildingFootprints() {}
void ClearBridgesOnWater() {}
void PlaceObjectives() {}
