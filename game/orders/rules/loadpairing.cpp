/*
 * Decides whether two units may be paired for loading and which of them carries the other.
 * LoadUnitWith runs the check, the choice of carrier and the load in that order, and a refusal
 * ends it with the pair still at -1.
 */
#include "orders/rules/loadpairing.h"

#include "combat/rules/transports.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"

namespace {

bool IsBoat(int unit) {
    return gUnit[unit].unitClass == 41 || gUnit[unit].unitClass == 42;
}

} // namespace

bool IsLoadingInBattle() {
    return gScenario.turn > 0 && !gEditorMode;
}

LoadPickRefusal CheckLoadPick(int unit, int picked) {
    if (picked == unit) return kLoadPickSelf;
    // The slots are checked before the side is compared, because that reads gUnit at both numbers.
    if (!IsUnitSlot(unit) || !IsUnitSlot(picked)) return kLoadPickWrongSide;
    if (gUnit[picked].side != gUnit[unit].side) return kLoadPickWrongSide;
    // This rule holds on turn 0 outside the editor, when the distance rule below is off.
    if (gUnit[picked].auxStatus == 2 && gScenario.turn == 0 && !gEditorMode)
        return kLoadPickFixedAuxiliary;
    if (IsLoadingInBattle()) {
        const int d = UnitDistance(unit, picked);
        const int reach = IsBoat(unit) || IsBoat(picked) ? 1 : 0;
        if (d > reach) return kLoadPickTooFar;
    }
    if (gUnit[picked].status >= kStatusRetreating) return kLoadPickFleeing;
    return kLoadPickAccepted;
}

int ChooseCarrier(int unit, int picked) {
    return gUnit[unit].liftCapacity > gUnit[picked].liftCapacity ? unit : picked;
}

LoadReport LoadUnitWith(int unit, int picked) {
    LoadReport report;
    report.refusal = CheckLoadPick(unit, picked);
    if (report.refusal != kLoadPickAccepted) return report;
    report.carrier = ChooseCarrier(unit, picked);
    report.passenger = report.carrier == unit ? picked : unit;
    // An accepted pick is not yet a loaded unit, so a caller has to read the result as well as the
    // refusal.
    report.result = CanLoadUnit(report.carrier, report.passenger);
    return report;
}
