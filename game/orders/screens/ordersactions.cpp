// The buttons and the raw keys of the orders phase.
#include "battle/rules/battleend.h"
#include "battle/rules/turnrecorder.h"
#include "battle/screens/turnreplay.h"
#include "combat/rules/abandon.h"
#include "combat/rules/destruction.h"
#include "combat/rules/messagedelay.h"
#include "combat/rules/morale.h"
#include "combat/rules/recrew.h"
#include "combat/rules/smoke.h"
#include "combat/rules/spotting.h"
#include "combat/rules/transports.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/rules/unitrules.h"
#include "data/scenario.h"
#include "data/screens/saveloadscreens.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "orders/rules/mapmarkers.h"
#include "orders/rules/movementradius.h"
#include "orders/rules/movemessages.h"
#include "orders/rules/moveundo.h"
#include "orders/rules/orderservices.h"
#include "orders/rules/turnend.h"
#include "orders/rules/unitcycling.h"
#include "orders/screens/hqmenu.h"
#include "orders/screens/loadmenu.h"
#include "orders/screens/mapfocus.h"
#include "orders/screens/missionplanner.h"
#include "orders/screens/opfirefilterscreen.h"
#include "orders/screens/ordersbuttons.h"
#include "orders/screens/ordersphase.h"
#include "orders/screens/ordersscreen.h"
#include "orders/screens/rallypointscreen.h"
#include "orders/screens/targetscreens.h"
#include "orders/screens/unitlistscreen.h"
#include "orders/screens/unitpanels.h"
#include "platform/input.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mapunits.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/minimap.h"
#include "platform/mapview/unitpanel.h"
#include "platform/palcycle.h"
#include "platform/screenlayout.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/waits.h"
#include "shell/screens/encyclopaedia.h"
#include "shell/screens/helpscreen.h"
#include "shell/screens/preferencesscreen.h"

