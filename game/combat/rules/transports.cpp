/*
 * Loads units onto carriers and sets them down again by editing a doubly linked chain: a carrier's
 * passenger field names the first unit aboard, that unit's own passenger field names the next, and
 * each carrier field points one link back. The mounting functions pick pairs and hand them to
 * CanLoadUnit, which both checks and performs the boarding and answers with a slot of 0 or more on
 * success. UnloadPassenger takes the chain apart onto the carrier's hex and passes on movement,
 * suppression and, if asked, hits. The walks along the links are capped, so a ring cannot hang
 * them.
 */
#include "combat/rules/transports.h"

#include "combat/rules/abandon.h"
#include "combat/rules/destruction.h"
#include "combat/rules/shots.h"
#include "combat/rules/softhits.h"
#include "combat/rules/spotting.h"
#include "combat/rules/suppression.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/rules/rebuild.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "orders/rules/mapmarkers.h"
#include "orders/rules/orderservices.h"
#include "platform/debuglog.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kChainLimit = 20;

// Such a unit is motorised on record but is handled as a crewed weapon: CargoWeight gives it 6 in
// place of its load cost of 0, and CanLoadUnit ranks it as kind 1, not as a vehicle.
bool IsAmmoCarrierWithoutEngine(const UnitRecord& u) {
    return u.unitClass == 56 && u.loadCost == 0 && u.speed == 0 && u.men == 1;
}

// Movement points used are a byte: an aircraft landing to load (+120) must not
// wrap round to a unit with points left.
void AddMoves(UnitRecord& u, int n) {
    // With 200 used, adding 120 gives 320, which a byte would keep as 64; the cap keeps 255.
    u.movesUsed = static_cast<uint8_t>(std::min(255, u.movesUsed + n));
}

// Puts the passenger at the head of the carrier's chain and takes it off the map.
void LinkAtHead(int carrier, int passenger) {
    UnitRecord& c = gUnit[carrier];
    UnitRecord& p = gUnit[passenger];
    // Read before the carrier's link is overwritten, or the units already aboard would be lost. If
    // 7 carries 3 and 9 boards, the chain becomes 7, 9, 3 and the carrier of 3 is now 9, not 7.
    const int oldFirst = c.passenger;
    p.passenger = IsUnitSlot(oldFirst) ? static_cast<int16_t>(oldFirst) : int16_t(-1);
    if (IsUnitSlot(oldFirst)) gUnit[oldFirst].carrier = static_cast<int16_t>(passenger);
    c.passenger = static_cast<int16_t>(passenger);
    p.carrier = static_cast<int16_t>(carrier);
    NoteUnitSlotsWritten();
    gLoc[passenger].hidden = 1;
    p.target = -1;
    p.missionX = 0;
    p.missionY = 0;
    RemoveObject(passenger);
}

// Only a first sieve by state, class and terrain. Free weight and the kind of cargo are not looked
// at here; CanLoadUnit decides those for each pair.
bool CanBeTransport(const UnitRecord& t, int side, bool airOnly) {
    if (!t.inUse || t.side != side || t.carrier >= 0 || !t.motorised || t.status > kStatusRouted ||
        t.offMapNow || ClassIn(t.unitClass, {44, 50, 62, 243}) || t.auxStatus == 2)
        return false;
    const int c = t.unitClass;
    const uint8_t category = ClassCategoryOf(c);
    if (!(category == kCatCarrier || category == kCatSoft || c == 25 || c == 180 ||
          ClassIn(c, {23, 24, 26,  27,  28,  32,  33,  34,  41,  42,  47,  49, 53,
                      60, 61, 125, 126, 127, 136, 138, 167, 183, 187, 188, 255})))
        return false;
    if (airOnly && !ClassIn(c, {47, 53, 60, 61, 255})) return false;
    // On a beach or wide river map a transport must be one of these classes or have a swim speed.
    if ((gBeach == 1 || gWideRiver == 1) && !ClassIn(c, {33, 34, 41, 42, 47, 53, 60, 61, 255}) &&
        t.swimSpeed == 0)
        return false;
    return true;
}

bool MayRideAway(const UnitRecord& u, int side) {
    return u.inUse && u.side == side && u.carrier < 0 && !u.motorised &&
           u.status < kStatusAbandoned && !u.offMapNow && !u.airborne && u.reinforceTurn == 0 &&
           u.auxStatus != 2;
}

