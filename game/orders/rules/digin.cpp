#include "orders/rules/digin.h"

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"

namespace {

constexpr int kDugInMarkerBase = 2221; // unit slot + 2221: the unit's dug-in marker
// Ground nobody digs into: streams, buildings, swamp, water and trenches.
constexpr uint32_t kNoDigFlags =
    kHexStream | kHexStoneBuilding | kHexWoodenBuilding | kHexSwamp | kHexWater | kHexTrench;
constexpr int kNoDigTerrain = 431;
constexpr int kMoveBarge = 4, kMoveAir = 7;
constexpr int kFoxholeSprite = 1464, kFoxholeVariants = 3;
constexpr int kPitSprite = 1430, kPitVariants = 4;

// The ground of the unit's hex lets it dig in. A hex off the map is never
// read: the unit is then judged by itself alone.
bool GroundAllows(int x, int y) {
    if (!IsHexInTables(x, y)) return true;
    return (HexAt(x, y).flags & kNoDigFlags) == 0 && gTerId[HexIndex(x, y)] != kNoDigTerrain;
}

// Whether the unit may be dug in at set-up: an attacker digs in only its
// guns, foot soldiers and teams, nobody digs in boats, aircraft, passengers,
// demolition charges, reinforcements or wrecks.
bool MayDigIn(int u, bool assault) {
    const UnitRecord& r = gUnit[u];
    const int kind = ClassCategoryOf(r.unitClass);
    if (!GroundAllows(gLoc[u].x, gLoc[u].y)) return false;
    if (assault && (kind == kCatSoft || kind <= kCatCarrier)) return false;
    if (r.moveClass == kMoveAir || r.moveClass == kMoveBarge) return false;
    if (r.carrier >= 0) return false;
    if (ClassIn(r.unitClass, {41, 42, 228})) return false;
    if (r.reinforceTurn != 0) return false;
    if (r.status == kStatusDestroyed) return false;
    return r.offMapClass == 0;
}

// Positions that stay as they are: units off the map or on another side's
// hex, a unit that moved last turn and is not dug in, fortifications and
// bunkers.
bool KeepsAsIs(int u, int side) {
    const UnitRecord& r = gUnit[u];
    const ObjectLocation& loc = gLoc[u];
    if (loc.x < 1 || loc.y < 0 || loc.side != side) return true;
    if (r.dugIn == 0 && r.hexesMovedLast != 0) return true;
    return IsFortificationClass(r.unitClass);
}

void DigIn(int u, int side) {
    UnitRecord& r = gUnit[u];
    const int x = gLoc[u].x, y = gLoc[u].y;
    const int kind = ClassCategoryOf(r.unitClass);
    const bool foot = kind == kCatInfantry || kind == kCatSupport;
    r.dugIn = 1;
    const int marker = kDugInMarkerBase + u;
    PlaceObject(marker, x, y);
    ObjectLocation& m = gLoc[marker];
    m.side = int16_t(side);
    m.hidden = gEditorMode == 1 ? 0 : 1;
    m.dir[0] = 5;
    m.dir[1] = -1;
    m.sprite[1] = -1;
    m.sprite[0] = int16_t(foot ? kFoxholeSprite + Random(kFoxholeVariants)
                               : kPitSprite + Random(kPitVariants));
    if (IsHexInTables(x, y)) MutableHex(x, y).flags |= foot ? kHexFoxhole : kHexVehiclePit;
}

} // namespace

void DigInAtSetup(int side) {
    if (side != 0 && side != 1) return;
    if (gScenario.turn != 0) return;
    const int mission = gScenario.mission[side];
    if (mission != kMissionAssault && mission != kMissionDefend) return;
    // The side's old positions give their ground back first.
    for (int u = 0; u < kMaxUnits; ++u) {
        const ObjectLocation& m = gLoc[kDugInMarkerBase + u];
        if (m.side != side || !IsHexInTables(m.x, m.y)) continue;
        MutableHex(m.x, m.y).flags &= ~uint32_t(kHexFoxhole | kHexVehiclePit);
    }
    const bool assault = mission == kMissionAssault;
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u) {
        UnitRecord& r = gUnit[u];
        if (r.inUse == 0 || r.side != side) continue;
        if (!MayDigIn(u, assault))
            r.dugIn = 0;
        else if (!KeepsAsIs(u, side))
            DigIn(u, side);
    }
}
