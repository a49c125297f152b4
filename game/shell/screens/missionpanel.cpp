#include "shell/screens/missionpanel.h"

#include "data/scenario.h"
#include "platform/filehelpers.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/startup.h"
#include "shell/screens/shellscreens.h"

const char* const kMissionNames[8] = {"Assault",    "Advance",    "Delay",      "Defend",
                                      "East Front", "West Front", "Asia Front", "Pacific Front"};

int InsigniaNation(int side) {
    if (side == 1 && gScenario.nation[0] == gScenario.nation[1]) return 51;
    return gScenario.nation[side == 1 ? 1 : 0];
}

void DrawMissionPanel(int16_t side, int16_t mission) {
    // The battle screens' panes, at the screen's corner.
    ComputeScreenLayout();
    gTextBackground = -1;
    gCurrentPane = 1;
    SetTextInk(10);
    SetCurrentFont(gFontButton);
    PrintAt(25, 58, "MISSION\n");
    PrintAt(25, 70, "%s", mission >= 0 && mission < 8 ? kMissionNames[mission] : "");
    PrintAt(25, 90, "Turn %2d", gScenario.turn);
    // The insignia sheet holds one frame per nation code.
    if (UseButtonSheet("Icon0095.shp"))
        DrawShapeFrame(gPaneTable[1], gButtonSheet, InsigniaNation(side), 38, 25);
    RefreshDisplay();
    SetCurrentFont(gFontValue);
}
