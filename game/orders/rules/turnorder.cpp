/*
 * Turns a unit where it stands. The map directions in gLoc and the bearings in gUnit are set
 * first, then spotting and the visible arc are refreshed, so these steps must follow the turn.
 */
#include "orders/rules/turnorder.h"

#include "combat/rules/spotting.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/formationmove.h"
#include "platform/mapmodel/hexgeometry.h"

#include <cstdint>

namespace {

constexpr int kFortificationClass = 0;

} // namespace

void TurnToFace(int unit, int x, int y, bool enemy) {
    UnitRecord& u = gUnit[unit];
    ObjectLocation& at = gLoc[unit];
    // A fortification turns only when its picture has a turret (a second
    // sprite; -1 is none).
    if (u.unitClass != kFortificationClass || at.sprite[1] != -1) {
        const uint8_t category = ClassCategoryOf(u.unitClass);
        // A gun swings its hull even at speed 0; other categories need a speed above 0.
        const bool hullTurns = u.speed > 0 || category == kCatGun;
        const int d = DirectionToHex(at.x, at.y, x, y);
        const int b = BearingBetweenHexes(at.x, at.y, x, y);
        if (hullTurns || enemy) at.dir[0] = int16_t(d);
        if (hullTurns) u.hullFacing = int16_t(b);
        if (category != kCatInfantry) at.dir[1] = int16_t(d);
        // Infantry takes a new weapon bearing only against an enemy, and its dir[1] is left alone
        // either way.
        if (category != kCatInfantry || enemy) u.turretFacing = int16_t(b);
    }
    UpdateSpotting(unit, kSpotLookOut, 1);
    MarkArcVisibleHexes(unit);
    gUndoMoveUnit = -1;
}
