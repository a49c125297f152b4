// What the map editor installs for the game's modules: its start, its main
// menu and its window title, and the notices of the state layer.
#pragma once

void InstallEditorServices();
