// After the computer has deployed a side: no hex of the side holds more than
// two units, and no unit that cannot stay there stands in the water.
#pragma once

// Moves each unit of the side standing in a hex of more than two units into
// the first neighbour (directions 0..5) on the map that it may stand in: dry
// ground, or water for a unit that swims. A unit with no such neighbour stays.
void AiSpreadOverstackedUnits(int side);
// Walks each unit of the side that stands in unbridged water along its row
// towards its own map edge to the first dry or bridged hex (at the latest
// column 1 or gMaxX - 2), then digs the side in. Swimmers stay in the water
// when the side assaults from the sea.
void AiShiftUnitsOffWater(int side);
