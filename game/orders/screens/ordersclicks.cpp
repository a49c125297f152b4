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
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "data/visibility.h"
#include "orders/rules/formationmove.h"
#include "orders/rules/movementradius.h"
#include "orders/rules/movemessages.h"
#include "orders/rules/moveundo.h"
#include "orders/rules/moveunit.h"
#include "orders/rules/occupancy.h"
#include "orders/rules/pathsearch.h"
#include "orders/rules/turnorder.h"
#include "orders/screens/ordersphase.h"
#include "orders/screens/ordersscreen.h"
#include "orders/screens/unitlistscreen.h"
#include "orders/screens/unitpanels.h"
#include "platform/backend.h"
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
#include "shell/core/soundlist.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kAssaultBoatClass = 42;
constexpr int kMovesSpent = 200;
constexpr int kBoardingSound = 1;

bool Lost(int unit) {
    return unit < 0 || unit >= gUnitCount || !gUnit[unit].inUse ||
           gUnit[unit].status >= kStatusAbandoned;
}

uint8_t Category(int unit) {
    return ClassCategoryOf(gUnit[unit].unitClass);
}

void ShowEnemyOdds(int unit, int enemy) {
    if (!gLosList[unit][enemy]) return;
    const int range = UnitDistance(unit, enemy);
    gHitChancePreview = 1;
    int chance = ComputeHitChance(unit, gUnit[unit].weapon[0], enemy, range, 0);
    gHitChancePreview = 0;
    chance = std::max(chance, 0);
    ShowUnitStatusLine(enemy, 1);
    ShowMoveMessage(200, 2, kMoveMessageInk, "RANGE: %u", unsigned(range));
    ShowMoveMessage(200, 12, kMoveMessageInk, "HIT CHANCE: %d%%", chance);
    PresentBackBuffer();
}

void Log(const std::string& line) {
    if (zr::HasBackend()) zr::Backend().LogLine(line);
}

} // namespace

