/*
 * Carries out a unit's load order. A unit that already has a passenger unloads it at once;
 * otherwise LoadMenu draws its buttons and loops until a pair is loaded, a group is mounted or the
 * order is cancelled. Refusals are shown through ShowUnitMessage, which holds the screen for the
 * message delay. LoadMenu returns the unit to go on with, often the carrier, or the plain result
 * of the unloading.
 */
#include "orders/screens/loadmenu.h"

#include "battle/screens/auxiliarymessage.h"
#include "combat/rules/messagedelay.h"
#include "combat/rules/transports.h"
#include "data/battlestate.h"
#include "data/unitrecord.h"
#include "orders/rules/loadpairing.h"
#include "orders/rules/occupancy.h"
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
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "shell/screens/shellscreens.h"

#include <cstdarg>
#include <cstdio>

namespace {

enum : int16_t {
    kZoomInId = 2,
    kZoomOutId = 3,
    kCentreId = 4,
    kCancelId = 5,
    kMountHexId = 6,
    kMountPlatoonId = 7,
};

constexpr IconButton kLoadButtons[] = {
    {kZoomInId, 552, 73, 810, '+', "Zoom the Map\n"},
    {kZoomOutId, 587, 73, 815, '-', "Unzoom the Map\n"},
    {kMountHexId, 552, 103, 770, 'l',
     "Mount up all units into platoon transport(s) - ONLY for this hex"},
    {kMountPlatoonId, 587, 103, 470, 'd',
     "Mount up ALL units into platoon transport(s) - ENTIRE platoon"},
    {kCentreId, 552, 133, 455, 'f', "Centre on the unit"},
    {kCancelId, 587, 133, 835, 'q', "Cancel Load Order\n"},
};

// The current pane is switched only while the buttons are made and is then put back for the map
// drawing.
void DrawLoadMenu() {
    FillPaneRecorded(1, 0);
    ShowSoleMenu(&gMenu);
    ClearButtonHelp();
    // The icon sheet of the map screens that open the menu.
    RequireButtonSheet("newbut.shp");
    const int32_t savedPane = gCurrentPane;
    gCurrentPane = kScreenPane;
    SetCurrentFont(gFontButton);
    // Places of the 640 x 480 layout, moved with the side panel on a wider
    // or taller screen.
    CreateButtonMenu(&gMenu, int16_t(552 + gExtraWidth), int16_t(43 + gExtraHeight), -1,
                     "Load Unit");
    // Each entry is copied, so the offsets go into the copy and the table keeps its 640 x 480
    // places for the next opening.
    for (IconButton b : kLoadButtons) {
        b.x = int16_t(b.x + gExtraWidth);
        b.y = int16_t(b.y + gExtraHeight);
        AddIconButtons(&b, 1);
    }
    gCurrentPane = savedPane;
    DrawMiniMap(gActiveSide, 1);
    PresentBackBuffer();
}

// The refusal of a pick, or -1 with the carrier the pair loads into.
int LoadPicked(int unit, int picked) {
    const char* name = gUnit[picked].name;
    const LoadReport load = LoadUnitWith(unit, picked);
    // The refusal tells whether the pick was allowed at all; only an accepted pick has a loading
    // result worth reading.
    switch (load.refusal) {
    case kLoadPickSelf:
        ShowUnitMessage(unit, "<<<CANNOT LOAD SELF>>>");
        return -1;
    case kLoadPickWrongSide:
        ShowUnitMessage(unit, "<<<WRONG PLAYER>>>");
        return -1;
    case kLoadPickFixedAuxiliary:
        ShowAuxiliaryUnitMessage(1);
        return -1;
    case kLoadPickTooFar:
        ShowUnitMessage(unit, "<<< %.15s IS TOO FAR AWAY>>>", name);
        return -1;
    case kLoadPickFleeing:
        ShowUnitMessage(unit, "<<< %.15s IS FLEEING>>>", name);
        return -1;
    case kLoadPickAccepted:
        break;
    }
    // LoadUnitWith decides which of the two units rides, so the messages below name its passenger
    // and not simply the unit picked.
    const int passenger = load.passenger, r = load.result;
    if (r >= 0) return load.carrier;
    if (r == kLoadTooHeavy)
        ShowUnitMessage(unit, "<<< %.15s IS TOO HEAVY>>>", gUnit[passenger].name);
    else if (r == kLoadCannotLand)
        ShowUnitMessage(unit, "<<<YOU CANNOT LOAD TROOPS HERE>>>");
    else if (r == kLoadChainEndsInVehicle)
        ShowUnitMessage(unit, "<<<ONE VEHICLE ALREADY LOADED>>>");
    else
        ShowUnitMessage(unit, "<<< %.15s NOT LOADED>>>", gUnit[passenger].name);
    return -1;
}

// A mounting result of -1 leaves the ordering unit as the one to go on with; other values pass
// through.
int MountResult(int result, int unit) {
    return result == -1 ? unit : result;
}

} // namespace

