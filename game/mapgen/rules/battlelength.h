// The turns added to a new battle's game length from the map size, the
// missions, the kind of battle and the map region.
#pragma once

int BattleLengthBonus(int region);
