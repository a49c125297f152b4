// The scripted runner's headless battle: both sides played by the computer
// from the set-up to the battle report, with no input, inside the
// installation in the current folder.
#pragma once

#include "battle/rules/headlessbattle.h"

#include <vector>

struct BattleResultReport;

// The run scores the ended battle by rule (and decides the report of a PBEM
// battle scored before its file was loaded); the program may hand it the
// screen that shows what the scoring reported, the frame --report-shot
// takes (the run itself draws nothing of its own). Null: nothing is shown.
using BattleResultShow = void (*)(const BattleResultReport& report);

// Runs the battle the command line asks for ("--battle ..."), printing a
// line per turn and the result table on standard output; the exit code:
// 0 done, 1 the state checker found faults, 2 bad input (nothing written),
// 6 an error ended the game (its message on standard error).
int RunHeadlessBattle(int argc, char** argv, BattleResultShow show);

// Fills and places both sides' forces in place of the purchases, once the
// battle's conditions and map are made, and sets the phase the battle
// driver goes on at.
using HeadlessForces = void (*)();
// The same run for a battle already read from a command line (the
// benchmarks' entry): checked, played and written as the command does.
// `forces`, when given, stands in for both purchases; `turnMs`, when given,
// receives each turn's time in milliseconds, and `turnCpuMs` the processor
// time the process spent on each turn (the scripted back end's waits run
// on its fake clock and cost none). A battle course watcher installed
// before the call is told of every step after the run's own.
int RunHeadlessBattle(const HeadlessBattle& battle, BattleResultShow show,
                      HeadlessForces forces = nullptr, std::vector<long>* turnMs = nullptr,
                      std::vector<long>* turnCpuMs = nullptr);
