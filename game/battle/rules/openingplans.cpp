#include "battle/rules/openingplans.h"

#include "campaign/rules/mapedges.h"
#include "combat/rules/airdirections.h"
#include "combat/rules/fireplanunits.h"
#include "combat/rules/targetrules.h"
#include "common/oobfile.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/random.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kFighterBomberClass = 44;
constexpr int kGroundAttackClass = 243;
// Draws of one unit's hex, and formations looked at in one search for the
// next headquarters, after which the whole plan ends.
constexpr int kPlanTries = 1000;

// Truncation toward zero of factor x value at extended precision.
int Scaled(double factor, int value) {
    return int((long double)factor * value);
}

// v held to lo..hi, the lower bound winning when the two cross.
int Hold(int v, int lo, int hi) {
    return std::max(lo, std::min(v, hi));
}

// The spread of the plans' hexes across the map: a fifth of its width, 2..10.
int PlanSpread() {
    return Hold(Scaled(0.2, gMaxX), 2, 10);
}

int UnitLimit() {
    return std::min<int>(gUnitCount, kMaxUnits);
}

// The common start of both plans: nothing in a prepared scenario; the turn
// recorder is stopped; true when the computer plays the side.
bool PlanBegins(int side) {
    if (side < 0 || side > 1 || gScenario.preparedScenario) return false;
    gScenario.recorderSide = -1;
    return ComputerPlaysSide(side);
}

bool IsTransportAircraftClass(int unitClass) {
    return ClassIn(unitClass, {47, 50, 60, 61, 62, 255});
}

bool IsOpeningBatteryClass(int unitClass) {
    return ClassIn(unitClass, {5, 10, 21, 31, 130, 133, 152, 155, 156});
}

// The formation's designated headquarters when the formation is in use,
// belongs to the side and its headquarters is a unit in use of the side;
// -1 otherwise.
int SideHeadquarters(int formation, int side) {
    const FormationRecord& f = gForm[formation];
    if (!f.inUse || f.side != side) return -1;
    const int hq = f.designatedHq;
    if (!IsLiveUnit(hq) || gUnit[hq].side != side) return -1;
    return hq;
}

// The next formation after *formation (wrapping past the last) whose
// headquarters of the side stands on the map; -1 after kPlanTries
// formations without one.
int NextSpottingHeadquarters(int* formation, int side) {
    for (int looked = 0; looked < kPlanTries; ++looked) {
        *formation = (*formation + 1) % kMaxFormations;
        const int hq = SideHeadquarters(*formation, side);
        if (hq >= 0 && gLoc[hq].x >= 1 && gLoc[hq].y >= 1) return hq;
    }
    return -1;
}

// One drawn bombardment hex: around the enemy's centre, or (two cases in
// three) deep in the enemy's half, often moved onto a road of its column.
void DrawBombardHex(int side, int cx, int cy, int b, int* x, int* y) {
    *x = cx + b - Random(2 * b);
    *y = cy + 10 - Random(20);
    if (RollDie(3) > 1) {
        *y = Random(gMaxY - 20) + 10;
        const double depth = gScenario.mapEdge[side] == 1 ? 0.2 : 0.8;
        const int a = Random(b);
        *x = int(a + (long double)gMaxX * depth - Random(b));
    }
    if (RollDie(4) != 1) {
        const int road = FindRoadHexInColumn(*x);
        if (road >= 0) *y = road;
    }
    *x = Hold(*x, 2, gMaxX - 2);
    *y = Hold(*y, 4, gMaxY - 6);
}

bool IsBombardHexAccepted(int x, int y) {
    return x >= 3 && x <= gMaxX - 3 && y >= 8 && y <= gMaxY - 8;
}

bool IsOpeningBattery(int u, int side) {
    const UnitRecord& r = gUnit[u];
    const bool battery = IsOpeningBatteryClass(r.unitClass) ||
                         (r.unitClass == kFighterBomberClass && Random(99) <= 25);
    return battery && gLoc[u].side == side && r.offMapNow && r.ammo[0][kAmmoHe] > 0 &&
           r.target != kOrderBombard && r.target != kOrderSmokeMission;
}

} // namespace

void PlanOpeningAirMissions(int side) {
    if (!PlanBegins(side)) return;
    bool attackAircraftJoin = false;
    int joinChance = 45;
    if (Random(99) > 80) {
        attackAircraftJoin = true;
        if (Random(99) > 75) joinChance = 75;
    }
    view::ShowPlanningIcon();
    const int delay = Random(3) + 1;
    const int x0 = Scaled(gScenario.mapEdge[side] == 1 ? 0.15 : 0.85, gMaxX);
    const int y0 = gMaxY / 2;
    const int g = PlanSpread();
    for (int u = 0; u < UnitLimit(); ++u) {
        UnitRecord& r = gUnit[u];
        if (!r.inUse || r.side != side) continue;
        const bool transport = IsTransportAircraftClass(r.unitClass);
        const bool attack = r.unitClass == kFighterBomberClass || r.unitClass == kGroundAttackClass;
        if (!transport && !(attack && attackAircraftJoin && Random(100) < joinChance)) continue;
        r.target = kOrderBombard;
        AiSetAirDirections(u);
        const int x = x0 + g - Random(2 * g);
        const int y = y0 + 10 - Random(20);
        // Held inside the map: on a map of fewer than 21 rows the spread
        // reaches past its last row.
        SetMissionHex(u, x, y);
        r.spotter = 0;
        r.missionDelay = uint8_t(transport ? delay + 1 : delay + Random(2));
    }
}

void PlanOffMapBombardment(int side) {
    if (!PlanBegins(side)) return;
    const int b = PlanSpread();
    view::ShowPlanningIcon();
    int formation = 20 * side + 1;
    int hq = SideHeadquarters(formation, side);
    if (hq < 0) hq = NextSpottingHeadquarters(&formation, side);
    if (hq < 0) return;
    int cx, cy;
    if (!EnemyCentre(side, &cx, &cy)) return;
    for (int u = 0; u < UnitLimit(); ++u) {
        UnitRecord& r = gUnit[u];
        if (!r.inUse || r.side != side || r.reinforceTurn != 0) continue;
        for (int draws = 1;; ++draws) {
            int x, y;
            DrawBombardHex(side, cx, cy, b, &x, &y);
            gUnit[hq].missionX = uint8_t(x);
            gUnit[hq].missionY = uint8_t(y);
            if (draws >= kPlanTries) return;
            if (IsBombardHexAccepted(x, y)) break;
        }
        if (IsOpeningBattery(u, side)) {
            r.target = kOrderBombard;
            AiSetAirDirections(u);
            r.missionX = gUnit[hq].missionX;
            r.missionY = gUnit[hq].missionY;
            r.spotter = int16_t(hq);
            r.missionDelay = 0;
        }
        hq = NextSpottingHeadquarters(&formation, side);
        if (hq < 0) return;
    }
}

int FormationLookupByte(int formation) {
    if (formation < 0 || formation >= kMaxFormations) return 1;
    const int n = gForm[formation].oobFormation;
    if (n < 1) return 1;
    return zr::ReadOobFormationType(gOobImage, n).formType;
}
