// The main menu: the game's front screen and the root of the screen stack.
// It shows one list of game files at a time (saved games, scenarios, user
// campaigns, PBEM games, tournament scenarios), starts the chosen entry and
// offers the battle builder, editor, campaigns, preferences, encyclopaedia
// and help; EXIT shows the closing screen.
#pragma once

#include "campaign/screens/pbemcampaign.h"

// Runs the menu until EXIT (or until the window closes), then the closing
// screen, and releases the sound channels.
void MainMenu();
// The same, the needs of a PBEM campaign's sessions started from it
// answered by `pbemAnswer` (null: on the screens).
void MainMenu(PbemAnswerer pbemAnswer);
#include <cstdint>
#include <string>

// The question before deleting, naming the slot and its title: "Delete this
// save game file (slot 12, Bridge at Arnhem)? Y/N" (kind 1) or "Delete this
// PBEM game file (...)? Y/N" (kind 2); "(slot 12)" alone when the slot has
// no title. The title is shown as the lists show it and cut so that the
// question is at most `width` pixels wide in the current font.
std::string DeleteQuestion(int slot, int kind, int32_t width);
// Asks the question and deletes the slot's two files on Y; nothing for a
// slot below 1.
void DeleteSavedGame(int slot, int kind);
// A loaded tournament scenario made ready for its first exchange: two human
// players by e-mail, the scenario-start mark and the tournament's phase, its
// units prepared and those that arrive later held off the map.
void PrepareTournamentStart();
// Five frames of a random closing quote with "Closing Down" and its dots,
// then two seconds.
void ShowClosingScreen();
