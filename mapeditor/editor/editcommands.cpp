#include "mapeditor/editor/editcommands.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/commentfile.h"
#include "data/gamefilekinds.h"
#include "data/maprecords.h"
#include "data/preferences.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/screens/saveloadscreens.h"
#include "data/tilelayers.h"
#include "mapeditor/editor/editormainmenu.h"
#include "mapeditor/editor/selectionzone.h"
#include "mapeditor/editor/undoring.h"
#include "mapgen/rules/buildings.h"
#include "mapgen/rules/citygrid.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/regiontables.h"
#include "mapgen/rules/shores.h"
#include "mapgen/rules/streams.h"
#include "mapgen/rules/waterfinish.h"
#include "mapgen/screens/mapcommands.h"
#include "mapgen/screens/mapeditquestions.h"
#include "orders/rules/orderservices.h"
#include "platform/entry.h"
#include "platform/input.h"
#include "platform/mapmodel/hexedges.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mappick.h"
#include "platform/mapview/mapunits.h"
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
#include "shell/screens/shellscreens.h"

namespace {

constexpr int kMessageInk = 12;
constexpr int kAlertInk = 15;

void ClearMessagePane(int colour = 0) {
    ClearTextPane();
    if (colour && gPaneTable[kMessagePane]) GfxFill(gPaneTable[kMessagePane], colour);
}

void ShowMessage(int colour, int16_t x, int16_t y, const char* text) {
    ClearMessagePane(colour);
    PrintAt(x, y, "%s", text);
    RefreshDisplay();
}

// Waits for a key or a click; the key in lower case (0 for a click or a key
// that types no character), taken.
int ReadAnswerKey() {
    WaitForKeyOrClick();
    const int key = std::tolower(static_cast<unsigned char>(TypedLastKey()));
    gLastKey = 0;
    return key;
}

int AskKey(int colour, int16_t x, int16_t y, const char* question) {
    ShowMessage(colour, x, y, question);
    return ReadAnswerKey();
}

// A loaded map replaces the one in hand: its unsaved work is saved or
// dropped only as the user answers.
void LoadMapForEditing() {
    StopPaletteCycling();
    if (!MayDropMapInHand()) return;
    if (LoadMapScreen()) {
        MarkMiniMapDirty();
        gShowMapTexts = 1;
        gUrbanisation = -1;
    }
}

void PasteAtCursor() {
    ClearHexMarks();
    if (IsHexInTables(gCursorX, gCursorY)) MutableHex(gCursorX, gCursorY).mark = 1;
    CentreMapOn(gCursorX, gCursorY, 1, 2);
    if (AskKey(0, 2, 2, "Paste here? [Y/N]") == 'y') {
        PushUndoSnapshot();
        PasteAtHex(gCursorX, gCursorY);
        ShowCursorHexOwnSide();
        MarkMiniMapDirty();
    }
    ClearMessagePane();
    ClearHexMarks();
}

// The three questions that change the whole map or the zone on "y".
void AskAndRun(EditScreenState& s, const char* question, void (*run)()) {
    if (AskKey(kMessageInk, 3, 3, question) != 'y') {
        s.redraw = false; // the question stays until the next redraw
        return;
    }
    PushUndoSnapshot();
    run();
    ClearHexMarks();
    ResetSelectionZone();
    s.clearPane1 = true;
    s.redraw = true; // the normal panel over the changed map
}

bool RunZoneCommand(EditScreenState& s, int16_t id) {
    switch (id) {
    case 345:
        ResetSelectionZone();
        gSelectionZone.selecting = 1;
        s.clearPane1 = true;
        break;
    case 339:
        ResetSelectionZone();
        SetSelectionAnchor();
        break;
    case 340:
        SetSelectionCorner();
        break;
    case 341:
        ResetSelectionZone();
        SetSelectionCorner();
        s.clearPane1 = true;
        break;
    case 342:
    case 343:
        CopySelectionToPasteBuffer(id == 343);
        ResetSelectionZone();
        gPasteAvailable = 1;
        s.clearPane1 = true;
        break;
    case 344:
        SelectWholeMap();
        break;
    case 349:
        PasteAtCursor();
        break;
    case 351:
        AskAndRun(s, "Remove ALL damage from the Map [Y/N]?\n", RemoveAllDamage);
        return true;
    case 352:
        AskAndRun(s, "CLEAR All terrain from the selection [Y/N]?\n", ZapSelection);
        return true;
    case 353:
        AskAndRun(s, "Remove ALL damage from the Selection [Y/N]?\n", RemoveDamageInSelection);
        return true;
    default:
        return false;
    }
    if (id != 351 && id != 352 && id != 353) s.tools.tool = kNoTool;
    s.redraw = true;
    return true;
}

} // namespace

