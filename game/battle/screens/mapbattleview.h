// The battle view of the game's screen: what a rule shows goes to the map
// view, the message pane and the top line, the sounds to the sound list.
#pragma once

// Installs the map view's battle view (the programs do at start-up).
void InstallMapBattleView();
