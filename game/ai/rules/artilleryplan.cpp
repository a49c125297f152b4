#include "ai/rules/artilleryplan.h"

#include "battle/rules/deploybands.h"
#include "battle/rules/openingplans.h"
#include "combat/rules/airdirections.h"
#include "combat/rules/firemissions.h"
#include "combat/rules/fireplanunits.h"
#include "combat/rules/targetrules.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

#include <algorithm>

namespace {

constexpr int kDrawLimit = 1000;  // the draw that ends the whole plan
constexpr int kSearchLimit = 999; // formations looked at for the next spotter
constexpr int kKeyObjectiveValue = 50;

// Truncation toward zero of a value formed at extended precision.
int Trunc(long double v) {
    return int(v);
}

bool IsOpeningArtillery(int unitClass) {
    if (unitClass == 44) return gBeach != 0;
    return ClassIn(unitClass, {5, 10, 31, 137, 151, 152, 155, 156, 200, 201, 202, 242});
}

bool IsSpotterOfSide(int unit, int side) {
    return IsLiveUnit(unit) && gUnit[unit].side == side;
}

// The designated headquarters of the formation when it can spot for the
// side: a formation in use of the side whose headquarters stands on the map.
int SpotterOf(int formation, int side) {
    const FormationRecord& f = gForm[formation];
    if (!f.inUse || f.side != side || !IsSpotterOfSide(f.designatedHq, side)) return -1;
    const ObjectLocation& l = gLoc[f.designatedHq];
    return l.x >= 1 && l.y >= 1 ? f.designatedHq : -1;
}

// Steps through the formations after `*formation` to the next one that can
// spot; -1 after kSearchLimit steps.
int NextSpotter(int* formation, int side) {
    for (int steps = 0; steps <= kSearchLimit; ++steps) {
        *formation = (*formation + 1) % kMaxFormations;
        const int spotter = SpotterOf(*formation, side);
        if (spotter >= 0) return spotter;
    }
    return -1;
}

// Draws target hexes around the enemy centre or on objectives until one is
// accepted; false at the draw that ends the plan.
bool DrawTargetHex(int cx, int cy, int* x, int* y) {
    const int half = gMaxX / 2;
    for (int draws = 1; draws < kDrawLimit; ++draws) {
        int hx = Trunc(cx + (long double)0.2 * gMaxX - Random(Trunc((long double)0.4 * gMaxX)));
        int hy = cy + 20 - Random(40);
        if (Random(99) < 33) {
            const int k = Random(kObjectiveCount);
            hx = gScenario.objectiveX[k];
            hy = gScenario.objectiveY[k];
        }
        if (hx < 18 || hx > gMaxX - 18 || hy < 12 || hy > gMaxY - 12) continue;
        if ((cx > half && hx < half) || (cx < half && hx > half)) continue;
        if (Random(10) > HexAt(hx, hy).height) continue;
        *x = hx;
        *y = hy;
        return true;
    }
    return false;
}

// The smoke test of an opening mission, each die rolled only when reached.
bool OpensWithSmoke(const UnitRecord& u) {
    if (u.smokeRounds > 0 && RollDie(3) > 1 &&
        ClassIn(u.unitClass, {5, 31, 137, 151, 152, 200, 201, 202, 242}))
        return true;
    if (RollDie(3) == 1 && ClassIn(u.unitClass, {10, 156})) return true;
    return gBeach && RollDie(10) > 1;
}

// The smoke hex of an opening mission in front of the side's own lines.
void OpeningSmokeHex(int side, int spotter, int* x, int* y) {
    const long double w = gMaxX;
    const int spread = Trunc((long double)0.12 * w);
    *x = MapEdgeOf(side) == 0 ? Trunc(Random(spread) + (long double)0.4 * w)
                              : Trunc((long double)0.6 * w - Random(spread));
    if (gBeach) {
        const int narrow = Trunc((long double)0.06 * w);
        *x = MapEdgeOf(side) == 0 ? Trunc(Random(narrow) + (long double)0.45 * w)
                                  : Trunc((long double)0.55 * w - Random(narrow));
        const int first = gDeployBandTop[side & 1], last = gDeployBandBottom[side & 1];
        *y = first - 8 + Random(last + 8 - first);
    } else {
        const int row = gLoc[spotter].y;
        *y = row + Random(6);
        *y -= Random(6);
    }
    *y = std::max(8, std::min(*y, gMaxY - 9));
}

// The side's opening missions: every off-map artillery unit takes a hex
// around the enemy's centre, observed by the formation headquarters in turn.
void PlanOpeningMissions(int side) {
    int formation = side * 20 + 1;
    int spotter = gForm[formation].designatedHq;
    if (!IsSpotterOfSide(spotter, side)) {
        spotter = NextSpotter(&formation, side);
        if (spotter < 0) return;
    }
    int cx = 0, cy = 0;
    if (!EnemyCentre(side, &cx, &cy)) return;
    for (int unit = 0; unit < gUnitCount; ++unit) {
        UnitRecord& u = gUnit[unit];
        if (!u.inUse || u.side != side || u.reinforceTurn != 0) continue;
        int x = 0, y = 0;
        if (!DrawTargetHex(cx, cy, &x, &y)) return;
        // The spotter keeps the last hex worked out.
        if (IsSpotterOfSide(spotter, side)) SetMissionHex(spotter, x, y);
        if (!IsOpeningArtillery(u.unitClass) || gLoc[unit].side != side || !u.offMapNow ||
            u.ammo[0][kAmmoHe] == 0 || HasPendingMission(unit))
            continue;
        u.target = kOrderBombard;
        const bool smoke = OpensWithSmoke(u);
        if (smoke) {
            u.target = kOrderSmokeMission;
            OpeningSmokeHex(side, spotter, &x, &y);
        }
        SetMissionHex(unit, x, y);
        u.spotter = int16_t(spotter);
        u.missionDelay = uint8_t(smoke ? Random(3) * 6 + 6 : 0);
        AiSetAirDirections(unit);
        spotter = NextSpotter(&formation, side);
        if (spotter < 0) return;
    }
}

} // namespace

