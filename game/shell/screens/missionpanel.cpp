#include "shell/screens/missionpanel.h"

#include "battle/rules/nationicons.h"
#include "data/scenario.h"
#include "platform/filehelpers.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/startup.h"
#include "shell/screens/shellscreens.h"

const char* const kMissionNames[8] = {"Assault",    "Advance",    "Delay",      "Defend",
                                      "East Front", "West Front", "Asia Front", "Pacific Front"};

void DrawMissionPanel(int16_t side, int16_t mission) {
    // The battle screens' panes, at the screen's corner.
    ComputeScreenLayout();
    gTextBackground = -1;
    gCurrentPane = 1;
    SetTextInk(10);
    SetCurrentFont(gFontButton);
    PrintAt(25, 58, "MISSION\n");
    // A code outside the table names nothing rather than reading past it.
    PrintAt(25, 70, "%s", mission >= 0 && mission < 8 ? kMissionNames[mission] : "");
    PrintAt(25, 90, "Turn %2d", gScenario.turn);
    // The insignia sheet holds one frame per insignia, which nations share
    // and some change with the battle's date.
    if (UseButtonSheet("Icon0095.shp"))
        DrawShapeFrame(gPaneTable[1], gButtonSheet, NationIconIndex(InsigniaNation(side), 3), 38,
                       25);
    RefreshDisplay();
    SetCurrentFont(gFontValue);
}
