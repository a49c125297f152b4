/*
 * Runs one side's orders turn as a loop of passes over the map screen. Enter prepares the turn
 * once: recording, auto-save, unit readiness and the first current unit. Each Pass then redraws if
 * asked, polls the buttons, hands on keys and map clicks, and replaces a current unit that was
 * lost. The OrdersScreen passed to every step holds the shared state; handlers ask for a full
 * repaint by setting its redraw flag and end the phase through its exit flag. A current unit below
 * 0 means none, so code that indexes the unit tables checks for it first.
 */
#include "orders/screens/ordersphase.h"

#include "battle/rules/battleend.h"
#include "battle/rules/forcestate.h"
#include "battle/rules/nationicons.h"
#include "battle/rules/reinforcements.h"
#include "battle/rules/turnrecorder.h"
#include "battle/screens/battlemenupage.h"
#include "battle/screens/turnmenus.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/shots.h"
#include "combat/rules/spotting.h"
#include "combat/rules/spottingruns.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/pbemstore.h"
#include "data/playercontrol.h"
#include "data/recordertables.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "orders/rules/movementradius.h"
#include "orders/rules/moveundo.h"
#include "orders/rules/occupancy.h"
#include "orders/rules/orderservices.h"
#include "orders/rules/ordersstart.h"
#include "orders/rules/unitcycling.h"
#include "orders/screens/mapfocus.h"
#include "orders/screens/ordersbuttons.h"
#include "orders/screens/ordersscreen.h"
#include "orders/screens/unitpanels.h"
#include "platform/backend.h"
#include "platform/entry.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mappick.h"
#include "platform/mapview/mapunits.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/minimap.h"
#include "platform/mempool.h"
#include "platform/palcycle.h"
#include "platform/sal.h"
#include "platform/screenlayout.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "platform/toolkit/waits.h"
#include "shell/screens/shellscreens.h"

#include <cctype>

uint8_t gOrdersPhaseOver = 0;
uint8_t gCanFire = 0;

