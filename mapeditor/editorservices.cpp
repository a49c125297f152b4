#include "mapeditor/editorservices.h"

#include "data/preferences.h"
#include "mapeditor/editor/editormainmenu.h"
#include "mapeditor/editor/editorsession.h"
#include "mapgen/screens/generatorscreenview.h"
#include "platform/entry.h"
#include "ruleservices.h"

void InstallEditorServices() {
    // The map editor reads the battle points of the preferences file with a
    // lower cap than the game.
    gPrefPointsCap = 50000;
    // The game's recorder, notices and resource release, with the editor's
    // session and menu in place of the game's.
    InstallRulesServices();
    gGameHooks.initGame = ResetEditorSession;
    gGameHooks.mainMenu = RunEditorMainMenu;
    gGameHooks.toolTitle = "The Quill Foundry Map Editor";
    gGameHooks.mayClose = MayDropMapInHand;
    InstallGeneratorScreenView();
}