void AiArtilleryPlan(int side) {
    gScenario.recorderSide = -1;
    if (side < 0 || side > 1 || !ComputerPlaysSide(side) || gScenario.preparedScenario ||
        gObjectiveFocus[side & 1])
        return;
    const int mission = gScenario.mission[side], other = gScenario.mission[1 - side];
    const bool attacks = SideAttacks(side);
    if (mission == other)
        AiPlanAttackArtillery(side);
    else if (attacks && Random(99) > 65)
        AiPlanAttackArtillery(side);
    if (Random(100) < 33 && attacks) AiSetMarchHexes(side);
    if (mission >= kMissionDelay) {
        // Only the off-map bombardment plan's draw ends a holding side's
        // plan here; below it the side goes on to the opening missions.
        if (Random(99) > 90) {
            if (!gBeach) PlanOffMapBombardment(side);
            return;
        }
    } else if (mission == kMissionAdvance) {
        if (mission == other) {
            if (Random(99) > 90) PlanOffMapBombardment(side);
            return;
        }
        if (RollDie(6) > 5) return;
    }
    PlanOpeningAirMissions(side);
    view::ClearMessages();
    PlanOpeningMissions(side);
}

void AiSetMarchHexes(int side) {
    const long double w = gMaxX, length = gScenario.gameLength;
    const int spread = Trunc((long double)0.05 * w);
    for (int unit = 0; unit < gUnitCount; ++unit) {
        UnitRecord& u = gUnit[unit];
        if (u.side != side) continue;
        const int a = Random(3);
        const int b = Random(3);
        u.destUntilTurn = uint8_t(std::clamp(Trunc((long double)0.6 * length - a + b), 0, 255));
        int y = gLoc[unit].y + Random(3);
        y -= Random(3);
        u.destY = uint8_t(std::max(5, std::min(y, gMaxY - 6)));
        int x = MapEdgeOf(side) == 0 ? Trunc(Random(spread) + (long double)0.85 * w)
                                     : Trunc((long double)0.15 * w - Random(spread));
        u.destX = uint8_t(std::max(2, std::min(x, gMaxX - 2)));
        const int category = ClassCategoryOf(u.unitClass);
        if (category >= kCatGun && category <= kCatSupport && u.carrier < 0) u.destUntilTurn = 255;
    }
}