// Tries the transports nearest first and, among equally near ones, the
// last in the side's list first, as the ordered insertion of the candidates
// (in slot order) puts each ahead of those as near; true when the unit
// boarded one.
bool BoardNearest(int unit, std::vector<int>& transports) {
    // Slots 4, 7 and 9 at distances 2, 1 and 2 become 9, 7, 4 here, and the stable sort then gives
    // 7, 9, 4.
    std::reverse(transports.begin(), transports.end());
    std::stable_sort(transports.begin(), transports.end(), [unit](int a, int b) {
        return UnitDistance(unit, a) < UnitDistance(unit, b);
    });
    // A successful call has already linked the unit, so the loop must stop there. A refused call
    // has changed nothing, so the next transport can be tried.
    for (int t : transports)
        if (CanLoadUnit(t, unit) >= 0) return true;
    return false;
}

// A formation of 0 or more pairs units and transports within that formation; a negative one pairs
// them across the whole side, and only then do the class limits for guns and support units apply.
void MountUnits(int side, int formation, bool noSupport, bool airOnly) {
    const int count = std::min<int>(gUnitCount, kMaxUnits);
    for (int u = 0; u < count; ++u) {
        UnitRecord& unit = gUnit[u];
        if (formation >= 0) {
            if (unit.formation != formation) continue;
            // Clearing the mark lets a core unit pass the mounted test below; other units that
            // carry it are still skipped unless this is a beach map.
            if (unit.mounted == 1 && unit.coreUnit) unit.mounted = 0;
        }
        if (!MayRideAway(unit, side)) continue;
        const int c = unit.unitClass;
        const uint8_t category = ClassCategoryOf(c);
        if (formation < 0) {
            if (noSupport &&
                (ClassIn(c, {45, 55, 63, 143, 147, 164, 210, 212, 215, 216, 248, 249}) ||
                 category == kCatGun ||
                 (category == kCatSupport && !ClassIn(c, {2, 142, 146, 206, 217}))))
                continue;
            if (gBeach == 1 && (c == 55 || category == kCatGun || category == kCatSupport))
                continue;
        }
        if (gBeach != 1 && unit.mounted == 1) continue;
        std::vector<int> transports;
        for (int t = 0; t < count; ++t)
            if (CanBeTransport(gUnit[t], side, airOnly) &&
                (formation < 0 || gUnit[t].formation == formation))
                transports.push_back(t);
        BoardNearest(u, transports);
    }
}

} // namespace

int CargoWeight(int unit) {
    if (!IsUnitSlot(unit)) return 0;
    const UnitRecord& u = gUnit[unit];
    // Men count only for units without a motor: 8 men with a load cost of 3 weigh 11, while a
    // motorised unit weighs its load cost alone.
    if (!u.motorised) return u.men + u.loadCost;
    return IsAmmoCarrierWithoutEngine(u) ? 6 : u.loadCost;
}

int CarriedWeight(int carrier) {
    if (!IsUnitSlot(carrier)) return 0;
    int weight = 0, n = 0;
    for (int p = gUnit[carrier].passenger; IsUnitSlot(p); p = gUnit[p].passenger) {
        // Nineteen passengers are still weighed, so a twentieth can board. At twenty, or in a
        // ring, the answer is 9999, far above the 99 that a capacity can reach, and CanLoadUnit
        // refuses any more.
        if (++n >= kChainLimit) return 9999;
        weight += CargoWeight(p);
    }
    return weight;
}

int CarryCapacity(int carrier) {
    if (!IsUnitSlot(carrier)) return 0;
    const UnitRecord& c = gUnit[carrier];
    // liftCapacity packs two values: the last two digits are the weight limit and the hundreds are
    // the highest cargo kind. 215 means weight 15 and kinds up to 2. A fortification with plain 0
    // gets room for 15, but its kind stays 0, so it takes foot units only.
    const int capacity = c.liftCapacity % 100;
    if (capacity == 0 && IsFortificationClass(c.unitClass)) return 15;
    return capacity;
}

