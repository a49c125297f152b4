// The main menu: the game's front screen and the root of the screen stack.
// It shows one list of game files at a time (saved games, scenarios, user
// campaigns, PBEM games, tournament scenarios), starts the chosen entry and
// offers the battle builder, editor, campaigns, preferences, encyclopaedia
// and help; EXIT shows the closing screen.
#pragma once

// Runs the menu until EXIT (or until the window closes), then the closing
// screen, and releases the sound channels.
void MainMenu();
// Asks "Delete this save game file? Y/N" (kind 1) or "Delete this PBEM game
// file? Y/N" (kind 2) and deletes the slot's two files on Y; nothing for a
// slot below 1.
void DeleteSavedGame(int slot, int kind);
// Five frames of a random closing quote with "Closing Down" and its dots,
// then two seconds.
void ShowClosingScreen();
