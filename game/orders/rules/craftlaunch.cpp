#include "orders/rules/craftlaunch.h"

#include "combat/rules/strengthicons.h"
#include "combat/rules/transports.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/uniticons.h"
#include "data/unitplaces.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "orders/rules/moveclasses.h"
#include "orders/rules/turretalign.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "purchase/rules/formationbuy.h" // a craft is made as a bought unit is

namespace {

constexpr int kBargeCarrier = 48;
constexpr int kBargeType = 247; // the order of battle's barge
constexpr int kRaftType = 246;  // the order of battle's inflatable raft
constexpr int kRaftMen = 3;
constexpr int kRaftRounds = 40;
constexpr int kCraftPositionStep = 50;
constexpr uint32_t kBridgeBits = kHexWoodenBridge | kHexStoneBridge;

// The new craft stands in (x, y) beside its carrier, facing as it faces,
// in its formation one rank of 50 further down.
void PlaceCraft(int craft, int carrier, int x, int y, int side) {
    UnitRecord& c = gUnit[craft];
    const UnitRecord& from = gUnit[carrier];
    ObjectLocation& loc = gLoc[craft];
    loc.dir[0] = gLoc[carrier].dir[0];
    c.hullFacing = int16_t(DirectionBearing(loc.dir[0]));
    c.coreUnit = 0;
    SetUnitSideAndIcons(side, craft);
    loc.hidden = gLoc[carrier].hidden;
    c.formation = from.formation;
    c.formPosition = uint8_t(from.formPosition + kCraftPositionStep);
    c.status = kStatusReady;
    c.movesUsed = 3;
    c.passenger = -1;
    PlaceObject(craft, x, y);
    AlignTurret(craft, craft);
    UpdateUnitDamageIcon(int16_t(craft));
}

// A new unit of the side made from an order-of-battle type; -1 when no slot is free.
int NewCraft(int side, int type) {
    const int craft = AllocateUnit(side);
    if (craft < 0) return -1;
    InitUnitFromOob(craft, type, side, false);
    return craft;
}

bool LaunchBarge(int unit, int nx, int ny) {
    UnitRecord& u = gUnit[unit];
    UnloadPassenger(unit, false, 0, -1, -1);
    u.boatBorne = 0;
    const int barge = NewCraft(u.side, kBargeType);
    if (barge < 0) return true;
    u.passenger = -1;
    PlaceCraft(barge, unit, nx, ny, gLoc[unit].side);
    gUndoMoveUnit = -1;
    return true;
}

bool LaunchRaft(int unit, int nx, int ny) {
    UnitRecord& u = gUnit[unit];
    const int raft = NewCraft(u.side, kRaftType);
    if (raft < 0) return true;
    u.boatBorne = 0;
    PlaceCraft(raft, unit, nx, ny, u.side);
    UnitRecord& r = gUnit[raft];
    r.men = kRaftMen;
    for (int slot = 0; slot < kWeaponSlots; ++slot) {
        const int w = u.weapon[slot];
        if (w < 0 || w >= kWeaponCacheSize || gWeaponCache[w].weaponClass != 1) continue;
        // The raft's gun is the passenger's rifle, named by its nation and
        // number as well so that a saved game gives it back on loading.
        r.weapon[0] = int16_t(w);
        r.weaponNation[0] = u.weaponNation[slot];
        r.weaponNumber[0] = u.weaponNumber[slot];
        r.ammo[0][0] = kRaftRounds;
        break;
    }
    CanLoadUnit(raft, unit);
    gUndoMoveUnit = -1;
    return true;
}

} // namespace

bool LaunchOrLandCraft(int unit, int kind, int nx, int ny) {
    UnitRecord& u = gUnit[unit];
    const uint32_t f = HexAt(nx, ny).flags;
    const bool water = (f & kHexWater) != 0;
    if (water && !(f & kBridgeBits) && u.unitClass == kBargeCarrier && u.boatBorne != 0 &&
        u.status < kStatusRetreating && u.men > 2)
        return LaunchBarge(unit, nx, ny);
    if (water && !(f & (kBridgeBits | kHexSecondaryRoad | kHexPavedRoad)) &&
        u.status < kStatusRetreating && u.boatBorne == 1)
        return LaunchRaft(unit, nx, ny);
    if (water || (kind != kMoveBoat && kind != kMoveBarge)) return false;
    const int x = gLoc[unit].x, y = gLoc[unit].y;
    gLoc[unit].x = int16_t(nx);
    gLoc[unit].y = int16_t(ny);
    NoteUnitPlaced(unit);
    UnloadPassenger(unit, false, 0, -1, -1);
    if (kind == kMoveBarge && u.status < kStatusDestroyed && gLoc[unit].x == nx &&
        gLoc[unit].y == ny) {
        gLoc[unit].x = int16_t(x);
        gLoc[unit].y = int16_t(y);
        NoteUnitPlaced(unit);
    }
    gUndoMoveUnit = -1;
    return true;
}
