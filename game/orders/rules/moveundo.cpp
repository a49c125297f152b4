/*
 * Takes back a unit's last move and backs vehicles up by one hex. A single record is shared by all
 * units, so each save replaces the one before, and it must be taken before the unit moves. When a
 * unit boards, MoveUnitOrder saves again for the carrier, and an undo then restores the carrier,
 * not its passenger.
 */
#include "orders/rules/moveundo.h"

#include "combat/rules/messagedelay.h"
#include "combat/rules/spotting.h"
#include "data/battlecursor.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/movementradius.h"
#include "orders/rules/movemessages.h"
#include "orders/rules/moveunit.h"
#include "orders/rules/occupancy.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"

namespace {

// The unit as it stood before the move that may be undone.
struct UndoRecord {
    int16_t x, y;
    int16_t movesUsed, status, moved, hullFacing, turretFacing;
};
UndoRecord gUndo;

constexpr int kReverseInk = 13;

} // namespace

void SaveUndoMove(int unit) {
    if (!IsBattleUnit(unit)) return;
    const UnitRecord& u = gUnit[unit];
    gUndoMoveUnit = int16_t(unit);
    // The values follow the field order of UndoRecord; reordering either side alone would swap
    // them silently.
    gUndo = {gLoc[unit].x, gLoc[unit].y, u.movesUsed,   u.status,
             u.hexesMoved, u.hullFacing, u.turretFacing};
    UpdateSpotting(unit, 3, 1);
}

void UndoLastMove() {
    const int unit = gUndoMoveUnit;
    // The record is not cleared after use, so a second undo restores the same state again.
    if (!IsBattleUnit(unit)) return;
    UnitRecord& u = gUnit[unit];
    PlaceObject(unit, gUndo.x, gUndo.y);
    u.status = uint8_t(gUndo.status);
    u.movesUsed = uint8_t(gUndo.movesUsed);
    u.hexesMoved = uint8_t(gUndo.moved);
    u.hullFacing = gUndo.hullFacing;
    u.turretFacing = gUndo.turretFacing;
    view::PutCursorOn(gUndo.x, gUndo.y);
    ShowMovementRadius(unit);
    view::CentreMapOn(gUndo.x, gUndo.y, 0, gActiveSide);
}

void ReverseVehicle(int unit, int side, int show) {
    if (!IsBattleUnit(unit)) return;
    const UnitRecord& u = gUnit[unit];
    const int category = ClassCategoryOf(u.unitClass);
    // A vehicle that cannot reverse is turned away here without a message, even when show is set.
    if (u.airborne || !u.motorised || u.status >= kStatusRetreating || u.speed == 0) return;
    if (category == kCatGun || category == kCatInfantry || category == kCatSupport ||
        category == kCatArtillery)
        return;
    BuildOccupancyMap(side);
    int x = gLoc[unit].x, y = gLoc[unit].y;
    // Three of the six hex directions on is straight back: facing 5 gives 8, which wraps to 2.
    StepHex(WrapDirection(gLoc[unit].dir[0] + 3), 1, &x, &y);
    if (x < 1 || x > gMaxX - 1 || y < 1 || y > gMaxY - 1) return;
    view::SetTextPane(kViewMessagePane);
    if (show) {
        view::ClearMessages();
        view::SetInk(kReverseInk);
        view::ShowText(10, 12, "%.15s reversing...\n", u.name);
    }
    const int moved = MoveUnitTowards(x, y, unit, 1, 1, 1, 1);
    if (show) view::CentreMapOn(x, y, 0, side);
    // A zero result means the step was not made.
    if (!moved && show) {
        view::ClearMessages();
        view::SetInk(kReverseInk);
        view::ShowText(10, 12, "%.15s could not reverse! \n", u.name);
        WaitMessageDelay();
        WaitMessageDelay();
    }
}
