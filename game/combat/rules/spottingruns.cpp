/*
 * Flies the light aircraft's observation missions step by step, and takes airborne aircraft off
 * the map. RunSpottingRuns picks a side's due spotters and hands them one at a time to
 * FlySpottingRun, whose loop moves the aircraft, looks round at a steady cadence and calls
 * TurnAtOrbitPoint when the next corner of the circle is reached. The corner, the heading and the
 * Orbit record pass between these two by reference. A flight ends parked or crashed.
 */
#include "combat/rules/spottingruns.h"

#include "combat/rules/airtargets.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/flightsupport.h"
#include "combat/rules/hitreport.h"
#include "combat/rules/spotting.h"
#include "combat/rules/targetrules.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/uniticons.h"
#include "data/unitrecord.h"
#include "data/visibility.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kLightAircraft = 50;
constexpr int kParatroopTransport = 60, kTransportAircraft = 61, kGlider = 47, kHeavyGlider = 255;
constexpr int kMostPassengers = 13;
constexpr int kHeldDelay = 6;
constexpr int kSpottingHeight = 250;
constexpr int kSpottingBudget = 120;
constexpr int kStrickenCost = 10;
constexpr int kEngineSound = 203;
constexpr int kOrbitLegs = 7;
constexpr int kFirstCircleLegs = 6;
constexpr int kWiderCircle = 3;

bool LeavesMapAtStart(int unitClass) {
    return unitClass == kParatroopTransport || unitClass == kLightAircraft ||
           unitClass == kTransportAircraft || unitClass == kGlider || unitClass == kHeavyGlider;
}

// Progress of one flight's two circles; radius is the length of a leg in hexes, and legs starts
// again at 0 when the circle widens.
struct Orbit {
    int radius;
    int legs = 0;
    bool widened = false, over = false;
};

// At the orbit point: turn clockwise and fly a leg of the circle, or, with
// the circles flown, say so and head for the exit zone.
void TurnAtOrbitPoint(int u, int x, int y, int& heading, int& ox, int& oy, Orbit& orbit,
                      bool down) {
    UnitRecord& a = gUnit[u];
    // With radius 4, six legs of 4 hexes, each one heading further round, close the first circle.
    // The sixth turn, its own leg already laid, raises the radius to 7 and clears legs, so seven
    // more turns follow and the next arrival ends the orbit.
    if (orbit.legs < kOrbitLegs && !down) {
        heading = (heading + 1) % 6;
        ox = x;
        oy = y;
        StepHex(heading, orbit.radius, &ox, &oy);
        a.hullFacing = a.turretFacing = int16_t(BearingAlong(x, y, heading));
        if (++orbit.legs == kFirstCircleLegs && !orbit.widened) {
            orbit.radius += kWiderCircle;
            orbit.legs = 0;
            orbit.widened = true;
        }
        UpdateSpotting(u, kSpotAfterMove, 0);
        return;
    }
    FlightMessage(kFlightActionPane, 18, 4, "%.15s completes spotting run", a.name);
    heading = AirZoneHeading(a, a.exitDir);
    a.hullFacing = a.turretFacing = int16_t(BearingAlong(x, y, heading));
    ox = gMaxX + 1; // never reached again
    orbit.over = true;
}

} // namespace

void TakePassengersOffMap(int unit) {
    if (!IsUnitSlot(unit)) return;
    int p = gUnit[unit].passenger;
    // Each unit's passenger field names the next in the chain; the count stops a chain that leads
    // back into itself.
    for (int n = 0; n < kMostPassengers && IsUnitSlot(p) && p < gUnitCount; ++n) {
        gUnit[p].offMapNow = 1;
        gUnit[p].dugIn = 0;
        p = gUnit[p].passenger;
    }
}

void TakeAircraftOffMap() {
    std::memset(gLosList, 0, sizeof gLosList);
    for (int u = 0; u < gUnitCount; ++u) {
        UnitRecord& a = gUnit[u];
        if (!a.inUse) continue;
        gLoc[u].hidden = 1;
        if (!a.airborne || a.offMapNow || !LeavesMapAtStart(a.unitClass)) continue;
        a.indirectFire = 1;
        RemoveObject(u);
        a.offMapClass = 1;
        a.offMapNow = 1;
        a.dugIn = 0;
        gLoc[u].hidden = 1;
        TakePassengersOffMap(u);
    }
}

