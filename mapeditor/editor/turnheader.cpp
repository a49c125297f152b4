/*
 * Prints the header with the location or the turn, chosen by gEditorMode, and the visibility and
 * game length in fixed rows.
 */
#include "mapeditor/editor/turnheader.h"

#include "data/battlestate.h"
#include "data/scenario.h"
#include "platform/text.h"
#include "platform/toolkit/startup.h"
#include "shell/screens/shellscreens.h"

void ShowEditorTurnHeader() {
    gCurrentPane = kMessagePane;
    SetCurrentFont(gFontValue);
    SetTextInk(13);
    // The editors name the map's location where a battle shows its turn.
    if (gEditorMode == 1)
        PrintAt(2, 24, "Location: %.30s", gScenario.locationName);
    else
        PrintAt(468, 4, " Turn %d ", gScenario.turn);
    PrintAt(468, 14, " Visibility %d ", gScenario.visibility);
    PrintAt(468, 24, " Length %d ", gScenario.gameLength);
    // Leaves ink 10 set for whatever is printed next.
    SetTextInk(10);
}
