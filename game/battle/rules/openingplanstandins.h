// Stand-ins for the computer's opening plans of the battle flow until they
// are built: the plans give no orders.
#pragma once

// The opening air missions of a computer side's aircraft; orders none yet.
void PlanOpeningAirMissions(int side);
// The opening bombardment of a computer side's off-map artillery; orders none yet.
void PlanOffMapBombardment(int side);
// The byte of a formation's lookup table that the computer's plans read;
// 1 for a formation without a number.
int FormationLookupByte(int formation);
