#include "gameservices.h"

#include "battle/rules/battleservices.h"
#include "data/stateservices.h"
#include "platform/entry.h"
#include "platform/recorder.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/waits.h"
#include "shell/core/initgame.h"
#include "shell/core/nations.h"
#include "shell/screens/mainmenu.h"

void InstallGameServices() {
    gGameHooks.initGame = InitGame;
    gGameHooks.mainMenu = MainMenu;
    gGameHooks.releaseResources = ReleaseStartupResources;
    InstallRecorder(TurnRecorderService());
    StateServices state;
    state.notice = ShowNoticeAndWaitForKey;
    state.nationName = NationNameOfCode;
    InstallStateServices(state);
}
