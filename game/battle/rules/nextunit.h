// Stepping through the units on the map, as the map review does.
#pragma once

#include <cstdint>

// The next unit slot in use after `unit`, starting again at slot 0 with
// `wrap`; -1 when there is none. With wrap the starting unit itself is the
// answer when it is the only one in use.
int16_t NextUnitOnMap(int unit, bool wrap);
