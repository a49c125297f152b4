/*
 * Weighs how many units of one side stand near a given unit, and sets computer aircraft's entry
 * and exit directions, working directly on the shared unit tables.
 */
#include "ai/rules/airstrikestandins.h"

#include "data/maprecords.h"
#include "data/playercontrol.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"

namespace {

constexpr int kEast = 0, kWest = 3;

bool OnMap(int unit) {
    const ObjectLocation& l = gLoc[unit];
    return l.x >= 0 && l.y >= 0 && l.x < gMaxX && l.y < gMaxY;
}

} // namespace

int ProximityScore(int unit, int other, int ownSide) {
    if (!IsLiveUnit(unit) || !IsLiveUnit(other) || !OnMap(other)) return 0;
    const int side = ownSide ? gUnit[unit].side : 1 - gUnit[unit].side;
    int score = 0;
    for (int i = 0; i < gUnitCount; ++i) {
        const UnitRecord& r = gUnit[i];
        // Neither the asking unit nor the one measured from adds to the score.
        if (i == other || i == unit || !r.inUse || r.side != side || r.offMapNow ||
            r.status >= kStatusAbandoned || !OnMap(i))
            continue;
        const int d = HexDistance(gLoc[other].x, gLoc[other].y, gLoc[i].x, gLoc[i].y);
        // Each unit scores one band only: distances 1, 3 and 7 give 3 + 2 + 0 = 5.
        score += d <= 1 ? 3 : d <= 3 ? 2 : d <= 6 ? 1 : 0;
    }
    return score;
}

void AiSetArtilleryRole(int unit) {
    if (!IsLiveUnit(unit)) return;
    UnitRecord& u = gUnit[unit];
    // The side test comes first, so a side above 1 never indexes gSideIsComputer.
    if (UnitClassMobility[u.unitClass] != kMobAir || u.side > 1 || !gSideIsComputer[u.side]) return;
    const int home = u.side == 0 ? kWest : kEast;
    u.entryDir = uint8_t(home);
    u.exitDir = uint8_t(home);
}
