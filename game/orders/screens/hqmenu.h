// The headquarters menu of the active side.
#pragma once

#include <cstdint>

// Starts at the formation; returns the formation last chosen.
int16_t HqMenu(int formation);
