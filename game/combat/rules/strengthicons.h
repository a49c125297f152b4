// Strength icons: a foot unit, team weapon or gun is drawn as a group of
// figures whose number shows the men left, in the figure set of its side's
// alignment. Vehicles keep their own pictures.
#pragma once

#include <cstdint>

// Chooses the unit's figure pictures from its men; a unit at or above the
// high-water mark, not in use, or of a class drawn otherwise is left alone.
void UpdateUnitDamageIcon(int16_t unit);