namespace {

constexpr int kMapPane = 0, kSidePane = 1;

// Relies on the order of the status values: kStatusAbandoned and everything above it counts as
// unusable. The index is not checked here.
bool Unusable(int unit) {
    return gUnit[unit].status >= kStatusAbandoned;
}

// The planned-mission codes under which a unit does not fire directly.
bool HoldsPlannedMission(int target) {
    // 1003 and 1004 are not among the codes, so a range test from 1001 to 1006 would change the
    // result.
    return target == 1001 || target == 1002 || target == 1005 || target == 1006 || target == 1100;
}

bool ComputeCanFire(int unit) {
    if (unit < 0 || unit >= gUnitCount) return false;
    const UnitRecord& u = gUnit[unit];
    if (u.status > kStatusPinned || HoldsPlannedMission(u.target)) return false;
    // One slot with shots left is enough, whichever it is.
    for (int slot = 0; slot < kWeaponSlots; ++slot)
        if (ShotsAvailable(unit, slot, false) > 0) return true;
    return false;
}

int16_t ReplayFrame(int side) {
    // Tested first, so a switched-off recorder shows its own frame even if a turn could be played
    // back.
    if (!gRecorderEnabled) return kOrdReplayOff;
    return PlaybackAvailable(side) ? kOrdReplayReady : kOrdReplayEmpty;
}

void DrawInsignia(int side) {
    void* icons = LoadGraphicsShape("Icon0095.shp");
    // Without the icon file the panel is simply drawn without an insignia.
    if (!icons) return;
    DrawShapeFrame(gPaneTable[kSidePane], icons, NationIconIndex(InsigniaNation(side), 3), 37, 13);
    PoolFree(icons);
}

void ClearMapPane() {
    FillPaneRecorded(kMapPane, 0);
}

// Paints the whole screen and builds the button menu anew. The order matters: the button sheet and
// the menu must exist before the buttons are added, and gCurrentPane is the side panel only while
// its text and insignia are drawn.
void Redraw(OrdersScreen& s) {
    ClearMouseClicks();
    ComputeScreenLayout(1);
    // Catches only an index past the end; a negative one is left alone and skipped by the tests
    // below.
    if (s.current >= gUnitCount) PickFirstUnit(s);
    ShowSoleMenu(&gMenu);
    gSelectedWeaponSlot = 0;
    if (s.current >= 0) UpdateSpotting(s.current, kSpotLookOut, 1);
    // Help of a button that has none this time, such as the replay button, must not remain from
    // the last redraw.
    ClearButtonHelp();
    const PaneRect& top = gPaneRect[kTopLinePane];
    SetStatusPane(top.x0, top.y0, top.x1, top.y1);
    ClearMapPane();
    RedrawMap(0, s.side);
    StartPaletteCycling();
    FillPaneRecorded(kSidePane, 0);
    gCurrentPane = kSidePane;
    SetTextInk(10);
    // Both notices use the same place, and a broken force takes precedence.
    if (gForceBroken[s.side & 1])
        PrintAt(15, 420 + gExtraHeight, "FORCE BROKEN!");
    else if (s.noUnits)
        PrintAt(15, 420 + gExtraHeight, "NO UNITS!");
    DrawInsignia(s.side);
    RequireButtonSheet("newbut.shp");
    gCurrentPane = kScreenPane;
    CreateButtonMenu(&gMenu, 4, 7, -1, "");
    AddOrdersButtons(IsPbemGame(), ReplayFrame(s.side), gCheatMode == 1);
    DrawMiniMap(int16_t(s.side), 1);
    gStatusUnit = int16_t(s.current);
    ShowUnitStatusLine(s.current, 0);
    ShowTurnHeader();
    RefreshDisplayFor(kScreenPane);
    // Done once per phase, after the first refresh, so the map is already visible behind the PBEM
    // counters. These clear the text pane, which is why the status line and turn header are drawn
    // a second time.
    if (s.first) {
        s.first = false;
        ShowPbemSecurityStatus(0);
        ArriveReinforcements(s.side);
        ShowUnitStatusLine(s.current, 0);
        ShowTurnHeader();
        DrawMiniMap(int16_t(s.side), 0);
        if (s.current >= 0) CentreMapOn(gLoc[s.current].x, gLoc[s.current].y, 1, s.side);
    }
    RefreshDisplayFor(kScreenPane);
    // Worked out after any reinforcements have arrived. FireCommand and FireOneWeapon test the
    // stored value, so a change of status, shots or target counts here only after the next redraw.
    gCanFire = ComputeCanFire(s.current) ? 1 : 0;
    gLastPick = {-1, -1, -1};
    s.redraw = false;
}

// Sets up the turn before the first pass. Recording and the auto-save come before the units are
// readied, and the occupancy map is built before the first unit is picked.
void Enter(OrdersScreen& s) {
    ComputeScreenLayout(1);
    SetMouseCursor(kCursorArrow);
    gAreaFireActive = 0;
    ClearActiveMenus();
    gQuitBattle = 0;
    if (gCheatOn) gCheatMode = 1;
    StartTurnRecording(s.side);
    AutoSaveGame(s.side);
    gApplyToFormation = 0;
    const PaneRect& top = gPaneRect[kTopLinePane];
    SetStatusPane(top.x0, top.y0, top.x1, top.y1);
    gActiveSide = int16_t(s.side);
    gViewingSide = int16_t(s.side);
    BuildOccupancyMap(s.side);
    ReadyUnitsForOrders();
    PickFirstUnit(s);
    // The cursor must lie at least one hex inside the map: with gMaxX 40, x may be 1 to 38.
    // PickFirstUnit leaves -1 when the side has no units, and the first objective then serves
    // instead.
    if (gCursorX < 1 || gCursorX > gMaxX - 2 || gCursorY < 1 || gCursorY > gMaxY - 2) {
        gCursorX = gScenario.objectiveX[0];
        gCursorY = gScenario.objectiveY[0];
    }
    ClearMapPane();
    CentreMapOn(gMaxX / 2, gMaxY / 2, 0, s.side);
    ToggleObjectiveFlags(0, 0);
    RunSpottingRuns(s.side);
    ClearMouseClicks();
    // Both start at the current unit, and are negative if there is none.
    gHqMenuUnit = gPickedUnit = int16_t(s.current);
}

// The current unit is gone: the next one of the side takes its place. No
// field of the old slot is read once it has been found unusable.
void ReplaceLostUnit(OrdersScreen& s) {
    if (s.current < 0 || s.noUnits) return;
    const UnitRecord& u = gUnit[s.current];
    // An unusable unit that is aboard a carrier is not replaced here.
    if (!Unusable(s.current) || u.carrier >= 0) return;
    ClearHexMarks();
    // The cycling gives the lost unit back when no other is eligible: the
    // side's first usable unit is taken then, or none, and the screen shows
    // "NO UNITS!" instead of looking for a successor on every pass.
    const int next = NextUnitOfSide(s.current, s.side, 0);
    if (next < 0 || next >= gUnitCount || next == s.current || Unusable(next)) {
        PickFirstUnit(s);
    } else {
        s.current = next;
        TakeUnit(s, next);
    }
    if (s.current >= 0) {
        ShowUnitStatusLine(s.current, 1);
        CentreOnUnit(s.current);
        CentreMapOn(gCursorX, gCursorY, 0, s.side);
    }
    // The panel, the fire flag and the buttons still describe the lost unit until the next redraw.
    s.redraw = true;
}

// One turn of the loop: buttons first, then keys, scrolling and map clicks, with the lost-unit
// check after all of them.
void Pass(OrdersScreen& s) {
    ServeScreenPass();
    // The pause keeps an idle loop from taking the whole processor; it is skipped when there is
    // drawing to do.
    if (!s.redraw) zr::Backend().SleepMs(5);
    if (s.redraw) Redraw(s);
    // The buttons see every click and key before the screen does. The
    // drawing after the poll serves the window's messages, so input can come
    // in between: it waits for the next poll. A click a button took is used
    // up, so a click on the panel never reaches the map under a pointer that
    // has moved on; a key no button took at the poll is the screen's, and one
    // typed while the status line was drawn still finds its button (the "/"
    // of EXIT GAME was lost so).
    const bool clickWaiting = gFreshClick.armed;
    const int id = PollMenuInput(1);
    if (clickWaiting && id > 1) ClearMouseClicks();
    // Only the low byte counts, and capitals become small letters, so 'Q' and 'q' give the same
    // order.
    const int key = id == -1 && gLastKey > 0 ? std::tolower(gLastKey & 0xff) : 0;
    if (key > 0) gLastKey = 0;
    gStatusUnit = int16_t(s.current);
    UpdateStatusLine(15, 1);
    if (id > 1 && id != kEscapeId) {
        RunOrdersButton(s, id);
    } else if (key > 0) {
        // Cleared beforehand, so that afterwards the flag tells whether this key asked for a
        // redraw.
        s.redraw = false;
        RunOrdersKey(s, key);
    }
    // Leaves before anything more is drawn or any further order is taken.
    if (s.exit) return;
    if (!s.redraw && ScrollMapByRequest()) {
        ClearMouseClicks();
        s.scrolled = true;
    }
    // Map clicks wait while a redraw or scroll is pending, since the hex under the pointer may be
    // about to change, and while a fresh click has not yet been offered to the buttons.
    if (!s.redraw && !s.scrolled && !gFreshClick.armed) {
        OrdersRightClick(s);
        OrdersLeftClick(s);
    }
    // Runs after the orders, because a move or a shot in this pass may have cost the current unit.
    ReplaceLostUnit(s);
    if (s.scrolled) {
        s.scrolled = false;
        s.redraw = false;
        DrawMiniMap(int16_t(s.side), 1);
        // A scroll repaints just the minimap and the map, without building the menu again.
        RedrawMap(1, s.side);
    }
    PresentBackBuffer();
}

} // namespace

