// What the main menu, the battle set-up and the map review write into the
// scenario header and the map's records, each as one named step: the
// screens call these and keep no record of their own.
#pragma once

#include <cstdint>

// The main menu's fresh start: no timed objective and none of its points
// won, no prepared scenario, no map battles fought, no user campaign
// battle, no special battle roll, turn 0.
void ClearMenuScenarioFields();
// Both sides' units gone: every unit record zeroed, none counted.
void ClearUnitRecords();
// A scenario file is being played (true) or no longer (false).
void SetPreparedScenario(bool prepared);
// The phase back at 0, where a new battle's course begins.
void ClearScenarioPhase();
// A user campaign about to start: not yet running, at phase 0.
void ClearCampaignCourse();
// A tournament scenario started from the main menu: prepared, at the
// tournament's opening phase.
void MarkTournamentScenarioStart();
// Both sides' missions.
void SetBattleMissions(uint8_t first, uint8_t second);
// The battle month a step back (false) or on (true), wrapping round the
// year.
void StepBattleMonth(bool forward);
// Visibility one more while below the limit; true when it changed.
bool RaiseVisibility(int limit);
// Visibility one less while above 1; true when it changed.
bool LowerVisibility();
// The timed objectives' worth in points (0: none).
void SetTimedObjectiveWorth(uint8_t points);
// The turn the scenario header holds.
void SetScenarioTurn(uint8_t turn);
// Units, unit markers, mines and obstacles of both sides shown on the map.
void RevealAllMapObjects();
// The game's generator seeded from the clock, so the battle built next
// differs from the last.
void SeedBattleFromClock();
// The game's generator seeded from a time of the clock in milliseconds
// (the map review's entry).
void SeedBattleFromTime(uint32_t ms);
