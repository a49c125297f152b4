// The generator's road passes: one to three paved or secondary roads across
// the map from the top or the left edge, their ends and middles chosen on
// the sector grid so that roads keep apart from each other, from streams and
// from settlements.
#pragma once

// Each returns the number of roads it laid.
int GeneratePavedRoads(int level);
int GenerateSecondaryRoads(int level);