// Makes the side's first usable unit current, or sets noUnits when there is none. The flag keeps
// the main loop and ReplaceLostUnit from searching again on every pass.
void PickFirstUnit(OrdersScreen& s) {
    int unit = FirstUnitOfSide(s.side);
    while (unit >= 0 && Unusable(unit))
        unit = NextUnitSlotOfSide(s.side, unit, false);
    s.current = unit;
    s.noUnits = unit < 0;
    if (unit < 0) {
        // Off the map on purpose: Enter recognises this and falls back to an objective hex.
        gCursorX = gCursorY = -1;
        return;
    }
    // A unit that is being carried gives way to its carrier, which becomes the current unit.
    if (gUnit[unit].carrier >= 0 && gUnit[unit].carrier < gUnitCount) {
        unit = gUnit[unit].carrier;
        s.current = unit;
    }
    TakeUnit(s, unit);
    gCursorX = gLoc[unit].x;
    gCursorY = gLoc[unit].y;
}

// Accepts a negative unit as "none": current is set, and the rest is skipped. For a real unit the
// undo record is saved here, before it can be given a move.
void TakeUnit(OrdersScreen& s, int unit) {
    s.current = unit;
    if (unit < 0 || unit >= gUnitCount) return;
    SaveUndoMove(unit);
    gCurrentFormation = gUnit[unit].formation;
    ShowMovementRadius(unit);
}