void OrdersRightClick(OrdersScreen& s) {
    if (!PickAtPointerRight(s.side)) return;
    BuildOccupancyMap(s.side);
    const int n = CountUnitsAtHex(gCursorX, gCursorY);
    const int v = CountVisibleUnitsAtHex(gCursorX, gCursorY);
    if (n == 0) gPickedUnit = -1;
    s.goalX = s.goalY = kNoGoal;
    const int c = s.current;
    if (c < 0 || c >= gUnitCount) return;
    s.redraw = true;
    if (gCursorX == gLoc[c].x && gCursorY == gLoc[c].y) {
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
    if (v == 0 || own) {
        if (!Lost(c)) TurnToFace(c, gCursorX, gCursorY, false);
        return;
    }
    if (n <= 0 || picked < 0 || picked >= gUnitCount) return;
    if (!IsShiftHeld() && !Lost(c)) TurnToFace(c, gLoc[picked].x, gLoc[picked].y, true);
    ShowEnemyOdds(c, picked);
    ShowUnitQuickData(picked);
}

void OrdersLeftClick(OrdersScreen& s) {
    if (!gLeftClick) return;
    if (MiniMapClick(int16_t(s.side), 1)) {
        gLeftClick = 0;
        s.redraw = true;
        return;
    }
    if (!PickAtPointer()) return;
    BuildOccupancyMap(s.side);
    if (OccupancyAt(gCursorX, gCursorY) == 0) gPickedUnit = -1;
    s.goalX = s.goalY = kNoGoal;
    const int c = s.current;
    const int picked = gPickedUnit;
    if (picked >= 0 && picked == c) {
        if (gUnit[c].status <= kStatusPinned && gPref[kPrefMoveRadius]) {
            ShowMovementRadius(c);
            RedrawMap(1, s.side);
        }
        return;
    }
    if (picked >= 0 && picked < gUnitCount && gUnit[picked].side == s.side) {
        if (Lost(picked)) return;
        gHqMenuUnit = int16_t(picked);
        TakeUnit(s, picked);
        s.redraw = true;
        return;
    }
    if (c < 0 || c >= gUnitCount) return;
    if (picked < 0) {
        const UnitRecord& u = gUnit[c];
        const bool vehicle = gClassMovement[u.unitClass] != kMobFoot;
        if (u.status == kStatusReady || (u.status == kStatusPinned && vehicle)) MoveOrder(s);
        s.redraw = true;
        return;
    }
    if (picked < gUnitCount) FireOrderAt(s, picked);
    s.redraw = true;
}

bool ExitMapIfFleeing(int unit) {
    const UnitRecord& u = gUnit[unit];
    if (u.status != kStatusRetreating && u.status != kStatusRouted) return false;
    const int x = gLoc[unit].x;
    if (x >= 2 && x < gMaxX - 1) return false;
    RemoveObject(unit);
    gUnit[unit].offMapNow = 1;
    ClearTextPane();
    ShowMoveMessage(18, 4, kMoveMessageInk, "%.15s EXITS MAP", u.name);
    PresentBackBuffer();
    WaitMessageDelay();
    return true;
}

void MoveOrder(OrdersScreen& s) {
    const int c = s.current;
    const int gx = gCursorX, gy = gCursorY;
    s.goalX = int16_t(gx);
    s.goalY = int16_t(gy);
    UnitRecord& u = gUnit[c];
    if (u.movesUsed >= kMovesSpent) return;
    if (gApplyToFormation == 1) {
        gCurrentFormation = u.formation;
        PlayUnitSound(c);
        MoveFormation(u.formation, gx, gy);
        return;
    }
    if (u.movesUsed == 0 && u.status <= kStatusPinned) u.lastStepDir = 9;
    ClearTextPane();
    ShowUnitStatusLine(c, 1);
    ShowTurnHeader();
    PresentBackBuffer();
    gInterruptFlag = 0;
    BuildOccupancyMap(s.side);
    int p = FindPath(c, kPathBudget, gLoc[c].x, gLoc[c].y, gx, gy);
    const int d = HexDistance(gLoc[c].x, gLoc[c].y, gx, gy);
    if (p <= 0 && d >= 2) return;
    SaveUndoMove(c);
    int steps = 0;
    // Each step goes to the next node of the path, or straight to a goal
    // next door; a sidestep may need more than one try for a node.
    for (int tries = 0; tries < 2 * kPathLength; ++tries) {
        const bool direct = d < 2 || p <= 0;
        const int tx = direct ? gx : gPath[p - 1].x;
        const int ty = direct ? gy : gPath[p - 1].y;
        const int r = MoveUnitTowards(tx, ty, c, 2, 1, 0, 0);
        if (r == 1 && steps++ == 0) PlayUnitSound(c);
        Log("orders move " + std::to_string(c) + " " + std::to_string(gLoc[c].x) + " " +
            std::to_string(gLoc[c].y));
        if (gUnit[c].carrier >= 0 && gUnit[c].carrier < gUnitCount) {
            s.current = gUnit[c].carrier;
            TakeUnit(s, s.current);
            break;
        }
        if (!gUnit[c].inUse) {
            // The mover is gone: nothing more is read of its slot.
            const int next = NextUnitSlotOfSide(s.side, c, false);
            s.current = next;
            if (next >= 0) TakeUnit(s, next);
            return;
        }
        if (gUnit[c].status < kStatusDestroyed) ShowHex(gLoc[c].x, gLoc[c].y);
        if (r != 1 || gInterruptFlag == 1) break;
        if (gLoc[c].x == gx && gLoc[c].y == gy) break;
        if (!direct && gLoc[c].x == tx && gLoc[c].y == ty) --p;
    }
    // A unit abandoned or destroyed on its way stays where it fell, wreck
    // and all, even on an edge column: only a unit still on its feet leaves
    // the map. The pass picks the next unit.
    if (Lost(c)) return;
    const uint8_t kind = Category(c);
    if ((kind == kCatInfantry || kind == kCatSupport || u.unitClass == kAssaultBoatClass) &&
        u.carrier >= 0)
        PlaySoundEffect(kBoardingSound);
    ExitMapIfFleeing(c);
    if (gPref[kPrefMoveRadius] && s.current >= 0) ShowMovementRadius(s.current);
}

void FireOrderAt(OrdersScreen& s, int enemy) {
    s.goalX = s.goalY = kNoGoal;
    FireOrder(s.current, enemy);
}
