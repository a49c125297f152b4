// The side giving orders in the orders phase; the trench tool of the BUILD
// screen spends this side's build points.
#pragma once

#include <cstdint>

extern int16_t gOrdersSide; // 0 or 1