bool IsPbemGame() {
    // One password is enough; it need not be set for both players.
    return gEmail.password[0][0] != 0 || gEmail.password[1][0] != 0;
}

void OrdersPhaseScreen(int side) {
    OrdersScreen s;
    // Keeps only the lowest bit, so the side is a valid index of 0 or 1.
    s.side = side & 1;
    gOrdersPhaseOver = 0;
    Enter(s);
    // Its own loop: a pass runs to its end even when the window closes
    // during its serve.
    while (!s.exit && SalIsStarted()) {
        Pass(s);
        // Covers a move that lost the side's unit and found no successor from its slot on: the
        // search starts again from the first unit.
        if (s.current < 0 && !s.noUnits) PickFirstUnit(s);
    }
    ClearMouseClicks();
    ClearHexMarks();
    gHqMenuUnit = int16_t(s.current);
    CloseButtonMenu(&gMenu);
    ClearActiveMenus();
    gOrdersPhaseOver = 1;
}

void ShowPbemSecurityStatus(uint8_t waitForKey) {
    if (!IsPbemGame()) return;
    ClearTextPane();
    SetTextInk(10);
    // Basic mode shows its name only; the counters appear in the other modes.
    if (gPBEMMode == kPbemModeBasic) {
        PrintAt(5, 5, "Basic PBEM Security Mode");
    } else {
        PrintAt(5, 5, "Player 1 (%s): Loads: %3.3d, Quits: %3.3d Fails: %3.3d", SideNationName(0),
                int(gPbemBlock.loads1), int(gPbemBlock.quits1), int(gPbemBlock.fails1));
        PrintAt(5, 25, "Player 2 (%s): : Loads: %3.3d, Quits: %3.3d Fails: %3.3d",
                SideNationName(1), int(gPbemBlock.loads2), int(gPbemBlock.quits2),
                int(gPbemBlock.fails2));
    }
    if (waitForKey) {
        PrintAt(320, 15, "Press any key to continue game...");
        PresentBackBuffer();
        WaitForKeyOrClick();
        // The key that closed the panel must not be taken for an order afterwards.
        gLastKey = 0;
    } else {
        // Presented before the wait, or the text would not be on screen during the two seconds.
        PresentBackBuffer();
        WaitMs(2000);
    }
}

void RefreshMenuScreen() {
    RefreshDisplayFor(kScreenPane);
}
