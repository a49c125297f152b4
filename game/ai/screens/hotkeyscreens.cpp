/*
 * Fills both function pointers in gBattleHotkeyScreens; until then the hotkey code skips those
 * calls.
 */
#include "ai/screens/hotkeyscreens.h"

#include "ai/screens/battlehotkeys.h"
#include "shell/screens/missionpanel.h"
#include "shell/screens/preferencesscreen.h"

void InstallBattleHotkeyScreens() {
    gBattleHotkeyScreens.preferences = PreferencesScreen;
    gBattleHotkeyScreens.missionPanel = DrawMissionPanel;
}