namespace {

// Highest zoom step the orders buttons accept; the lowest is 0.
constexpr int kMaxZoom = 5;
constexpr int kRecrewDistance = 1;

// The current unit may be -1 or stale, so this test comes before any use of it as an index into
// the unit tables.
bool HasUnit(const OrdersScreen& s) {
    return s.current >= 0 && s.current < gUnitCount;
}

// Makes another unit current and brings along all that hangs on it: undo position, current
// formation, view and movement radius. A search that found nothing gives a slot out of range, and
// the current unit then stays.
void StepUnit(OrdersScreen& s, int unit) {
    if (unit < 0 || unit >= gUnitCount) return;
    s.current = unit;
    // Recorded at the moment of selection, before the unit can be given a move.
    SaveUndoMove(unit);
    gCurrentFormation = gUnit[unit].formation;
    CentreOnUnit(unit);
    ShowMovementRadius(unit);
}

// Needs a valid current unit, which RunOrdersButton makes sure of, because that unit is the
// fallback whenever the menu or the carrier lookup gives no usable slot.
void HqMenuAction(OrdersScreen& s) {
    const int before = s.current;
    gCurrentFormation = HqMenu(gUnit[before].formation);
    ComputeScreenLayout(1);
    int unit = gHqMenuUnit != -1 ? gHqMenuUnit : before;
    if (unit < 0 || unit >= gUnitCount) unit = before;
    // A unit that is being carried is replaced by its outermost carrier, and the result is checked
    // again before it is used as an index.
    unit = OutermostCarrier(unit);
    if (unit < 0 || unit >= gUnitCount) unit = before;
    s.current = unit;
    SaveUndoMove(unit);
    ShowMovementRadius(unit);
    CentreOnUnit(unit);
}

// This order is open without a current unit, so it finds one itself. The side's first unit is
// taken if there is no current unit, if the HQ menu holds no pick, or if the current unit belongs
// to the other side. The range test stands first in the condition because the last test indexes
// the unit table.
void MissionPlannerAction(OrdersScreen& s) {
    if (!HasUnit(s) || gHqMenuUnit == -1 || gUnit[s.current].side != s.side)
        s.current = FirstUnitOfSide(s.side);
    // The side may have no unit left to offer, and then there is nothing to plan with.
    if (!HasUnit(s)) return;
    if (CanCallArtillery(s.current)) {
        // The mission markers are put up just for the planner and taken down right after it, so
        // they do not stay on the orders map.
        ShowMissionMarkers(gActiveSide);
        MissionPlannerScreen(s.current, 1);
        ClearMissionMarkers(gActiveSide);
        CentreMapOn(gLoc[s.current].x, gLoc[s.current].y, 1, gActiveSide);
    } else {
        ClearTextPane();
        ShowMoveMessage(16, 16, kMoveMessageInk, "%.15s cannot assign artillery",
                        gUnit[s.current].name);
        WaitMessageDelay();
    }
}

void LoadAction(OrdersScreen& s) {
    if (RefusedOffMap(s)) return;
    ClearHexMarks();
    const int u = LoadMenu(s.current);
    // A refusal code or a slot beyond the table is no unit.
    if (u != s.current && u >= 0 && u < gUnitCount) {
        s.current = u;
        ShowMovementRadius(u);
        SaveUndoMove(u);
    }
    // Refreshed even when the current unit stays the same, since loading can change who is
    // carried.
    RefreshUnitTagMarkers();
}

void FireRangeAction(OrdersScreen& s) {
    FireRangeScreen(s.current);
    // With the formation switch on, which the 'a' key flips, the range just set for this unit is
    // handed on to its formation.
    if (gApplyToFormation == 1) ShareFireRangeWithFormation(s.current, s.side);
}

// Puts the map back around the unit information screen. Screens up to 640 pixels wide get a panel
// picture, wider ones a plain filled pane.
void RedrawForInfo(const OrdersScreen& s) {
    if (gScreenWidth <= 640)
        DrawActionIcon(5, 0, 0);
    else
        FillPaneRecorded(0, 0);
    RedrawMap(0, s.side);
    RefreshDisplayFor(kScreenPane);
}

// Goes to a unit picked from the list. The pick is replaced by its carrier if it rides in one, and
// a unit abandoned or worse is not selected.
void UnitListAction(OrdersScreen& s) {
    const int picked = UnitListScreen(s.side, 1);
    if (picked < 0 || picked >= gUnitCount) return;
    const int u = OutermostCarrier(picked);
    if (u < 0 || u >= gUnitCount || gUnit[u].status >= kStatusAbandoned) return;
    s.current = u;
    SaveUndoMove(u);
    // A column of gMaxX or more lies beyond the map, so there is no movement radius to show; such
    // a unit gets its information screen instead.
    if (gLoc[u].x < gMaxX) ShowMovementRadius(u);
    CentreOnUnit(u);
    if (gLoc[u].x >= gMaxX) {
        RedrawForInfo(s);
        // Spotting is worked out again if the information screen reports true, as for the space
        // key.
        if (UnitInfoScreen(u)) UpdateSpotting(u, kSpotAfterMove, 0);
    }
}

void BailOutAction(OrdersScreen& s) {
    if (gUnit[s.current].offMapNow == 1) {
        OrdersNotice("Not available if off map!");
        return;
    }
    // The status values are ordered, so this refuses retreating and everything worse in one test.
    if (gUnit[s.current].status >= kStatusRetreating) {
        OrdersNotice("Not available if fleeing!");
        return;
    }
    const int r = UnloadPassenger(s.current, true, 0, 0, 0);
    // Of the results, -2 and -3 end the order with a message, the first naming the unit. Any other
    // result goes on to the question.
    if (r == -2 || r == -3) {
        if (r == -2)
            ShowUnitMessage(s.current, "<<< %.15s CANNOT UNLOAD HERE>>>", gUnit[s.current].name);
        else
            ShowUnitMessage(s.current, "<<<YOU CANNOT UNLOAD HERE>>>");
        WaitMs(1000);
        return;
    }
    if (!OrdersAsk("Really bail out the crew (Y/N) ? ..")) return;
    const int crew = RetreatMove(s.current, 1, 0);
    // If the bail-out gives the slot of a crew, that crew becomes the current unit; otherwise the
    // old one stays. The spotting update below is for whichever is current then.
    if (crew >= 0 && crew < gUnitCount) s.current = crew;
    UpdateSpotting(s.current, kSpotAfterMove, 0);
}

void ReplayAction(const OrdersScreen& s) {
    const int key = OrdersAskKey("Replay last player's Turn? (Y/N)");
    ClearTextPane();
    // Just the 'n' key declines; any other key goes on to the replay if a recording is available
    // for the side.
    if (key == 'n' || !PlaybackAvailable(s.side)) return;
    ClearHexMarks();
    PlaybackLastTurn(s.side);
}

// Runs a cheat order; the check of the cheat mode lies with the caller.
void CheatAction(OrdersScreen& s, int id) {
    if (id <= kOrdCheatFirst + 4) { // the forced results 1..5
        // The first cheat id gives 1 and the fifth gives 5, the number of the forced result.
        ForceBattleResult(id - (kOrdCheatFirst - 1));
        gOrdersPhaseOver = 1;
        // Ends the orders screen along with the phase, and so keeps RunOrdersButton from asking
        // for another redraw.
        s.exit = true;
    } else if (id == kOrdCheatDestroy && HasUnit(s)) {
        DestroyUnit(s.current, 1, -1);
        // The search starts from the destroyed unit's slot, so the selection moves on from there.
        // If the side has no other unit, the slot stays as it is.
        const int next = NextUnitOfSide(s.current, s.side, 0);
        if (next >= 0 && next < gUnitCount) s.current = next;
    } else if (id == kOrdCheatRecrew && HasUnit(s)) {
        const bool crew = gUnit[s.current].oobType == kCrewUnitType;
        // The first argument is the vehicle and the second the crew, with -1 for the one to be
        // looked for. A selected crew therefore searches for a vehicle, and a selected vehicle for
        // a crew, within one hex.
        const int v = crew ? RecrewVehicle(-1, s.current, kRecrewDistance)
                           : RecrewVehicle(s.current, -1, kRecrewDistance);
        if (v != -1) s.current = v;
    }
}

} // namespace

