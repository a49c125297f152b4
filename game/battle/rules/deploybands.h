// What the computer's deployment leaves for its opening plans: the band of
// rows each side deployed in and whether it deployed around one objective.
#pragma once

#include <cstdint>

// The first and last row of the band in which each side deployed.
extern int16_t gDeployBandTop[2];
extern int16_t gDeployBandBottom[2];
// 1 when the side's deployment was drawn around one victory hex; its
// opening artillery plan then stays out.
extern uint8_t gObjectiveFocus[2];