void ShowUnitMessage(int unit, const char* format, ...) {
    char text[160];
    va_list args;
    va_start(args, format);
    // A longer text is cut to 159 characters and the closing zero.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    const int32_t savedPane = gCurrentPane;
    FillPaneRecorded(kMessagePane, 0);
    gCurrentPane = kMessagePane;
    gTextBackground = -1;
    SetCurrentFont(gFontValue);
    SetTextInk(14);
    // The finished text goes through "%s", so a percent sign in a unit's name is not read as a
    // format.
    PrintAt(16, 12, "%s", text);
    SetTextInk(10);
    PresentBackBuffer();
    // The message stays up for the delay before the pane is cleared and the unit's status line
    // returns, so the caller is held here.
    WaitMessageDelay();
    FillPaneRecorded(kMessagePane, 0);
    gCurrentPane = savedPane;
    ShowUnitStatusLine(unit, 1);
}

int LoadMenu(int unit) {
    // A unit outside the table comes back unchanged, before its record is touched.
    if (!IsUnitSlot(unit) || unit >= gUnitCount) return unit;
    const UnitRecord& u = gUnit[unit];
    if (u.status >= kStatusRetreating) {
        ShowUnitMessage(unit, "<<< %.15s IS FLEEING>>>", u.name);
        return unit;
    }
    // With a passenger aboard the order means unloading, and no menu opens. The result goes back
    // as it is, refusal codes included.
    if (IsUnitSlot(u.passenger)) {
        const int r = UnloadPassenger(unit, true, 0, 0, 0);
        if (r == kUnloadDeepWater)
            ShowUnitMessage(unit, "<<< %.15s CANNOT UNLOAD HERE>>>", u.name);
        else if (r == kUnloadHelicopterCannotLand)
            ShowUnitMessage(unit, "<<<YOU CANNOT UNLOAD HERE>>>");
        return r;
    }
    const bool inBattle = IsLoadingInBattle();
    const int formation = u.formation;
    DrawLoadMenu();
    ClearMouseClicks();
    int result = unit;
    // Its own loop: a click on the mini-map takes the pass in place of the
    // menu's poll.
    for (bool done = false; !done;) {
        // When the pass fails the loop ends with `result` still the ordering unit, and the menu is
        // closed below as usual.
        if (!ServeScreenPass()) break;
        int16_t id = -1;
        if (MiniMapClick(gActiveSide, 1)) {
            DrawMiniMap(gActiveSide, 1);
            CentreMapOn(gCursorX, gCursorY, 1, gActiveSide);
            PresentBackBuffer();
        } else {
            id = PollMenuInput(1);
        }
        UpdateStatusLine(15, 1);
        switch (id) {
        case kZoomInId:
            ZoomMapBy(1, gActiveSide, 1);
            break;
        case kZoomOutId:
            ZoomMapBy(-1, gActiveSide, 1);
            break;
        case kCancelId:
        case kEscapeId:
            CentreMapOn(gCursorX, gCursorY, 1, gActiveSide);
            done = true;
            break;
        case kCentreId:
            CentreOnUnit(unit);
            PresentBackBuffer();
            break;
        case kMountHexId:
            // The unit's own hex limits the mounting to the formation's units there.
            result = MountResult(
                MountFormationInHex(gActiveSide, formation, gLoc[unit].x, gLoc[unit].y), unit);
            done = true;
            break;
        case kMountPlatoonId:
            // In battle the same call gets -1, -1 in place of a hex and reports the unit to go on
            // with. Outside battle MountFormation gives no result here, so the outermost carrier
            // of the unit is looked up afterwards.
            if (inBattle) {
                result = MountResult(MountFormationInHex(gActiveSide, formation, -1, -1), unit);
            } else {
                MountFormation(gActiveSide, formation);
                result = OutermostCarrier(unit);
            }
            done = true;
            break;
        default:
            // Scrolling is tried before picking, so a pass that scrolls the map does not also pick
            // a unit.
            if (ScrollMapByRequest()) {
                RedrawMap(1, gActiveSide);
            } else if (PickAtPointer()) {
                // The occupancy map is rebuilt before the hex is searched, for the case where no
                // unit was picked directly under the pointer.
                BuildOccupancyMap(gActiveSide);
                int picked = gPickedUnit;
                if (!IsUnitSlot(picked)) picked = FindUnitAtHex(gCursorX, gCursorY);
                if (IsUnitSlot(picked)) {
                    const int carrier = LoadPicked(unit, picked);
                    // A refused pick has already shown its message and leaves the menu open for
                    // another try.
                    if (carrier >= 0) {
                        result = carrier;
                        done = true;
                    }
                }
            }
            break;
        }
        PresentBackBuffer();
    }
    CloseButtonMenu(&gMenu);
    return result;
}