// Boards the passenger if it may, in spite of the name. The refusals all come before the first
// write, so a failed call leaves both records as they were; a success returns the carrier's slot.
int CanLoadUnit(int carrier, int passenger) {
    // 1. Two live units of one side; a unit cannot carry itself.
    if (!IsLiveUnit(carrier) || !IsLiveUnit(passenger) || carrier == passenger ||
        gUnit[carrier].side != gUnit[passenger].side)
        return kLoadBadUnits;
    UnitRecord& c = gUnit[carrier];
    UnitRecord& p = gUnit[passenger];
    // 2. An aircraft lands only on open ground.
    const HexRecord& hex = HexAt(gLoc[carrier].x, gLoc[carrier].y);
    if (c.airborne && gScenario.turn != 0 &&
        (hex.flags & (kHexStoneBridge | kHexWoodenBridge | kHexTrees | kHexStream | kHexWater |
                      kHexStoneBuilding | kHexWoodenBuilding)))
        return kLoadCannotLand;
    // 3..5.
    if (p.carrier >= 0 || c.carrier >= 0 || p.passenger >= 0) return kLoadAlreadyLinked;
    if (c.status >= kStatusRetreating) return kLoadCarrierShaken;
    // An exact fit is allowed: with capacity 12 and 8 aboard, a cargo of 4 boards and one of 5
    // does not.
    if (CarriedWeight(carrier) + CargoWeight(passenger) > CarryCapacity(carrier))
        return kLoadTooHeavy;
    // 6. Cargo kind: 0 foot, 1 crewed weapon, 2 vehicle.
    int kind;
    if (!p.motorised)
        kind = p.vehicle ? 1 : 0;
    else
        kind = IsAmmoCarrierWithoutEngine(p) ? 1 : 2;
    // 7. Only a landing barge takes a vehicle behind another vehicle.
    if (p.motorised && kind > 1 && c.unitClass != 41 && IsUnitSlot(c.passenger)) {
        // New cargo goes in at the head, so the tail is the unit that has been aboard longest, and
        // only that one is tested. Nineteen steps reach the twentieth passenger and also end a
        // walk round a ring.
        int last = c.passenger;
        for (int n = 1; n < kChainLimit && IsUnitSlot(gUnit[last].passenger); ++n)
            last = gUnit[last].passenger;
        if (gUnit[last].motorised) return kLoadChainEndsInVehicle;
    }
    // 8.
    if (c.liftCapacity / 100 < kind) return kLoadTooHeavy;
    // 9. Loading costs movement.
    if (c.airborne) {
        c.flightState = 0;
        SetHelicopterAltitude(carrier, false);
        if (c.movesUsed < c.speed) AddMoves(c, 120);
    } else if (c.movesUsed < c.speed) {
        // Loading costs the carrier the cargo's load cost plus its men, so 3 and 8 take 11 points.
        // A carrier with no points left still loads and pays nothing.
        AddMoves(c, p.loadCost + p.men);
    }
    if (p.movesUsed < p.speed) AddMoves(p, p.speed / 2);
    // 10. A vehicle flown in leaves its crew as a unit of its own.
    int crew = -1;
    if (c.airborne && (c.unitClass == 60 || c.unitClass == 61) && (p.motorised || p.vehicle))
        crew = RetreatMove(passenger, 1, 0);
    // 11, 12.
    LinkAtHead(carrier, passenger);
    // The crew is linked second and so ends up ahead of its vehicle: carrier, crew, vehicle. The
    // slot tests drop the -1 that stands when no crew was split off.
    if (IsLiveUnit(crew) && crew != carrier && crew != passenger) LinkAtHead(carrier, crew);
    gUndoMoveUnit = -1;
    return carrier;
}

