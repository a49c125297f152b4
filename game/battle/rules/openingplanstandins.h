// Stand-ins for the computer's opening plans of the battle flow and for what
// its deployment leaves for them, until those are built: the plans give no
// orders, and no side is deployed around a single objective.
#pragma once

#include <cstdint>

// 1 when the computer deployed the attacking side around a single
// objective's rows; its opening artillery plan then stays out.
extern uint8_t gAiConcentratedDeployment[2];
// The first and last row of the band in which the computer deployed each side.
extern int16_t gAiDeployRows[2][2];

// The opening air missions of a computer side's aircraft; orders none yet.
void PlanOpeningAirMissions(int side);
// The opening bombardment of a computer side's off-map artillery; orders none yet.
void PlanOffMapBombardment(int side);
