// What the single battle's driver and the campaigns' battle loop share of a
// battle's turns: the opening before turn 1, the test whether a side starts
// its turn on the start-of-turn menu, and the course of the driver that
// goes to the log and to a watcher.
#pragma once

// The single battle's opening, once, before turn 1: the view, the aircraft
// off the map, each side's fire plans and spotting flights, and the end of
// turn of both; the turn becomes 1. No side's turn has been recorded in
// this battle yet, so player 1's first turn starts a recording too.
void OpenBattle();
// A campaign battle's opening: as the single battle's, but no spotting
// flight goes up before turn 1 (the spotters fly on their side's first
// turn). A generated campaign (`rollRoadAvoidance`) also rolls each side's
// road-avoidance option before the ends of turn; the other campaigns keep
// the options they have.
void OpenCampaignBattle(bool rollRoadAvoidance);

// A human side (or the computer's, when a key asked for the menu) starts
// its turn on the start-of-turn menu.
bool SideStartsTurnOnMenu(int side);

// Told of each step of a driver's course that goes to the log ("phase" with
// the new phase, "continues" with the end test's answer, "enters phase"):
// tests and headless runs check the battle state there. These steps fall
// between two of the course's stops (one answer to a turn's menu runs the
// orders, the end test, the end of turn and the change of phase) and the
// campaigns' courses log through the same steps, so the runs watch them
// here rather than at the stops where a person acts.
using BattleCourseWatcher = void (*)(const char* what, int value);
// Installs the watcher (null: none); the previous one is returned.
BattleCourseWatcher SetBattleCourseWatcher(BattleCourseWatcher watcher);
// A step of the course, as "battle WHAT VALUE turn T" to the log, then to
// the watcher.
void LogBattleCourse(const char* what, int value);
// The phase byte of the scenario header set and logged.
void SetBattlePhase(int phase);
// The view's generator seeded from the battle as it is entered (new or
// loaded): its scenario record and map size. The seed is read, never
// drawn, so the game's generator is left as it was.
void SeedViewFromBattle();
