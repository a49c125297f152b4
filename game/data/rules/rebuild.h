// Taking a unit off the map, and rebuilding units and formations after a
// game file is loaded: the parts of the unit and formation tables that call
// the rules of orders, purchase and campaigns.
#pragma once

// Frees the slot and takes the unit and its effect off the map; a lost
// headquarters is replaced.
void RemoveUnitFromMap(int unit);
// The unit's leader is gone: its formations take their first fighting unit
// as headquarters (`popup`: tell the player of the new leader).
void ReplaceLostHq(int unit, bool popup);
// Every unit in use is rebuilt from its order of battle, then the ID tags
// are placed again.
void RebuildUnitsFromOob(bool full);
// The units of a game saved in play: each unit in use is refreshed from its
// order of battle (its template and weapons, which no file carries), kept
// in the cache slots its record names, and keeps what play set on it; the
// map objects stay as they are.
void RestoreUnitsFromOob();
// A loaded scenario's formations: every unit leads itself, numbers are made
// unique per side, higher headquarters checked, headquarters reassigned.
void RebuildFormations();
// Every formation's headquarters and position numbers derived again.
void ReassignFormationHeadquarters();
