// Generator passes that later work fills in: towns and cities, villages,
// fields, woods and orchards, map-type features, the placing of objectives,
// the roadside trees of the woods pass and the removal of a building. Each
// is called in its place by the driver and by the builders, and does
// nothing yet.
#pragma once

void GenerateFields(int grassLevel);
void GenerateWoods(int treeLevel);
void GenerateOrchards(int orchardLevel);
void ApplyMapTypeFeatures();
void PlaceObjectives();
// Part of the woods pass: trees around a roadside hex.
void AddTreesAroundHex(int x, int y);
