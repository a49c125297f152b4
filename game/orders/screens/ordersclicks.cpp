// The map clicks of the orders phase: the right click that turns the
// current unit or shows an enemy's hit chance, and the left click that
// selects a unit, moves the current one or fires it at an enemy.
#include "combat/rules/combatflags.h"
#include "combat/rules/fireorder.h"
#include "combat/rules/hitchance.h"
#include "combat/rules/messagedelay.h"
#include "combat/rules/shots.h"
#include "combat/rules/spotting.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/rules/unitrules.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "data/visibility.h"
#include "orders/rules/formationmove.h"
#include "orders/rules/movementradius.h"
#include "orders/rules/movemessages.h"
#include "orders/rules/moveorder.h"
#include "orders/rules/moveunit.h"
#include "orders/rules/occupancy.h"
#include "orders/rules/turnorder.h"
#include "orders/screens/ordersphase.h"
#include "orders/screens/ordersscreen.h"
#include "orders/screens/unitlistscreen.h"
#include "orders/screens/unitpanels.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mappick.h"
#include "platform/mapview/mapunits.h"
#include "platform/mapview/minimap.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"

#include <algorithm>

namespace {

// Needs both indices in range, which OrdersRightClick has checked. Prints nothing when the
// line-of-sight table has no entry for the pair.
void ShowEnemyOdds(int unit, int enemy) {
    if (!gLosList[unit][enemy]) return;
    const int range = UnitDistance(unit, enemy);
    // The flag is up for this one calculation only and must come down again before a real shot is
    // worked out.
    gHitChancePreview = 1;
    int chance = ComputeHitChance(unit, gUnit[unit].weapon[0], enemy, range, 0);
    gHitChancePreview = 0;
    // A negative result is shown as 0%.
    chance = std::max(chance, 0);
    ShowUnitStatusLine(enemy, 1);
    ShowMoveMessage(200, 2, kMoveMessageInk, "RANGE: %u", unsigned(range));
    ShowMoveMessage(200, 12, kMoveMessageInk, "HIT CHANCE: %d%%", chance);
    PresentBackBuffer();
}

} // namespace

// Sorts the click by what stands on the picked hex: the current unit's own hex opens its
// information screen, a hex with nothing visible or with an own unit turns the current unit
// towards it, and a visible enemy also gets its range and hit chance shown.
void OrdersRightClick(OrdersScreen& s) {
    if (!PickAtPointerRight(s.side)) return;
    BuildOccupancyMap(s.side);
    const int n = CountUnitsAtHex(gCursorX, gCursorY);
    const int v = CountVisibleUnitsAtHex(gCursorX, gCursorY);
    // Otherwise the unit picked by an earlier click would be taken for one on this empty hex.
    if (n == 0) gPickedUnit = -1;
    s.goalX = s.goalY = kNoGoal;
    const int c = s.current;
    if (c < 0 || c >= gUnitCount) return;
    s.redraw = true;
    if (gCursorX == gLoc[c].x && gCursorY == gLoc[c].y) {
        // The map is painted again and the spotting updated only when the information screen
        // reports a nonzero result.
        if (UnitInfoScreen(c)) {
            FillPaneRecorded(0, 0);
            RedrawMap(0, s.side);
            RefreshDisplayFor(kScreenPane);
            UpdateSpotting(c, kSpotAfterMove, 0);
        }
        return;
    }
    const int picked = gPickedUnit;
    const bool own = picked >= 0 && picked < gUnitCount && gUnit[picked].side == s.side;
    // A hex whose units are not visible (n above 0, v 0) is treated just like an empty one, so the
    // answer to the click does not give them away.
    if (v == 0 || own) {
        if (!IsUnitLost(c)) TurnToFace(c, gCursorX, gCursorY, false);
        return;
    }
    if (n <= 0 || picked < 0 || picked >= gUnitCount) return;
    // Holding Shift shows the odds without changing the unit's facing.
    if (!IsShiftHeld() && !IsUnitLost(c)) TurnToFace(c, gLoc[picked].x, gLoc[picked].y, true);
    ShowEnemyOdds(c, picked);
    ShowUnitQuickData(picked);
}

