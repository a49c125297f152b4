// Game initialisation and the release of its resources into the program
// entry, the turn recorder, and the notices and nation names of the game
// files: what a game needs with or without its screens. The map editor
// installs them too, then puts its own session and menu in the entry.
#pragma once

void InstallRulesServices();
