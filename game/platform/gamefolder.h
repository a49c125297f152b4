// The installation folder and the game's data paths under it.
#pragma once

#include <filesystem>
#include <string_view>

// The installation folder: the current folder at start, without a trailing
// separator.
extern char gGameFolder[260];

// Takes the current folder as the installation folder.
void SetGameFolderFromCurrent();
void SetGameFolder(const std::filesystem::path& folder);

// A data path of the game ("\game data\QUILLGAME.INI", "game data/oobs/...")
// resolved under the installation folder. A path found on disk is kept and
// given again until the installation folder is set or changes, or
// ForgetResolvedGamePaths is called.
std::filesystem::path GamePath(std::string_view relative);
// Resolves every data path again from the disk (a battle starting: a file
// may have been renamed between battles).
void ForgetResolvedGamePaths();
