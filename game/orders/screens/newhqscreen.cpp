/*
 * Puts a unit into another formation, chosen by a click on the map. GetNewHqScreen first asks
 * NewHqRefusalOf whether the unit may move at all; a refusal shows its message for a while and
 * ends the call. Otherwise a screen loop runs, in which map picks arrive in the global gPickedUnit
 * and AssignToFormationOf judges them, ending the loop with a message or letting the player go on.
 * Drawing hangs on one flag, which the loop body sets and the draw step clears. The drawing
 * helpers borrow the global current pane and put it back.
 */
#include "orders/screens/newhqscreen.h"

#include "combat/rules/messagedelay.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/unitrecord.h"
#include "orders/rules/newhq.h"
#include "orders/screens/mapfocus.h"
#include "orders/screens/subscreenparts.h"
#include "orders/screens/unitpanels.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mappick.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/minimap.h"
#include "platform/mapview/unitpanel.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "platform/toolkit/waits.h"
#include "shell/screens/shellscreens.h"

#include <cstdio>

namespace {

enum : int16_t { kFindUnitId = 2, kZoomInId = 3, kZoomOutId = 4, kQuitId = 5 };

constexpr IconButton kNewHqButtons[] = {
    {kZoomInId, 4, 20, 300, '+', "Zoom the Map\n"},
    {kZoomOutId, 36, 20, 305, '-', "Unzoom the Map\n"},
    {kFindUnitId, 68, 20, 455, 'f', "Go to the Current Unit\n"},
    {kQuitId, 36, 50, 440, 'q', "Quit and Return to the Deploy Menu\n"},
};

// Two lines over the unit's status panel in the message pane.
void ShowTwoLines(int unit, const char* first, const char* second) {
    // The pane is filled and the status line drawn before the text, since both texts are printed
    // over them with no background of their own.
    FillPaneRecorded(kMessagePane, 0);
    ShowUnitStatusLine(unit, 1);
    const int32_t savedPane = gCurrentPane;
    gCurrentPane = kMessagePane;
    gTextBackground = -1;
    SetCurrentFont(gFontValue);
    SetTextInk(14);
    PrintAt(240, 2, "%s", first);
    PrintAt(240, 12, "%s", second);
    SetDefaultTextColours();
    gCurrentPane = savedPane;
    // Refreshed here because the callers go straight into a wait, during which the message has to
    // be visible.
    RefreshDisplay();
}

// Gives the first half of a sentence that the caller ends with "be assigned to other formations!".
// Levels other than 1 to 3 get the platoon wording.
const char* HeadquartersLine(int level) {
    switch (level) {
    case 1:
        return "Company HQ units may not";
    case 2:
        return "A Batallion HQ unit may not";
    case 3:
        return "The Battle group HQ unit may not";
    default:
        return "Platoon HQ units may not";
    }
}

void Draw(int unit) {
    FillPaneRecorded(1, 0);
    ShowSoleMenu(&gMenu);
    RequireButtonSheet("newbut.shp"); // the deployment screen's icons
    DrawActionIcon(kScreenPane, 12, 0);
    ShowUnitStatusLine(unit, 0);
    int32_t savedPane = gCurrentPane;
    gCurrentPane = kMessagePane;
    gTextBackground = -1;
    SetCurrentFont(gFontValue);
    SetTextInk(14);
    PrintAt(220, 2, "GET NEW HQ UNIT");
    DrawMiniMap(int16_t(gActiveSide), 0);
    RedrawMap(1, gActiveSide);
    gCurrentPane = 1;
    SetCurrentFont(gFontLabel);
    SetTextInk(1);
    // The menu has to exist before AddIconButtons can fill it, so a redraw builds all four buttons
    // again.
    CreateButtonMenu(&gMenu, 4, 1, -1, " ");
    PrintAt(18, 4, "GET NEW HQ");
    AddIconButtons(kNewHqButtons);
    SetDefaultTextColours();
    gCurrentPane = savedPane;
    RefreshDisplayFor(kScreenPane);
}

} // namespace

void GetNewHqScreen(int unit) {
    if (!IsUnitSlot(unit) || unit >= gUnitCount) return;
    ClearActiveMenus();
    ClearButtonHelp();
    // Taken at entry for the headquarters message; the assignment message reads the unit's
    // formation again, since it has changed by then.
    const int formation = gUnit[unit].formation;
    switch (NewHqRefusalOf(unit)) {
    case kNewHqSupportUnit:
        ShowTwoLines(unit, "Support units may not", "be assigned new HQs");
        WaitMessageDelay();
        return;
    case kNewHqHeadquarters:
        gPickedUnit = -1;
        ShowTwoLines(unit, HeadquartersLine(gForm[formation].level),
                     "be assigned to other formations!");
        WaitMs(2000);
        return;
    case kNewHqAllowed:
        break;
    }
    // A pick left over from an earlier screen would otherwise be judged as the player's choice on
    // the first pass.
    gPickedUnit = -1;
    bool redraw = true;
    const auto drawIfFlagged = [&] {
        if (!redraw) return;
        Draw(unit);
        redraw = false;
    };
    RunScreenLoop(drawIfFlagged, [&](int16_t id) {
        bool done = false;
        // The minimap is tried only when the pass brought no button. Its clicks are then cleared,
        // so the same click is not also taken as a pick on the main map below.
        if (id < 0 && MiniMapClick(int16_t(gActiveSide), 1)) {
            ClearMouseClicks();
            redraw = true;
        }
        SetTextInk(10);
        UpdateStatusLine(15, 1);
        // Scrolling and picking wait while a redraw is due, and a scroll in turn holds back the
        // pick, so a click is matched against the map as it was last drawn.
        if (!redraw && ScrollMapByRequest()) redraw = true;
        if (!redraw && PickAtPointer()) redraw = true;
        switch (AssignToFormationOf(unit, gPickedUnit, gActiveSide)) {
        case kNewHqPickCoreRefused:
            FillPaneRecorded(kMessagePane, 0);
            CentreOnUnit(unit);
            ShowTwoLines(unit, "Core units may not", "be assigned to support formations!");
            WaitMs(2000);
            done = true;
            break;
        case kNewHqPickAssigned: {
            char second[40];
            std::snprintf(second, sizeof second, "FORMATION %s ",
                          FormationLetters(gUnit[unit].formation));
            ShowTwoLines(unit, "UNIT ASSIGNED TO ", second);
            WaitMessageDelay();
            done = true;
            break;
        }
        case kNewHqPickIgnored:
            break;
        }
        // Each pick is judged once; without the reset an ignored unit would be judged again on
        // every pass.
        gPickedUnit = -1;
        switch (id) {
        case kZoomInId:
            ZoomMapBy(1, gActiveSide, 1);
            break;
        case kZoomOutId:
            ZoomMapBy(-1, gActiveSide, 1);
            break;
        case kFindUnitId:
            CentreOnUnit(unit);
            redraw = true;
            break;
        case kQuitId:
            // Quit centres the map on the cursor before leaving, while Escape leaves the view as
            // it is. Both then put the cursor on the unit's hex after the loop.
            CentreMapOn(gCursorX, gCursorY, 1, gActiveSide);
            done = true;
            break;
        case kEscapeId:
            done = true;
            break;
        default:
            break;
        }
        PresentBackBuffer();
        return !done;
    });
    gCursorX = gLoc[unit].x;
    gCursorY = gLoc[unit].y;
    CloseButtonMenu(&gMenu);
    ClearMouseClicks();
    ClearActiveMenus();
}