// Carries out a button of the orders phase. The check at the top means that the cases needing a
// unit can index the unit tables without a test of their own, so a new order that works without a
// unit has to be added to the list of exceptions.
void RunOrdersButton(OrdersScreen& s, int id) {
    const bool unit = HasUnit(s);
    // Every order but the side's own business needs a current unit.
    const bool needsUnit =
        !(id == kOrdHelp || id == kOrdEndTurn || id == kOrdExitGame || id == kOrdZoomIn ||
          id == kOrdZoomOut || id == kOrdSaveGame || id == kOrdPreferences ||
          id == kOrdEncyclopaedia || id == kOrdSmokeToggle || id == kOrdUnitList ||
          id == kOrdReplay || id == kOrdMissionPlanner ||
          (id >= kOrdCheatFirst && id <= kOrdCheatFirst + 4));
    if (needsUnit && !unit) {
        // The HQ menu leaves at once without a unit; the other orders still ask for a redraw.
        if (id == kOrdHqMenu) return;
        s.redraw = true;
        return;
    }
    switch (id) {
    case kOrdHelp:
        StopPaletteCycling();
        ShowHelpScreen(2);
        break;
    case kOrdNextFormation:
        StepUnit(s, FindNextFormation(s.current));
        break;
    case kOrdNextUnit:
        ClearHexMarks();
        StepUnit(s, NextUnitOfSide(s.current, s.side, 0));
        break;
    case kOrdPreviousUnit:
        ClearHexMarks();
        StepUnit(s, PreviousUnitOfSide(s.current));
        break;
    case kOrdHqMenu:
        HqMenuAction(s);
        break;
    case kOrdMissionPlanner:
        MissionPlannerAction(s);
        break;
    case kOrdRally:
        Rally(s.current, 1);
        break;
    case kOrdLoad:
        LoadAction(s);
        break;
    case kOrdUndo:
        // In email games the order is replaced by a message. The key that closes it is cleared, so
        // that it is not taken as the next command.
        if (IsPbemGame()) {
            OrdersMessage("Undo may not be used in email games.  Press a key to continue...");
            WaitForKeyOrClick();
            gLastKey = 0;
        } else {
            UndoLastMove();
        }
        break;
    case kOrdTarget:
        if (RefusedOffMap(s)) break;
        // Spotting is brought up to date first, so the target screen works with what the unit can
        // see now.
        UpdateSpotting(s.current, kSpotLookOut, 1);
        TargetScreen(s.current, gUnit[s.current].target);
        break;
    case kOrdFire:
        FireCommand(s);
        break;
    case kOrdAreaFire:
        AreaFireOrder(s);
        break;
    case kOrdDirectSmoke:
        DirectFireSmokeOrder(s);
        break;
    case kOrdSmokeToggle:
        // Flips between 0 and 1 and relies on the flag holding nothing else: a 2 would turn into
        // 255.
        gShowSmoke = uint8_t(1 - gShowSmoke);
        ClearHexMarks();
        break;
    case kOrdZoomIn:
    case kOrdZoomOut: {
        const int zoom = gZoom + (id == kOrdZoomIn ? 1 : -1);
        // At either end the step is dropped, so zooming in from 5 leaves 5, yet the map is still
        // centred on the cursor and the minimap drawn again.
        if (zoom >= 0 && zoom <= kMaxZoom) SetZoom(zoom);
        CentreMapOn(gCursorX, gCursorY, 1, s.side);
        DrawMiniMap(int16_t(s.side), 1);
        break;
    }
    case kOrdSaveGame:
        if (IsPbemGame()) {
            OrdersMessage("Email Games are auto-saved.  Press any key to continue game...");
            WaitForKeyOrClick();
            gLastKey = 0;
        } else {
            SaveGameScreen(0);
        }
        break;
    case kOrdFireRange:
        FireRangeAction(s);
        break;
    case kOrdEndTurn:
        EndTurnOrder(s);
        break;
    case kOrdExitGame:
        ExitGameOrder(s);
        break;
    case kOrdPreferences:
        PreferencesScreen(0, 0);
        break;
    case kOrdUnitView:
        MarkVisibleHexes(s.current);
        break;
    case kOrdRallyHex: {
        // The rally screen gets its own variable, which is checked before it becomes the current
        // unit, so a slot out of range cannot reach the orders screen.
        int16_t u = int16_t(s.current);
        RallyPointScreen(u);
        if (u >= 0 && u < gUnitCount) s.current = u;
        break;
    }
    case kOrdEncyclopaedia:
        EncyclopaediaScreen();
        break;
    case kOrdUnitList:
        UnitListAction(s);
        break;
    case kOrdBailOut:
        BailOutAction(s);
        break;
    case kOrdReplay:
        ReplayAction(s);
        break;
    default:
        // The cheat ids have no case of their own and are accepted only while the cheat mode is 1.
        if (id >= kOrdCheatFirst && id <= kOrdCheatRecrew && gCheatMode == 1) CheatAction(s, id);
        break;
    }
    // Orders can change almost anything on the screen, so a redraw is asked for after each, except
    // when the phase is being left.
    if (!s.exit) s.redraw = true;
}

