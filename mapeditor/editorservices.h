// What the map editor installs for the game's modules: its start, its main
// menu and its window title, the notices of the state layer, and the map
// generator's messages and questions on the screen.
#pragma once

void InstallEditorServices();
