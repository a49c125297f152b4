// The screens the battle hotkeys open while the computer plays.
#pragma once

// Hands the preferences screen and the mission panel to the hotkeys.
void InstallBattleHotkeyScreens();