// Tries the meanings of a click in a fixed order: minimap, current unit, other own unit, empty hex
// as a move, and last an enemy as a target. Each case returns, so one click gives at most one
// order.
void OrdersLeftClick(OrdersScreen& s) {
    if (!gLeftClick) return;
    if (MiniMapClick(int16_t(s.side), 1)) {
        // The minimap has used the click; left set, it would be taken for a map click on the next
        // pass.
        gLeftClick = 0;
        s.redraw = true;
        return;
    }
    if (!PickAtPointer()) return;
    BuildOccupancyMap(s.side);
    // OccupancyAt reads the map built just above, so the rebuild has to come first.
    if (OccupancyAt(gCursorX, gCursorY) == 0) gPickedUnit = -1;
    s.goalX = s.goalY = kNoGoal;
    const int c = s.current;
    const int picked = gPickedUnit;
    if (picked >= 0 && picked == c) {
        // A second click on the current unit only lights its reach again, if it is Ready or Pinned
        // and the preference is on.
        if (gUnit[c].status <= kStatusPinned && gPref[kPrefMoveRadius]) {
            ShowMovementRadius(c);
            RedrawMap(1, s.side);
        }
        return;
    }
    if (picked >= 0 && picked < gUnitCount && gUnit[picked].side == s.side) {
        // A lost unit cannot be selected; the current unit stays as it was.
        if (IsUnitLost(picked)) return;
        gHqMenuUnit = int16_t(picked);
        TakeUnit(s, picked);
        s.redraw = true;
        return;
    }
    if (c < 0 || c >= gUnitCount) return;
    if (picked < 0) {
        const UnitRecord& u = gUnit[c];
        const bool vehicle = gClassMovement[u.unitClass] != kMobFoot;
        // A pinned unit may still move if it is a vehicle, but not on foot. The redraw is asked
        // for even when the move is refused.
        if (u.status == kStatusReady || (u.status == kStatusPinned && vehicle)) MoveOrder(s);
        s.redraw = true;
        return;
    }
    if (picked < gUnitCount) FireOrderAt(s, picked);
    s.redraw = true;
}

// Moves the current unit, or its whole formation when gApplyToFormation is 1, to the cursor hex,
// then settles which unit is current afterwards: the same one, its carrier, or the next of the
// side.
void MoveOrder(OrdersScreen& s) {
    const int c = s.current;
    // Copied at the start, so that the goal stays the clicked hex should the cursor move during
    // the order.
    const int gx = gCursorX, gy = gCursorY;
    s.goalX = int16_t(gx);
    s.goalY = int16_t(gy);
    if (!HasMovesForOrder(c)) return;
    if (gApplyToFormation == 1) {
        gCurrentFormation = gUnit[c].formation;
        MoveUnitOrder(c, s.side, gx, gy, true);
        return;
    }
    ClearTextPane();
    ShowUnitStatusLine(c, 1);
    ShowTurnHeader();
    PresentBackBuffer();
    const MoveReport r = MoveUnitOrder(c, s.side, gx, gy, false);
    if (r.stop == MoveStop::kUnitGone) {
        // With no further unit the current one becomes negative, and OrdersPhaseScreen calls
        // PickFirstUnit after the pass.
        const int next = NextUnitSlotOfSide(s.side, c, false);
        s.current = next;
        if (next >= 0) TakeUnit(s, next);
        return;
    }
    if (r.stop == MoveStop::kBoarded) {
        // The carrier takes the orders (the order saved its undo record and
        // lit its reach).
        s.current = r.carrier;
        // Set by hand instead of through TakeUnit, which would save another undo record.
        gCurrentFormation = gUnit[r.carrier].formation;
    }
    if (!r.Walked() || r.lost) return;
    if (gPref[kPrefMoveRadius] && s.current >= 0) ShowMovementRadius(s.current);
}

void FireOrderAt(OrdersScreen& s, int enemy) {
    // The goal belongs to a move, so a fire order drops it.
    s.goalX = s.goalY = kNoGoal;
    FireOrder(s.current, enemy);
}
