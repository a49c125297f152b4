#include "mapeditor/editorservices.h"

#include "battle/rules/turnrecorder.h"
#include "data/nations.h"
#include "data/preferences.h"
#include "data/stateservices.h"
#include "mapeditor/editor/editormainmenu.h"
#include "mapeditor/editor/editorsession.h"
#include "mapgen/screens/generatorscreenview.h"
#include "platform/entry.h"
#include "platform/recorder.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/waits.h"

void InstallEditorServices() {
    // The map editor reads the battle points of the preferences file with a
    // lower cap than the game.
    gPrefPointsCap = 50000;
    gGameHooks.initGame = ResetEditorSession;
    gGameHooks.mainMenu = RunEditorMainMenu;
    gGameHooks.releaseResources = ReleaseStartupResources;
    gGameHooks.toolTitle = "The Quill Foundry Map Editor";
    gGameHooks.mayClose = MayDropMapInHand;
    InstallRecorder(TurnRecorderService());
    StateServices state;
    state.notice = ShowNoticeAndWaitForKey;
    state.nationName = NationNameOfCode;
    InstallStateServices(state);
    InstallGeneratorScreenView();
}