namespace {

// A display switch with its message at (5, 5) of the message pane.
void ToggleWithMessage(uint8_t& flag, const char* whenOn, const char* whenOff) {
    // Any non-zero value counts as on and becomes 0. The message is then chosen by the new value,
    // and stays up for a second.
    flag = uint8_t(flag ? 0 : 1);
    ClearTextPane();
    ShowMoveMessage(5, 5, kMoveMessageInk, "%s", flag ? whenOn : whenOff);
    WaitMs(1000);
}

// The refusals are tested in order and the first that applies is shown, so an off-map unit gets
// that message whatever its other state.
void SmokeDischargersKey(const OrdersScreen& s) {
    const UnitRecord& u = gUnit[s.current];
    if (u.offMapNow == 1)
        OrdersNotice("Not available if off map! ..");
    else if (u.landingState == 4)
        OrdersNotice("Not available to swimming DD tank! ..");
    else if (u.landingState == 5)
        OrdersNotice("Not available to snorkelling tank! ..");
    else if (u.status > kStatusPinned)
        OrdersNotice("Not available if fleeing! ..");
    else
        FireSmokeDischargers(s.current);
}

} // namespace

// Handles the keys that have no button. Unlike RunOrdersButton it has no common redraw at the end,
// so each case that changes the map display sets the flag itself, and each that needs a unit tests
// for one.
void RunOrdersKey(OrdersScreen& s, int key) {
    const bool unit = HasUnit(s);
    switch (key) {
    case ' ':
        if (!unit) break;
        if (UnitInfoScreen(s.current)) {
            RedrawForInfo(s);
            UpdateSpotting(s.current, kSpotAfterMove, 0);
        }
        // The information screen built its own buttons in the menu: the
        // orders panel's are built again with the redraw.
        s.redraw = true;
        break;
    case '.':
        gPref[kPrefHexGrid] = int16_t(gPref[kPrefHexGrid] ? 0 : 1);
        s.redraw = true;
        break;
    case '\\': {
        // The preference is wider than the byte the helper flips, so it goes through a local byte
        // and is written back.
        uint8_t on = gPref[kPrefObjectiveFlags] ? 1 : 0;
        ToggleWithMessage(on, "Victory hex display ENABLED", "DISABLED Victory hex display");
        gPref[kPrefObjectiveFlags] = on;
        s.redraw = true;
        break;
    }
    case '0':
        if (unit) OpFireFilterScreen(s.current);
        s.redraw = true;
        break;
    case '1':
        ShowPbemSecurityStatus(1);
        s.redraw = true;
        break;
    case '5':
        gShowUnitLabels = uint8_t(gShowUnitLabels ? 0 : 1);
        s.redraw = true;
        break;
    case '8':
        if (!unit) break;
        ReverseVehicle(s.current, s.side, 1);
        // The facing has changed, so the movement radius is worked out again for the unit's new
        // position.
        ShowMovementRadius(s.current);
        break;
    case '\r':
    case '\n':
        // Enter stands in for a left click, which the normal mouse handling then picks up.
        gLeftClick = 1;
        break;
    case '`':
    case 'd':
        if (unit) SmokeDischargersKey(s);
        break;
    case 'a':
        // Changes no picture, so no redraw is asked for. FireRangeAction reads the switch when a
        // range has been set.
        gApplyToFormation = uint8_t(gApplyToFormation ? 0 : 1);
        break;
    case 'c':
        if (unit) TakeCover(s.current, 0);
        break;
    case 'm':
        ToggleWithMessage(gShowMapTexts, "Map text ENABLED", "Map text OFF");
        s.redraw = true;
        break;
    case '|': {
        // The flag means hidden, so the text for on says that the wreck display is disabled.
        ToggleWithMessage(gHideWrecks, "DISABLED wrecks display", "ENABLED wrecks display");
        s.redraw = true;
        break;
    }
    case 'w':
        if (unit) FireOneWeapon(s);
        break;
    default:
        break;
    }
}