// Sets down the whole chain, not one unit. Returns the last unit of the chain, -1 when nobody was
// aboard, or a kUnload code when the carrier is not live or the ground forbids it.
int UnloadPassenger(int carrier, bool spotting, int hits, int weapon, int firer) {
    if (!IsLiveUnit(carrier)) return kUnloadNone;
    UnitRecord& c = gUnit[carrier];
    const int x = gLoc[carrier].x, y = gLoc[carrier].y;
    // 1. A hex outside the map reads as open ground.
    const HexRecord& hex = HexAt(x, y);
    const bool bridge = (hex.flags & (kHexWoodenBridge | kHexStoneBridge)) != 0;
    // A height of -1 still allows unloading; lower water does not. A bridge or turn 0 lifts both
    // ground tests.
    if ((hex.flags & kHexWater) && hex.height < -1 && gScenario.turn != 0 && !bridge)
        return kUnloadDeepWater;
    if (c.unitClass == 53 &&
        (hex.flags & (kHexTrees | kHexWater | kHexStoneBuilding | kHexWoodenBuilding)) &&
        gScenario.turn != 0 && !bridge)
        return kUnloadHelicopterCannotLand;
    // 2. An aircraft lands first.
    if (c.airborne) {
        c.flightState = 0;
        SetHelicopterAltitude(carrier, false);
        // Landing uses up the aircraft's points before the chain is walked, and the first
        // passenger takes over that total below.
        if (c.movesUsed < c.speed) c.movesUsed = c.speed;
    }
    // 3. The whole chain steps off onto the carrier's hex.
    int listed[kChainLimit];
    // The loop cuts the links as it goes, so the later spotting and hits need this list to find
    // the passengers.
    int nListed = 0;
    int last = -1;
    int a = carrier;
    for (int guard = 0; guard < kMaxUnits && IsLiveUnit(a); ++guard) {
        // The next unit is read before the link is cut, and each unit then serves as the carrier
        // of the one behind it. Movement, suppression and hidden state are thus handed down link
        // by link.
        const int f = gUnit[a].passenger;
        if (!IsLiveUnit(f)) break;
        UnitRecord& ua = gUnit[a];
        UnitRecord& uf = gUnit[f];
        CaptureObjectiveAtUnit(a);
        ua.passenger = -1;
        uf.carrier = -1;
        NoteUnitSlotsWritten();
        PlaceObject(f, x, y);
        SetHelicopterAltitude(f, false);
        // Stepping off costs what the unit ahead has used, at least 1, up to the passenger's own
        // speed. With 6 used ahead, a passenger of speed 4 that has used 2 reaches 8 and is cut to
        // 4. One with no speed ends at 1.
        AddMoves(uf, ua.movesUsed + (ua.movesUsed == 0 ? 1 : 0));
        if (uf.movesUsed > uf.speed) uf.movesUsed = uf.speed;
        if (uf.speed == 0) uf.movesUsed = 1;
        uf.hexesMoved = std::min<uint8_t>(ua.hexesMoved, 1);
        uf.hexesMovedLast = ua.hexesMovedLast;
        uf.offMapNow = 0;
        uf.dugIn = 0;
        // Undoes the hiding done by LinkAtHead, unless the carrier itself is hidden.
        gLoc[f].hidden = gLoc[a].hidden;
        if (!gEditorMode) uf.unloadedThisTurn = 1;
        // Replaces the passenger's old value with one more than that of the unit ahead: a carrier
        // at 10 gives 11, then 12, as long as AddSuppression leaves the values alone. The call
        // with 0 then brings the status into line.
        uf.suppression = static_cast<uint8_t>(std::min(255, ua.suppression + 1));
        AddSuppression(f, 0);
        uf.reinforceTurn = 0;
        if (IsOffMap(x, y))
            DestroyUnit(f, 1, firer);
        else if (nListed < kChainLimit)
            listed[nListed++] = f;
        last = f;
        a = f;
    }
    // 4, 5.
    if (spotting)
        for (int i = 0; i < nListed; ++i)
            UpdateSpotting(listed[i], 1, 1);
    if (hits > 0)
        for (int i = 0; i < nListed; ++i) {
            UnitRecord& p = gUnit[listed[i]];
            // Passengers take 150 percent, but under a protected carrier each draws for itself.
            // With survivability 5 a draw of 6 gives 100 percent and a draw of 5 gives 40. The hit
            // cause stands only during the call that applies the hits and is then cleared.
            int percent = 150;
            p.hitCause = 13;
            if (c.protectedCarrier) {
                const int draw = Random(9);
                if (c.survivability < draw)
                    percent = 100;
                else {
                    percent = 40;
                    p.hitCause = 0;
                }
            }
            ApplyHitsToSoftTarget(listed[i], hits, weapon, percent, firer);
            p.hitCause = 0;
        }
    // 6.
    RefreshUnitTagMarkers();
    gUndoMoveUnit = -1;
    if (last >= 0) {
        // 7. A raft is spent once its load is ashore.
        if (c.oobType == kRaftUnitType) {
            // Only the last unit of the chain is marked as boat-borne and loses its remaining
            // movement here. An empty raft never gets this far and is kept.
            UnitRecord& l = gUnit[last];
            l.boatBorne = 1;
            l.hexesMoved = 3;
            RecordShotFired(last, -1, 4, false);
            l.movesUsed = l.speed;
            RemoveObject(carrier);
            RemoveUnitFromMap(carrier);
        }
        // 8.
        if (c.movesUsed < c.speed) AddMoves(c, c.speed / 4);
    }
    return last;
}

void MountSideFormations(int side) {
    // Sides whose mission is above 1 get no formation pass.
    if (side < 0 || side > 1 || gScenario.mission[side] > 1) return;
    for (int f = 0; f < kMaxFormations; ++f)
        if (gForm[f].inUse && gForm[f].side == side) MountFormation(side, f);
}