void AiPlanAttackArtillery(int side) {
    if (side < 0 || side > 1 || gScenario.preparedScenario || !ComputerPlaysSide(side)) return;
    const int turn = gScenario.turn;
    if (turn >= 5 && AiBombardNearKeyObjective(side)) return;
    if (turn > 9 || turn % 2 == 0) return;
    for (int unit = 0; unit < gUnitCount; ++unit) {
        const UnitRecord& u = gUnit[unit];
        if (!u.inUse || u.side != side || u.reinforceTurn != 0 || !IsPlanMortarClass(unit))
            continue;
        if (Random(99) <= 50 || u.smokeRounds == 0 || u.target == kOrderBombard ||
            u.target == kOrderSmokeMission || u.status >= kStatusRetreating || gLoc[unit].x < 0 ||
            gLoc[unit].y < 0)
            continue;
        const int right = Random(9);
        int x = Trunc(right + (long double)0.5 * gMaxX - Random(9));
        int y = gLoc[unit].y + Random(6);
        y -= Random(6);
        if (Random(99) > 50) {
            const int k = Random(kObjectiveCount);
            const int right = Random(6);
            const int left = Random(6);
            const int down = Random(6);
            const int up = Random(6);
            // An empty slot names no hex: the hex drawn from the row stays,
            // and the four draws around the slot are taken all the same.
            if (!IsEmptyObjective(k)) {
                x = right + gScenario.objectiveX[k] - left;
                y = down + gScenario.objectiveY[k] - up;
            }
        }
        OrderOwnMission(unit, x, y, kOrderSmokeMission, turn == 0 ? 0 : -1);
    }
}

bool IsEnemyNearKeyObjective(int side, int unit, int radius) {
    if (!IsUnitSlot(unit) || gUnit[unit].side == side || gLoc[unit].hidden == 1) return false;
    int nearest = -1;
    for (int k = 0; k < kObjectiveCount; ++k) {
        if (gScenario.objectiveValue[k] < kKeyObjectiveValue || IsEmptyObjective(k)) continue;
        const int d = HexDistance(gLoc[unit].x, gLoc[unit].y, gScenario.objectiveX[k],
                                  gScenario.objectiveY[k]);
        if (nearest < 0 || d < nearest) nearest = d;
    }
    return nearest >= 0 && nearest <= radius;
}

bool AiBombardNearKeyObjective(int side) {
    if (side < 0 || side > 1 || !ComputerPlaysSide(side) || gScenario.turn < 3) return false;
    int intruder = -1;
    for (int radius = 1; radius <= 4 && intruder < 0; ++radius)
        for (int e = 0; e < gUnitCount && intruder < 0; ++e)
            if (gUnit[e].inUse && gUnit[e].side != side && IsEnemyNearKeyObjective(side, e, radius))
                intruder = e;
    if (intruder < 0) return false;
    const int ix = gLoc[intruder].x, iy = gLoc[intruder].y;
    bool ordered = false;
    for (int unit = 0; unit < gUnitCount; ++unit) {
        const UnitRecord& u = gUnit[unit];
        if (!u.inUse || u.side != side || u.reinforceTurn != 0) continue;
        if (!IsPlanMortarClass(unit) && !IsHowitzerClass(unit)) continue;
        if (u.ammo[0][kAmmoHe] == 0 || u.target == kOrderBombard ||
            u.target == kOrderSmokeMission || u.status >= kStatusRetreating || !StandsInMap(unit))
            continue;
        // A unit exactly at its weapon's range still reaches the hex.
        if (HexDistance(gLoc[unit].x, gLoc[unit].y, ix, iy) > FirstWeaponRange(unit)) continue;
        OrderOwnMission(unit, ix, iy, kOrderBombard, -1);
        ordered = true;
    }
    return ordered;
}
