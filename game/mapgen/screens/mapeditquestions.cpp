/*
 * Asks the map-wide questions of the edit screens and carries out the answers on the shared map
 * globals. A question reads one key, and only an accepted answer leads on to the caller's optional
 * beforeChange hook, which runs ahead of the first write and so still meets the old map. The edits
 * then refresh the view around the cursor hex. The base ground and help functions ask nothing and
 * skip the hook.
 */
#include "mapgen/screens/mapeditquestions.h"

#include <cctype>

#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/scenario.h"
#include "mapgen/rules/citygrid.h"
#include "mapgen/rules/mapedits.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/shores.h"
#include "mapgen/rules/streams.h"
#include "mapgen/rules/waterfinish.h"
#include "platform/input.h"
#include "platform/mapmodel/hexedges.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mappick.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/minimap.h"
#include "platform/palcycle.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/prompts.h"
#include "platform/toolkit/waits.h"
#include "shell/screens/helpscreen.h"

namespace {

constexpr int kEditorHelpTopic = 4;

void ClearMessagePane() {
    ClearTextPane();
}

void BeforeChange(const EditTools& t) {
    if (t.beforeChange) t.beforeChange();
}

} // namespace

int AskMapEditKey(int16_t x, int16_t y, const char* question) {
    ClearTextPane();
    PrintAt(x, y, "%s", question);
    return WaitForAnswerKey();
}

bool AskStreamsToRivers(const EditTools& t) {
    if (AskMapEditKey(2, 2, "Are you sure you wish to convert all streams to rivers? Y/N") != 'y')
        return false;
    PrintAt(2, 12, "How wide do you want to make it? ( range is 0 - 9 ):   ");
    PrintAt(2, 22,
            "NOTE: Rivers will be twice as wide as the number entered. Entering 0 will "
            "convert the stream to swampland.");
    const int key = WaitForAnswerKey();
    BeforeChange(t);
    // The digit goes in one higher: '0' gives 1, '3' gives 4 and '9' gives 10. Any other key, or a
    // click (key 0), still converts, with 2, the same as typing '1'.
    ConvertStreamsToRivers(key >= '0' && key <= '9' ? key - '0' + 1 : 2);
    BuildHexEdges();
    ShowCursorHexOwnSide();
    MarkMiniMapDirty();
    ClearMessagePane();
    return true;
}

bool AskBeachStrip(const EditTools& t) {
    const int key = AskMapEditKey(2, 2, "Make a beach on the Left or the Right? L/R");
    const bool added = key == 'l' || key == 'r';
    // A click comes back as 0 and so counts as neither side: the map stays as it is and the hook
    // is not run.
    if (added) {
        BeforeChange(t);
        AddBeachStrip(key == 'l' ? 0 : 1);
        ShowCursorHexOwnSide();
        MarkMiniMapDirty();
    }
    ClearMessagePane();
    return added;
}

int16_t PromptCityGridSize(int pane, int16_t cancelled) {
    int32_t size = cancelled;
    // On a cancel, whatever the prompt left in `size` is overwritten. The limits below apply to
    // `cancelled` too: 0 becomes 1, 250 becomes 99.
    if (!PromptLong(pane, "Enter how large a city grid you want to place: ", 4, &size))
        size = cancelled;
    return int16_t(size < 1 ? 1 : size > 99 ? 99 : size);
}

void PlaceCityGridAtCursor(EditTools& t, int16_t size) {
    // The placer mode is shared with the house tools, so it is set to 0 only while the grid is
    // laid and then put back.
    const int16_t savedMode = gBuildingPlacerMode;
    gBuildingPlacerMode = 0;
    BeforeChange(t);
    PlaceCityGrid(gCursorX, gCursorY, size);
    gBuildingPlacerMode = savedMode;
    FinishWaterHexes();
    // Built after the water finishing, as the paint tools do, so that the edges come from the
    // finished hexes.
    BuildHexEdges();
    ShowCursorHexOwnSide();
    MarkMiniMapDirty();
    t.tool = 0;
}

void AskEraseMap(const EditTools& t) {
    if (AskMapEditKey(2, 2, "Erase the Map  Y/N ") == 'y') {
        BeforeChange(t);
        ClearMap();
        gWideRiver = 0;
        gBeach = 0;
        ShowCursorHexOwnSide();
        gShowMapTexts = 1;
    }
    ClearMessagePane();
}

void SwitchJungleLook(uint8_t entryTerrainClass) {
    SwitchJungleMap(entryTerrainClass);
    SetBaseGroundFromSeason();
}

void SetBaseGroundFromSeason() {
    if (gScenario.season == 1) {
        gBaseGroundType = 1;
        PickSummerGroundType();
    } else if (gScenario.season == 2) {
        // Winter has one fixed type; the other two branches also run a picker after setting
        // theirs.
        gBaseGroundType = 18;
    } else {
        // Any season other than 1 and 2 lands here, not just desert's 0.
        gBaseGroundType = 36;
        PickDesertGroundType();
    }
}

void ShowMapEditHelp() {
    StopPaletteCycling();
    ShowHelpScreen(kEditorHelpTopic);
    // Leaves the screen blank, so the caller must redraw; Act sets `redraw` before it calls.
    ClearScreen(0);
    StartPaletteCycling();
}
