// The menus between the battle driver and a human player: the start of a
// turn, the start of a deployment, who plays each side, and the automatic
// saved game of slot 0.
#pragma once

// The menu before a side's orders. Sets gViewSide to the side; false only
// when the player failed the password three times.
bool StartTurnMenu(int side);
// The menu before a side deploys; false only when the player failed the
// password three times.
bool DeployMenu(int side);
// "SET PLAYER CONTROL": -11 when the main menu starts a prepared scenario,
// -1 otherwise.
void PlayerControlMenu(int mode);
// Keeps the automatic saved game in slot 0 (not in a PBEM game).
void AutoSaveGame(int side);
