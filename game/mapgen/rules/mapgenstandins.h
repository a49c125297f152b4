// Generator passes that later work fills in: towns and cities, villages, the
// placing of objectives and the removal of a building. Each is called in its
// place by the driver and by the builders, and does nothing yet.
#pragma once

void GenerateCity(int urbanisation);
void GenerateTown();
void GenerateVillages(int urbanisation);
// Part of the building placer: removes the building standing on a hex.
void RemoveBuildingAt(int x, int y);