void MountFormation(int side, int formation) {
    if (!IsFormationSlot(formation)) return;
    MountUnits(side, formation, false, false);
}

// The formation pass comes first, so units get first call on their own formation's transports. It
// ignores both flags: a gun may board there even with noSupport set. The second pass then offers
// the remaining room across the side.
void MountUnitsIntoTransports(int side, bool noSupport, bool airOnly) {
    MountSideFormations(side);
    MountUnits(side, -1, noSupport, airOnly);
}

// A negative x or y means each unit's own hex. Returns the transport boarded last, or -1 if none
// was.
int MountFormationInHex(int side, int formation, int x, int y) {
    int result = -1;
    const int count = std::min<int>(gUnitCount, kMaxUnits);
    for (int u = 0; u < count; ++u) {
        UnitRecord& unit = gUnit[u];
        if (!unit.inUse || unit.side != side || unit.formation != formation || unit.motorised ||
            unit.carrier >= 0 || unit.status >= kStatusRetreating || unit.offMapNow ||
            unit.airborne || unit.reinforceTurn != 0)
            continue;
        // Stands before the hex test, so the mark is also cleared for core units of the formation
        // on other hexes.
        if (unit.coreUnit && unit.mounted == 1) unit.mounted = 0;
        const int hx = (x < 0 || y < 0) ? gLoc[u].x : x;
        const int hy = (x < 0 || y < 0) ? gLoc[u].y : y;
        if (gLoc[u].x != hx || gLoc[u].y != hy) continue;
        // Transports are tried in slot order, as they all share the hex, and the first that
        // accepts ends the search.
        for (int t = 0; t < count; ++t) {
            const UnitRecord& c = gUnit[t];
            if (t == u || !c.inUse || c.side != side || c.formation != formation ||
                c.carrier >= 0 || !c.motorised || c.status >= kStatusRetreating || c.offMapNow ||
                IsFixedWingClass(c.unitClass) || gLoc[t].x != hx || gLoc[t].y != hy)
                continue;
            const uint8_t category = ClassCategoryOf(c.unitClass);
            // A class 53 unit must be on the ground to be tried.
            const bool tried = c.unitClass == 53
                                   ? gLoc[t].altitude == 0
                                   : (category == kCatArmour || category == kCatCarrier ||
                                      category == kCatSoft || ClassIn(c.unitClass, {49, 187, 188}));
            if (tried && CanLoadUnit(t, u) >= 0) {
                view::PutCursorOn(gLoc[t].x, gLoc[t].y);
                result = t;
                break;
            }
        }
    }
    return result;
}

// Gives -1 for a bad slot or a ring, where OutermostCarrier gives back a slot. A unit that is not
// carried is its own top carrier.
int TopCarrier(int unit) {
    if (!IsUnitSlot(unit)) return -1;
    // No cap of fifteen links: a landing barge carries a chain of twenty, and
    // its last passengers must still find the barge. Only a ring of carriers
    // runs to the end of the units and gives none.
    for (int links = 0; links < kMaxUnits; ++links) {
        const int up = gUnit[unit].carrier;
        if (!IsUnitSlot(up)) return unit;
        unit = up;
    }
    return -1;
}

// A bad slot comes back unchanged, and a ring yields whichever unit the walk had reached at the
// cap.
int OutermostCarrier(int unit) {
    if (!IsUnitSlot(unit)) return unit;
    // A carrier's passengers hang in a chain, each carried by the one before
    // it, and a landing barge takes twenty: the walk up from the last of
    // them passes every one. No chain is longer than the units, so only a
    // ring of carriers reaches the cap.
    for (int i = 0; IsUnitSlot(gUnit[unit].carrier); ++i) {
        if (LoopCapReached("OutermostCarrier", i, kMaxUnits)) break;
        unit = gUnit[unit].carrier;
    }
    return unit;
}

void ClampOffMapPosition(int unit, int* x, int* y) {
    if (!IsUnitSlot(unit) || unit >= gUnitCount) return;
    // As unsigned, a negative x becomes a huge number, so one comparison covers both ends. A
    // column on the map leaves y untouched, whatever its value.
    if (static_cast<uint32_t>(*x) < static_cast<uint32_t>(gMaxX)) return;
    const int side = gUnit[unit].side;
    // On a map of 60 by 40, edge 1 gives column 59 and row 20; other edges, and sides from 2 up,
    // give column 1 and row 20.
    const int edge = side < 2 ? gScenario.mapEdge[side] : 0;
    *y = gMaxY / 2;
    *x = edge == 1 ? gMaxX - 1 : 1;
}
