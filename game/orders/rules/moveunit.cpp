#include "orders/rules/moveunit.h"

#include <algorithm>

#include "battle/rules/amphibioussprites.h"
#include "combat/rules/callforfire.h"
#include "combat/rules/spotting.h"
#include "data/battlecursor.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/battleworkblock.h"
#include "data/maprecords.h"
#include "data/preferences.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"
#include "data/visibility.h"
#include "orders/rules/craftlaunch.h"
#include "orders/rules/hexflags.h"
#include "orders/rules/mapmarkers.h"
#include "orders/rules/mines.h"
#include "orders/rules/moveclasses.h"
#include "orders/rules/movecost.h"
#include "orders/rules/movehazards.h"
#include "orders/rules/movemessages.h"
#include "orders/rules/occupancy.h"
#include "orders/rules/orderservices.h"
#include "orders/rules/turretalign.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"

namespace {

constexpr int kFighterBomber = 44;
constexpr int kGroundAttack = 243;
constexpr int kFirstStepLimit = 80; // an unmoved unit may always take one step cheaper than this
constexpr int kWireCrossingChance = 12;
constexpr int kCaptureArtilleryChance = 66;
// The mission records of the battle work block, one per unit slot after the
// op-fire filters; their first byte says the mission is plotted.
constexpr int kMissionRecordBase = 25002;
constexpr int kMissionRecordSize = 961;
constexpr uint32_t kBridgeBits = kHexWoodenBridge | kHexStoneBridge;

bool IsFireMissionCode(int target) {
    return target == 1001 || target == 1002 || target == 1003 || target == 1004 || target == 1006;
}

bool IsCraftKind(int kind) {
    return kind == kMoveBarge || kind == kMoveBoat || kind == kMoveAmphib;
}

// The allowance of the step: speed, or the water speed of a unit afloat.
int Allowance(int unit, int kind) {
    const UnitRecord& u = gUnit[unit];
    if (kind == kMoveAir) return u.speed;
    const ObjectLocation& loc = gLoc[unit];
    const HexRecord& h = HexAt(loc.x, loc.y);
    const int terId = IsHexInTables(loc.x, loc.y) ? gTerId[HexIndex(loc.x, loc.y)] : 0;
    const bool afloat = ((h.flags & kHexWater) && u.speed == 0) ||
                        ((h.flags & kHexSwamp) && u.speed == 0) || terId == kTerIdOpenWater;
    if (!afloat) return u.speed;
    if (kind == kMoveBarge || kind == kMoveBoat) return u.swimSpeed;
    if (h.flags & kBridgeBits) return u.speed;
    return h.height <= -2 ? u.swimSpeed : u.speed;
}

// Whether the price and the hex refuse this direction (try the next).
bool RefusesDirection(int unit, int kind, int w, int nx, int ny, int tx, int ty, int cost,
                      int attempt) {
    const UnitRecord& u = gUnit[unit];
    const bool onTarget = nx == tx && ny == ty;
    // The outer ring of rows and columns lies off the map: a unit stepping
    // there could never move again and would leave the battle at the rout
    // step. Units leave the map only by a retreat from an edge column.
    if (ny < 1 || ny > gMaxY - 2 || nx < 1 || nx > gMaxX - 2) return true;
    if (kind > kMoveFoot && IsHexInTables(nx, ny) && gDragon[HexIndex(nx, ny)] && !u.airborne)
        return true;
    if (u.lastStepDir <= 5 && (w == WrapDirection(u.lastStepDir + 3)) && !onTarget) return true;
    if (onTarget) return false;
    if (attempt < 3) return cost > 1;
    if (attempt < 6) return cost > 3;
    return cost > 9;
}

// The next direction of the attempts: a coin picks one side of the direct
// direction first, then the other side, then the direct one again.
bool NextAttempt(int* attempt, int* w, int* alternative, int d0) {
    ++*attempt;
    switch (*attempt) {
    case 1:
    case 4:
    case 7:
        if (Random(2) == 0) {
            *w = WrapDirection(d0 + 1);
            *alternative = WrapDirection(d0 - 1);
        } else {
            *w = WrapDirection(d0 - 1);
            *alternative = WrapDirection(d0 + 1);
        }
        return true;
    case 2:
    case 5:
    case 8:
        *w = *alternative;
        return true;
    case 3:
    case 6:
        *w = d0;
        return true;
    default:
        return false;
    }
}

// Capturing the objectives of the new hex; the computer may shell the hex
// the unit came from.
void CaptureObjectivesOnStep(int unit, int fromX, int fromY) {
    const ObjectLocation& loc = gLoc[unit];
    bool captured = false;
    for (int i = 0; i < kObjectiveCount; ++i)
        if (gScenario.objectiveX[i] == loc.x && gScenario.objectiveY[i] == loc.y &&
            gScenario.objectiveOwner[i] != loc.side) {
            gUndoMoveUnit = -1;
            gScenario.objectiveOwner[i] = uint8_t(loc.side);
            PlaceObjectiveFlag(i);
            captured = true;
        }
    if (captured) AiCallArtillery(fromX, fromY, kCaptureArtilleryChance, gActiveSide);
}

bool Stopped(int unit) {
    return gUnit[unit].speed == 0 || gUnit[unit].men == 0;
}

void ShowEffectMarkerAt(int unit, int x, int y) {
    PlaceObject(kEffectObjectBase + unit, x, y);
}

// Digging in: a unit ending in a trench is dug in unless it is landing.
int EndStep(int unit, int kind, int nx, int ny) {
    UnitRecord& u = gUnit[unit];
    u.dugIn = 0;
    if ((HexAt(nx, ny).flags & kHexTrench) && kind != kMoveAir &&
        (u.landingState < 1 || u.landingState > 3))
        u.dugIn = 1;
    return 1;
}

// With spot 1 the enemy's observers take note of the unit and may fire.
int SpotAndEndStep(int unit, int kind, int nx, int ny, int spot) {
    if (spot == 1) UpdateSpotting(unit, 1, 0);
    return EndStep(unit, kind, nx, ny);
}

int Move(int tx, int ty, int unit, int attempts, int spot, int force, int reversing) {
    if (!IsBattleUnit(unit)) return 0;
    UnitRecord& u = gUnit[unit];
    if (u.side != gCompSide) force = 1;
    if (u.side == gCompSide && u.doneThisTurn == 1 && !force) return 0;
    if (u.unitClass != kFighterBomber && u.unitClass != kGroundAttack) {
        if (IsFireMissionCode(u.target)) {
            u.missionX = u.missionY = 0;
            u.spotter = -1;
            u.shotsThisTurn = 0;
            u.target = -1;
        } else if (!u.stabiliser) {
            u.target = -1;
        }
    }
    const int cx = gLoc[unit].x, cy = gLoc[unit].y;
    if (IsOffMap(cx, cy)) return 0;
    if (gScenario.turn > 0) gExtraBlock[kMissionRecordBase + unit * kMissionRecordSize] = 0;
    BuildOccupancyMap(gLoc[unit].side);
    const int kind = MoveColumn(unit);
    const int allowance = Allowance(unit, kind);
    const int d0 = DirectionToHex(cx, cy, tx, ty);
    int w = d0, alternative = d0;
    int attempt = 3 * attempts;
    if (kind == kMoveFoot && u.suppression > 0) attempt = 0;
    if (kind == kMoveFoot && u.status == kStatusPinned) return 0;
    int nx = cx, ny = cy, cost = 0;
    for (;;) {
        if (w < 0 || w > 5 || allowance == 0 || u.status > kStatusRouted) return 0;
        nx = cx;
        ny = cy;
        StepHex(w, 1, &nx, &ny);
        cost = MoveCostToHex(nx, ny, unit, 1) * (reversing ? 3 : 1);
        if (OccupancyAt(nx, ny) > 0) {
            const int seen = FindUnitAtHex(nx, ny);
            if (seen >= 0) gLosList[unit][seen] = 1;
        }
        if (LaunchOrLandCraft(unit, kind, nx, ny)) return 0;
        if (allowance <= u.movesUsed) return 0;
        if (!RefusesDirection(unit, kind, w, nx, ny, tx, ty, cost, attempt)) {
            if (cost + u.movesUsed > allowance && !(u.movesUsed == 0 && cost < kFirstStepLimit))
                return 0;
            break;
        }
        if (!NextAttempt(&attempt, &w, &alternative, d0)) return 0;
        // Past six attempts a craft takes the hex last tried as its target;
        // the next direction steps elsewhere, so its price is still capped.
        if (IsCraftKind(kind) && attempt > 5) {
            tx = nx;
            ty = ny;
        }
    }
    // Leaving the hex: its mines and the wire of both hexes. A unit they
    // stop stays where it is, but the enemy still takes note of it.
    const int here = HexIndex(cx, cy);
    if (gMine[here] && kind != kMoveAir) {
        MinefieldEffects(cx, cy, unit);
        if (Stopped(unit)) return SpotAndEndStep(unit, kind, nx, ny, spot);
    }
    if ((gWire[here] || gWire[HexIndex(nx, ny)]) && kind == kMoveFoot) {
        WireCrossingCasualties(kWireCrossingChance, unit);
        if (Stopped(unit)) return SpotAndEndStep(unit, kind, nx, ny, spot);
    }
    if (!reversing) {
        gLoc[unit].dir[0] = int16_t(w);
        u.hullFacing = int16_t(DirectionBearing(w));
        AlignTurret(unit, unit);
    }
    // The cursor follows a unit the moving side may see, shown step by step
    // while animations are on; a hidden unit of the side the computer plays
    // on this screen is placed at once (with the computer playing both sides,
    // each screen's own side counts as a human one here).
    if (gActiveSide != gCompSide || !gLoc[unit].hidden) {
        const view::AnimatedOnly animated;
        PlaceObjectWithDelay(gActiveSide, unit, nx, ny);
    } else {
        PlaceObject(unit, nx, ny);
    }
    const int there = HexIndex(nx, ny);
    if (kind != kMoveAir) {
        if (CheckDemolitions(nx, ny, unit) && Stopped(unit)) ShowEffectMarkerAt(unit, nx, ny);
        if (gMine[there]) {
            MinefieldEffects(nx, ny, unit);
            if (Stopped(unit)) ShowEffectMarkerAt(unit, nx, ny);
        } else if (gDragon[there]) {
            cost += 1;
        }
    } else if (gDragon[there]) {
        cost += 1;
    }
    u.movesUsed = uint8_t(std::min(u.movesUsed + cost, 255));
    u.hexesMoved = uint8_t(u.hexesMoved + 1);
    if (!reversing) u.lastStepDir = uint8_t(w);
    CollapseBuildingUnderVehicle(unit, nx, ny, cost);
    FlattenWire(unit, nx, ny);
    CheckBogDown(unit, nx, ny, cx, cy, reversing);
    if (u.status < kStatusRetreating && kind != kMoveAir) CaptureObjectivesOnStep(unit, cx, cy);
    RaiseDust(unit, cx, cy);
    return SpotAndEndStep(unit, kind, nx, ny, spot);
}

} // namespace

int MoveUnitTowards(int tx, int ty, int unit, int attempts, int spot, int force, int reversing) {
    const int result = Move(tx, ty, unit, attempts, spot, force, reversing);
    UpdateAmphibiousSprites();
    return result;
}
