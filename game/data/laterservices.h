// Services of the combat, orders, battle-flow, purchase and campaign rules
// that the unit tables call. Each stands here in its smallest working form
// until its own module is built, which then takes its place.
#pragma once

#include <cstdint>

// Event type of the turn recorder: the map location of an object.
constexpr int kEventLocation = 4;

// True when the target stands behind cover that hides its hull from the firer.
bool HasCoverFromFirer(int target, int firer);
// Records an event for the replay of the turn; nothing while no recording runs.
int RecordEvent(int type, int value);
// The whole ID-tag layer: a tag on the hex of every unit in play, none for the rest.
void RefreshUnitTagMarkers();
// Counts shots fired by a unit's weapon slot (slot -1: every slot).
void RecordShotFired(int unit, int slot, int n, bool shot);
// Recomputes who sees the unit.
void UpdateSpotting(int unit, int mode, int flag);
// Hits on a soft target (the passengers of a hit carrier).
void ApplyHitsToSoftTarget(int unit, int hits, int weapon, int percent, int firer);
// Destroys a unit.
void DestroyUnit(int unit, int flag, int attacker);
// The crew leaves its vehicle as a unit of its own; the new unit or -1.
int RetreatMove(int unit, int force, int reserved);
// A crew re-mounts its abandoned vehicle; the vehicle or -1.
int RecrewVehicle(int vehicle, int crew, int distance);
// Every victory objective in the unit's hex becomes its side's.
void CaptureObjectiveAtUnit(int unit);
// Gives the unit a new leader record in its own slot; the leader or -1.
int CreateUnitLeader(int side, int kind, int rank, int unit);
// The popup that tells of a promoted or replaced leader.
void ShowLeaderChangePopup(int leader, int formation, int unit, int kind);
// Hands every formation a headquarters and renumbers its units.
void ReassignFormationHeadquarters();
