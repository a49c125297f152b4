/*
 * Fills the entry hooks, the recorder and the state services in one call; the services struct is
 * completed locally, both callbacks set, before it is handed over for installation.
 */
#include "ruleservices.h"

#include "battle/rules/turnrecorder.h"
#include "data/nations.h"
#include "data/stateservices.h"
#include "platform/entry.h"
#include "platform/recorder.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/waits.h"
#include "shell/core/initgame.h"

void InstallRulesServices() {
    gGameHooks.initGame = InitGame;
    gGameHooks.releaseResources = ReleaseStartupResources;
    InstallRecorder(TurnRecorderService());
    StateServices state;
    state.notice = ShowNoticeAndWaitForKey;
    state.nationName = NationNameOfCode;
    InstallStateServices(state);
}
