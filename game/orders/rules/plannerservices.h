// The rules of the mission planner: priority target hexes, the barrage
// programmes written before the battle, plotting, shifting and cancelling a
// unit's mission, and the air entry and exit zones of new bombard missions.
#pragma once

#include <cstdint>

// Toggles hex (x, y) among the side's first PriorityTargetLimit records: a
// used record holding it is freed, else the first free record takes it; a
// full list is left as it is. False when nothing changed.
bool TogglePriorityHex(int side, int x, int y);

// The barrage programme of a unit slot: active flag and 48 entries.
bool HasActiveProgramme(int unit);
// Entry `turn` (0..47) becomes (turn, x, y, kind) and the programme active.
void WriteProgrammeEntry(int unit, int turn, int x, int y, int kind);
// Inactive, and the turn, hex and kind of every entry 0.
void ClearProgramme(int unit);
// Every programme of the side's units in use: cleared, `target` -1 and the
// mission hex (255, 255). Other missions stay.
void CancelSideProgrammes(int side);

// Spotters whose shifts land sooner: the observers, headquarters and light
// aircraft.
bool IsShiftObserverClass(int unitClass);
// Air transports and light aircraft: before the battle their missions wait
// for the entry turn instead of a programme.
bool IsAirTransportClass(int unitClass);

// The plot of a listed unit's mission at (x, y) by the screen unit: the
// order code, the delay (same: the unit keeps the hex it had and was not
// cancelled), the spotter; a bombard mission takes the current air zones.
// Before the battle the delay is 0 and a programme entry for gBombardTurn
// is written, except for air transports, which wait gEntryTurn x 6.
void PlotMission(int unit, int screenUnit, int16_t code, int x, int y, int same);

// The delay a shift of the unit's mission to (x, y) adds: by the battle's
// year, the screen unit's class, its sight of the hex and the unit's
// support level.
int ShiftDelay(int unit, int screenUnit, int x, int y);
// Moves the unit's mission to (x, y) when that lies fewer than 3 hexes from
// its target hex; a unit without a mission takes a bombard (HE) or smoke
// mission. False when the hex is too far.
bool ShiftMission(int unit, int screenUnit, int x, int y);

// Choosing the entry zone moves the exit zone opposite when it is the same
// zone or a neighbour; the same the other way round.
void ChooseAirEntryZone(int zone);
void ChooseAirExitZone(int zone);

// The screen unit aims at hex (x, y): the mission hex it shows and shifts
// from, and the listed unit `chosen` (when not -1) takes it as its spotter.
void AimMissionAt(int screenUnit, int chosen, int x, int y);
// The mission hex of the unit as the planner picks it, taken as given (a
// cancelled programme leaves 255, 255), which it shows and plots at.
void SetPlannerHex(int unit, int x, int y);
// Cancels the unit's mission: no target, and unless it fired this turn no
// mission hex either. True when the hex was cleared.
bool CancelUnitMission(int unit);
// A light aircraft without a rate of fire takes 9 before it is planned.
void GiveLightAircraftRounds();
