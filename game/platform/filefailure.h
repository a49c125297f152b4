// Telling the player that a file of the installation could not be written or
// deleted: one short message box that names the file ("Could not write
// saved games/ZrSv012.dat"). The old file is left as it was by the writers;
// this only says so.
#pragma once

#include <string>
#include <string_view>

// The file is named by its path under the installation folder, in either
// separator ("\game data\Game Preferences.ini" reads "game data/Game
// Preferences.ini"). Without a back end nothing is shown.
void ReportFileNotWritten(std::string_view relative);
void ReportFileNotDeleted(std::string_view relative);

// The message's text: "Could not write FILE" or "Could not delete FILE".
std::string FileFailureText(std::string_view verb, std::string_view relative);
