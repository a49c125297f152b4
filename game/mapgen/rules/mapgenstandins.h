// Generator passes that later work fills in: towns and cities, villages,
// fields, woods and orchards, map-type features, the placing of objectives,
// the roadside trees of the woods pass and the removal of a building. Each
// is called in its place by the driver and by the builders, and does
// nothing yet.
#pragma once

void GenerateCity(int urbanisation);
void GenerateTown();
void GenerateVillages(int urbanisation);
void GenerateFields(int grassLevel);
void GenerateWoods(int treeLevel);
void GenerateOrchards(int orchardLevel);
void ApplyMapTypeFeatures();
// Part of the woods pass: trees around a roadside hex.
void AddTreesAroundHex(int x, int y);
// Part of the building placer: removes the building standing on a hex.
void RemoveBuildingAt(int x, int y);
