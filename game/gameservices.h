// The game programs put the layers together: the services that lower layers
// call upward are installed here, once, before the game starts.
#pragma once

#include "headlessbattlerun.h" // BattleResultShow

// The screen that shows a headless battle's scored end: the battle report
// in the game, none in a program without screens.
BattleResultShow GameBattleResultShow();

// Installs the rules' services and the main menu into the program entry,
// the status line's questions to the rules, the hotkeys served while the
// computer moves, and the map view as the battle's and the map generator's
// view. A program without screens (the screenless headless runs) links
// screenlessservices.cpp in place of gameservices.cpp: the same calls,
// with the rules' services alone and no report screen.
void InstallGameServices();
