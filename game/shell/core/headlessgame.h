// The game without a window, for the programs that run its modules on its
// tables (the scenario utility, the installation generator): the platform
// runs on a back end that opens no window, then the game's own
// initialisation, so a loaded game file lands in the tables exactly as in
// the game.
#pragma once

#include <filesystem>

// Starts the platform with `installation` as the installation folder and
// runs InitGame; nation names serve the game files' titles. False when the
// system layer does not start; a missing font, shape or palette ends the
// process as it ends the game.
bool StartHeadlessGame(const std::filesystem::path& installation, const char* title);
// Releases what the start took and shuts the platform down.
void StopHeadlessGame();