bool QuickSaveMap() {
    SetMouseCursor(kCursorHourglass);
    // The files are written before the message is shown: a window closed
    // while the message is up finds the map already saved.
    std::memset(gMapComment, 0, sizeof gMapComment);
    std::snprintf(gMapComment, sizeof gMapComment, "AUTO-SAVE MAP %d", kQuickSaveSlot);
    WriteMapComment(kQuickSaveSlot);
    const SaveChunkList list = MapLoadChunkList();
    const bool ok = WriteGameFile(kSaveKindMap, kQuickSaveSlot, 0, &list) != 0;
    // A save that failed says only so: the map stays in memory as it was.
    if (ok) {
        ShowMessage(kMessageInk, 2, 2, "AUTO Saved Map to save slot 999...");
        WaitMs(1000);
    } else {
        ShowMessage(kAlertInk, 2, 2, " *** AUTO Save to map save slot 999 - FAILED !! *** ");
        WaitMs(5000);
    }
    SetMouseCursor(kCursorArrow);
    return ok;
}

bool RunEditCommand(EditScreenState& s, int16_t id) {
    if (RunZoneCommand(s, id)) return true;
    s.redraw = true;
    switch (id) {
    case 20:
        // Any answer but "y" leaves the question on the message line.
        s.redraw = AskStreamsToRivers(s.tools);
        break;
    case 21:
        s.redraw = AskBeachStrip(s.tools);
        break;
    case 23:
        // A cancelled prompt counts as a size below 1: a grid of size 1.
        s.cityGridSize = PromptCityGridSize(kMessagePane, 1);
        PlaceCityGridAtCursor(s.tools, s.cityGridSize);
        break;
    case 27:
        AskEraseMap(s.tools);
        break;
    case 33:
        SaveMapScreen();
        ShowCursorHexOwnSide();
        break;
    case 121:
        SwitchJungleLook(s.openingTheatre);
        break;
    case 333:
        ShowMapEditHelp();
        break;
    case kClearCursorId:
        s.tools.tool = kNoTool;
        ShowMessage(kMessageInk, 3, 3, "Cleared Mouse Terrain Placement");
        WaitMs(333);
        break;
    case 334:
        SaveUserSnapshot();
        break;
    case 337:
        RestoreUserSnapshot();
        break;
    case 335:
        UndoEdit();
        break;
    case 336:
        RedoEdit();
        break;
    case 338:
        LoadMapForEditing();
        break;
    case kQuickSaveId:
        QuickSaveMap();
        break;
    case 347:
        RunRegionWithGeneratorCommand(s.keep);
        break;
    case 348:
        // The same region's map again; the deep-winter option comes back
        // from the record too.
        if (RegenerateSameRegion(s.keep)) RetakeRecordedOptions(s.keep.options);
        break;
    case 354:
        OpenMapGeneratorFromEdit(s.keep);
        break;
    default:
        s.redraw = false;
        return false;
    }
    return true;
}

void RunEditKey(EditScreenState& s, int key) {
    if (key == '\r') {
        s.enterPressed = true;
        gLastKey = 0;
        return;
    }
    // The game's map edit keys, but for the beach and river switches and the
    // two region keys, which are this screen's buttons.
    static constexpr char kKeys[] = "#*<>.;_m|";
    if (key <= 0 || !std::strchr(kKeys, key)) return;
    // Taken before its command runs: the key that opens a prompt is not
    // typed into it, the keys typed after it are.
    gLastKey = 0;
    if (HandleMapEditKey(key, s.keep)) s.redraw = true;
}
