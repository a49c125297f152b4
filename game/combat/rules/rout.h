// Units broken by fire leave the fight: routed units next to the enemy may
// surrender, retreating and routed units hold or fall back at the end of
// their side's turn, and a soft unit shot to pieces may disperse or
// surrender on the spot.
#pragma once

// The surrender step of the end of turn for the side that has just moved:
// each Routed unit of the side next to Ready enemies may give itself up.
void SurrenderPhase(int side);
// One surrender attempt of the unit to the captor at the chance; 1 when the
// unit surrendered (and was destroyed).
int SurrenderTo(int unit, int captor, int chance);
// The rout step of the end of turn for the side that has just moved (unit
// -1: all its units): crews leave their guns, then each Retreating or
// Routed unit holds or falls back toward its rally point or home edge.
void RoutPhase(int side, int unit);
// After a soft unit was hit or failed an assault: 1 when it dispersed or
// (with `allowSurrender`) surrendered and was removed, crediting the attacker.
int SurvivorsDisperse(int unit, int attacker, bool allowSurrender);
