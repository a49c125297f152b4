// The settlement passes of the generator: a town of city-grid sections at
// urbanisation 5, a city of sections above 5, and villages of houses and
// paving around road hexes.
#pragma once

// Each returns the number of city-grid sections it placed.
int GenerateTown();
int GenerateCity(int urbanisation);
void GenerateVillages(int urbanisation);
