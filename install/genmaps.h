// The starter installation's saved maps: each built from its text source in
// install/maps/ by the map generator over the source's region row, then
// touched up through the map builders (roads, railways and streams laid
// from hex to hex, rivers, town blocks) and written into its map slot with
// its title, as the save-map screen writes it.
#pragma once

#include "install/mapsource.h"

#include <string>

namespace starter {

// The battle's region row, location name, theatre and season: `season` as
// given, or kRegionSeason (-1) for the row's own (desert in a desert
// region, winter where the row makes winter certain in the month, else
// summer).
void SetRegionConditions(int region, int month, int season);
// The conditions of a battle on the saved map: the map's region row and
// the season its tiles were drawn for, or `season` when it is not -1.
void SetMapRegionConditions(const MapSource& m, int season);
// Builds the map of the source in the running game and writes its slot and
// title; false with "file:line: what" for a touch-up the builders cannot
// lay, or "file: what" for a file that cannot be written.
bool BuildSavedMap(const MapSource& m, std::string& error);

} // namespace starter
