/*
 * Lets a side's engineers try to clear found enemy charges, with a small chance of setting one off
 * instead. Each unit is filtered first, then scans the unit table for charges in its own hex and
 * the one it faces. A first draw decides on clearing; only when it fails can a second draw
 * detonate. Either outcome is shown on the map, and a detonation also leads to an artillery call.
 */
#include "battle/rules/demolitionclearing.h"

#include "combat/rules/callforfire.h"
#include "combat/rules/explosions.h"
#include "combat/rules/messagedelay.h"
#include "data/battlecursor.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/unitrecord.h"
#include "orders/rules/moveclasses.h"
#include "orders/rules/movemessages.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"

namespace {

constexpr int kDemolitionClass = 228;
constexpr int32_t kMessageWaitMs = 2000;
constexpr int kArtilleryCallChance = 75;

bool IsWorkingEngineer(const UnitRecord& u, const ObjectLocation& at) {
    return u.inUse && u.reinforceTurn == 0 && u.offMapClass == 0 &&
           (u.status == kStatusReady || u.status == kStatusPinned) && !IsOffMap(at.x, at.y) &&
           IsEngineerClass(u.unitClass);
}

// A found, live charge of the other side.
bool IsFoundEnemyCharge(int charge, int side) {
    const UnitRecord& d = gUnit[charge];
    return d.unitClass == kDemolitionClass && d.inUse && d.status < kStatusAbandoned &&
           d.side != side && gLoc[charge].hidden == 0;
}

// The map shows the engineer; the computer's own turn is shown from no
// side's sight.
void ShowEngineer(int engineer) {
    const int view = gActiveSide == gCompSide ? 2 : gViewSide;
    view::CentreMapOn(gLoc[engineer].x, gLoc[engineer].y, 1, view);
}

// The format must take exactly one string, the unit's name; "%.15s" cuts it to 15 characters.
void ShowEngineerMessage(int engineer, const char* format) {
    ShowMoveMessage(18, 4, kMoveMessageInk, format, gUnit[engineer].name);
    view::Refresh();
    view::Wait(kMessageWaitMs);
    WaitMessageDelay();
}

void ClearCharge(int charge) {
    UnitRecord& d = gUnit[charge];
    for (uint8_t& active : d.fireEnabled)
        active = 0;
    d.status = kStatusDestroyed;
    RemoveObject(charge);
}

// Position, movement and chance are read once before the loop, so a blast midway does not change
// the odds for later charges. One engineer may clear several.
void WorkOnCharges(int engineer) {
    const UnitRecord& e = gUnit[engineer];
    const int x = gLoc[engineer].x, y = gLoc[engineer].y;
    int fx = x, fy = y;
    StepHex(gLoc[engineer].dir[0], 1, &fx, &fy);
    const bool moved = e.hexesMoved != 0;
    const int chance = moved || e.status == kStatusPinned ? 5 : 15;
    for (int d = 0; d < gUnitCount && d < kMaxUnits; ++d) {
        if (!IsFoundEnemyCharge(d, e.side)) continue;
        const bool here = gLoc[d].x == x && gLoc[d].y == y;
        if (!here && (gLoc[d].x != fx || gLoc[d].y != fy)) continue;
        // A Ready engineer that has not moved gets 15 + 10 = 25 in its own hex and 15 ahead;
        // Pinned, 15 and 5; after moving, 5 for both.
        const int q = chance + (here && !moved ? 10 : 0);
        if (Random(100) < q) {
            ClearCharge(d);
            ShowEngineer(engineer);
            ShowEngineerMessage(engineer, "%.15s CLEARS A DEMOLITION");
        } else if (Random(100) < 5 && DetonateExplosiveLoad(d) > 0) {
            ShowEngineer(engineer);
            view::ClearMessages();
            ShowEngineerMessage(engineer, "%.15s TRIGGERS A DEMOLITION!");
            AiCallArtillery(x, y, kArtilleryCallChance, gActiveSide);
        }
    }
}

} // namespace

// Each engineer is checked just before it works, so effects of earlier detonations count.
void ResolveDemolitions(int side) {
    for (int unit = 0; unit < gUnitCount && unit < kMaxUnits; ++unit)
        if (gUnit[unit].side == side && IsWorkingEngineer(gUnit[unit], gLoc[unit]))
            WorkOnCharges(unit);
}
