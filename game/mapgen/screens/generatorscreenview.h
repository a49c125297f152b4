// The map generator's view on the game's screen: its messages and questions
// on the message window, its waits, and the map view centred again.
#pragma once

// Installs it (the game's and the map editor's start-up).
void InstallGeneratorScreenView();
