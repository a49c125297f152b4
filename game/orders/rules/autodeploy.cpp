#include "orders/rules/autodeploy.h"

#include "combat/rules/strengthicons.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "orders/rules/orderservices.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mapview/uniticons.h"

namespace {

constexpr int kClassDemolition = 228;
constexpr uint8_t kStatusAbandoned = 4;

bool CanBePlaced(const UnitRecord& u) {
    return u.inUse != 0 && (u.men > 0 || u.unitClass == kClassDemolition) &&
           u.status < kStatusAbandoned && u.carrier < 0;
}

// The first dry row of the column from the top, or -1.
int FirstDryRow(int x) {
    for (int y = 1; y < gMaxY - 1; ++y)
        if ((HexAt(x, y).flags & kHexWater) == 0) return y;
    return -1;
}

} // namespace

// Stand-in placement until automatic deployment is built: each side in a
// column one hex in from its map edge, off water.
void AutoDeployBothSides(int side) {
    if (gMaxX < 3 || gMaxY < 3) return;
    int column[2], row[2] = {1, 1};
    column[0] = gScenario.mapEdge[0] == 0 ? 1 : gMaxX - 2;
    column[1] = column[0] == 1 ? gMaxX - 2 : 1;
    for (int unit = 0; unit < gUnitCount && unit < kMaxUnits; ++unit) {
        UnitRecord& u = gUnit[unit];
        if (!CanBePlaced(u) || u.side > 1) continue;
        const int s = u.side;
        if (side >= 0 && s != side) continue;
        ObjectLocation& at = gLoc[unit];
        if (at.x < 0 && u.reinforceTurn == 0) {
            int y = row[s];
            row[s] = row[s] + 1 > gMaxY - 2 ? 1 : row[s] + 1;
            const int x = column[s];
            if (HexAt(x, y).flags & kHexWater) {
                const int dry = FirstDryRow(x);
                if (dry >= 0) y = dry;
            }
            at.dir[0] = at.dir[1] = int16_t(3 * (gScenario.mapEdge[s] & 1));
            PlaceObject(unit, x, y);
        }
        if (u.reinforceTurn == 0) u.offMapNow = 0;
        SetUnitSideAndIcons(s, unit);
        UpdateUnitDamageIcon(int16_t(unit));
        at.hidden = 1;
    }
    RefreshUnitTagMarkers();
}

// Stand-in: player 1 enters from the left edge, player 2 from the right.
uint8_t DecideMapSides() {
    gScenario.mapEdge[0] = 0;
    gScenario.mapEdge[1] = 1;
    return 0;
}

// Stand-ins until they are built.
void AutoDeploySide(int side) { AutoDeployBothSides(side); }
void DeployFormationAroundHex(int) {}
void ToggleObjectiveFlags(int, int) {}