void RunSpottingRuns(int side) {
    for (int u = 0; u < gUnitCount; ++u) {
        UnitRecord& a = gUnit[u];
        if (!a.inUse || a.side != side || a.target != kOrderBombard ||
            a.unitClass != kLightAircraft || a.missionDelay >= kHeldDelay)
            continue;
        a.missionDelay = 0;
        gAirMissionFlying = 1;
        FlySpottingRun(u);
        gAirMissionFlying = 0;
        // The test above asks for kOrderBombard, so clearing it keeps the mission from being flown
        // again, even when FlySpottingRun returned at once.
        a.target = -1;
    }
}

void FlySpottingRun(int u) {
    if (!IsLiveUnit(u)) return;
    FlightScope scope(3);
    UnitRecord& a = gUnit[u];
    ObjectLocation& l = gLoc[u];
    SetUnitSideAndIcons(a.side, u);
    // The speed band sets both the orbit radius and the spotting cadence: speed 60 gives band 2,
    // legs of 8 hexes and a look round on every third step.
    const int band = a.speed <= 20 ? 1 : a.speed < 90 ? 2 : 3;
    Orbit orbit{std::min(4 * band, 24)};
    ShowFromAircraftSide(a);

    BeginFlight(u);
    a.stabiliser = 10;

    // The aim point shifts by -4 to 4 on each axis. The first draw has its own statement because
    // C++ leaves the order of two calls in one expression open; this way the sequence of draws is
    // fixed.
    const int rx = Random(5);
    int ox = a.missionX + rx - Random(5);
    const int ry = Random(5);
    int oy = a.missionY + ry - Random(5);
    a.movesUsed = 4;
    a.hexesMoved = 4;
    a.flightState = l.altitude = kSpottingHeight;
    int budget = kSpottingBudget;

    int x, y;
    int heading = EnterMap(u, ox, oy, &x, &y);
    FlightMessage(kFlightActionPane, 18, 4, "%.15s performing spotting run", a.name);
    PlayRecordedSound(kEngineSound);

    bool down = false;
    int lastTarget = -1, sinceSpotting = 0, eighths = 0;
    const int limit = FlightStepLimit();
    for (int step = 1; step <= limit && InFlightArea(x, y); ++step) {
        StepAlong(u, heading, kSpottingHeight, &x, &y);
        if (step % 8 == 0) {
            FollowAircraft(x, y);
            if (++eighths % 4 == 0 && !down) PlayRecordedSound(kEngineSound);
        }
        view::Wait(50);
        // Reading: the cadence counts the steps since its own last look
        // round; the look round at an orbit point does not restart it.
        if (++sinceSpotting > band && a.status < kStatusDestroyed) {
            UpdateSpotting(u, kSpotAfterMove, 0);
            sinceSpotting = 0;
        }
        if (IsStricken(a) && !down) {
            ShowGoingDown(u, x, y, true, 0);
            a.missionX = 0;
            ox = gMaxX + 1; // the observation point is never reached
            down = true;
        }
        ComputeAircraftVisibility(u);
        // Puts back the target held at the end of the previous step, so a change made by the calls
        // above does not last. On the first step this replaces the bombard order with -1.
        a.target = int16_t(lastTarget);
        l.hidden = 0;
        if (x == ox && y == oy && !orbit.over)
            TurnAtOrbitPoint(u, x, y, heading, ox, oy, orbit, down);
        if (IsStricken(a)) {
            budget -= kStrickenCost;
            // 120 at 10 a step reaches 0 on the twelfth stricken step, counting the one on which
            // it went down. The return skips the parking that ends other flights.
            if (budget < 1) {
                CrashAircraft(u, x, y, CrashWaits{0, 0, 180});
                a.missionX = 0;
                a.target = -1;
                return;
            }
        }
        lastTarget = a.target;
    }
    ParkAfterFlight(u);
}
