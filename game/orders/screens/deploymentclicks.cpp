// Map clicks of the deployment screen: picking a unit of the side, turning
// the current unit with the right button, and placing it hex by hex.
#include <cstdio>

#include "battle/rules/amphibioussprites.h"
#include "battle/screens/auxiliarymessage.h"
#include "combat/rules/transports.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/deploymentorders.h"
#include "orders/rules/formationmove.h"
#include "orders/rules/moveundo.h"
#include "orders/rules/occupancy.h"
#include "orders/rules/unitcycling.h"
#include "orders/screens/deploymentstate.h"
#include "orders/screens/unitlistscreen.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapunits.h"
#include "platform/text.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/waits.h"

namespace {

void PlaceHexAtCursor(DeployScreenState& s) {
    s.placeX = gCursorX;
    s.placeY = gCursorY;
}

// The right button on another hex turns the current unit towards it.
void TurnTowardsCursor(DeployScreenState& s) {
    const int unit = s.unit;
    if (IsFixedAuxiliaryAtStart(unit)) {
        ShowAuxiliaryUnitMessage(4);
        PlaceHexAtCursor(s);
        return;
    }
    if (IsMapViewMode(s)) return;
    TurnDeployedUnitTowards(unit, gCursorX, gCursorY);
    MarkArcVisibleHexes(unit);
}

// Step 2 of a left click: a unit of the side (any unit in the editor)
// under the pointer becomes current. True when the click ends there.
bool SelectPickedUnit(DeployScreenState& s) {
    const int picked = gPickedUnit;
    if (picked < 0 || picked == s.unit || picked >= kMaxUnits) return false;
    if (gUnit[picked].side != s.side && gEditorMode != 1) return false;
    s.unit = int16_t(picked);
    SaveUndoMove(picked);
    const int locationSide = gLoc[picked].side;
    if (locationSide == s.side || gEditorMode == 1) {
        s.side = int16_t(locationSide & 1);
        gActiveSide = s.side;
        PlaceHexAtCursor(s);
        s.redraw = true;
    } else {
        s.redraw = false;
    }
    gCurrentFormation = gUnit[picked].formation;
    return true;
}

// Step 6: the current unit goes to the cursor hex when every test passes.
void PlaceCurrentUnit(DeployScreenState& s, bool shift) {
    const int unit = s.unit, x = gCursorX, y = gCursorY;
    const PlacementRefusal refusal = DeployUnitAt(s.limits, unit, x, y);
    if (refusal == PlacementRefusal::kFixedAuxiliary) {
        ShowAuxiliaryUnitMessage(3);
        return;
    }
    if (refusal == PlacementRefusal::kRidesCarrier) return;
    PlaceHexAtCursor(s);
    if (refusal != PlacementRefusal::kNone || shift) return;
    auto next = s.nextUnit ? s.nextUnit : NextUnitOfSide;
    SetCurrentDeployUnit(s, next(unit, s.side, 0));
}

} // namespace

bool IsFixedAuxiliaryAtStart(int unit) {
    return gEditorMode != 1 && gUnit[unit].auxStatus == 2 && gScenario.turn == 0;
}

bool IsMapViewMode(const DeployScreenState& s) {
    return s.side >= 2;
}

void SetCurrentDeployUnit(DeployScreenState& s, int unit) {
    if (unit >= 0 && unit < kMaxUnits && gUnit[unit].carrier >= 0) unit = TopCarrier(unit);
    s.unit = int16_t(unit >= 0 && unit < kMaxUnits ? unit : -1);
    if (s.unit >= 0) gCurrentFormation = gUnit[s.unit].formation;
}

void ClearPlacementHex(DeployScreenState& s) {
    s.placeX = s.placeY = kNoPlacement;
}

void DeploymentMapClick(DeployScreenState& s, bool left, bool shift) {
    s.redraw = true;
    const int x = gCursorX, y = gCursorY;
    const bool hasUnit = s.unit >= 0 && !IsMapViewMode(s);
    if (!left) {
        if (!hasUnit) return;
        const ObjectLocation& loc = gLoc[s.unit];
        if (loc.x != x || loc.y != y) {
            TurnTowardsCursor(s);
            return;
        }
    }
    BuildOccupancyMap(s.side & 1);
    const int count = CountUnitsAtHex(x, y);
    if (count == 0 || !left) gPickedUnit = -1;
    if (IsMapViewMode(s)) {
        PlaceHexAtCursor(s);
        return;
    }
    if (left && SelectPickedUnit(s)) return;
    if (!left) {
        UnitInfoScreen(s.unit);
        PlaceHexAtCursor(s);
        return;
    }
    // Units that cannot swim are kept off open water on every click.
    if (hasUnit && IsWaterRefused(s.limits, s.unit, x, y)) {
        PlaceHexAtCursor(s);
        UpdateAmphibiousSprites();
        return;
    }
    if ((count > 0 && !shift) || !hasUnit) {
        PlaceHexAtCursor(s);
        return;
    }
    PlaceCurrentUnit(s, shift);
}
