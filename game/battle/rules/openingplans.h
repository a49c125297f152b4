// The computer's opening plans for a side it plays, made before the first
// turn: its aircraft are sent against the enemy's half of the map, or its
// off-map artillery gets a first bombardment hex spotted by a headquarters.
// Also the form type of a formation, which the computer's deployment reads.
#pragma once

// Sends the side's gliders, transports, light aircraft and bombers (and, on
// some battles, part of its fighter-bombers and ground-attack aircraft) on
// air missions around a hex deep in the enemy's half of the map.
void PlanOpeningAirMissions(int side);
// Gives the side's off-map batteries that hold HE and no mission a
// bombardment around the enemy's centre or deep in the enemy's half, spotted
// by the side's formation headquarters in turn. A side without a
// headquarters of its own in use, or without an enemy on the map, gets no
// plan.
void PlanOffMapBombardment(int side);
// The form type of the formation in the order of battle loaded last; 1 for
// a formation without an order-of-battle number.
int FormationLookupByte(int formation);
