#include "combat/rules/bombruns.h"

#include "combat/rules/airtargets.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/firecommand.h"
#include "combat/rules/flightsupport.h"
#include "combat/rules/hitreport.h"
#include "combat/rules/messagedelay.h"
#include "combat/rules/spotting.h"
#include "combat/rules/targetrules.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/uniticons.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"

#include <algorithm>

namespace {

constexpr int kBombingHeight = 2500;
constexpr int kBomberBudget = 500;
constexpr int kStrickenCost = 10;

// The aim point: the mission hex, scattered little by a pilot who beats the
// roll and more the poorer the visibility otherwise.
void AimPoint(const UnitRecord& a, int* x, int* y) {
    const int visibility = gScenario.visibility;
    int k = 4;
    if (RollDie(2 * visibility + 20) < std::min<int>(a.experience, 95))
        k = visibility < 10 ? 20 : visibility < 20 ? 12 : 8;
    const int dx = Random(k);
    *x = std::clamp(a.missionX + dx - Random(k), 1, std::max(1, gMaxX - 1));
    const int dy = Random(k);
    *y = std::clamp(a.missionY + dy - Random(k), 1, std::max(1, gMaxY - 1));
}

// Rounds in a slot without a weapon drop nothing: counting them would keep
// the bomber on its course over hexes it never bombs instead of turning home.
bool HasHeRounds(const UnitRecord& a) {
    for (int s = 0; s < kWeaponSlots; ++s)
        if (a.weapon[s] >= 0 && a.ammo[s][kAmmoHe] > 0) return true;
    return false;
}

} // namespace

uint8_t DropBombsOnHex(int u, int x, int y) {
    if (!IsLiveUnit(u)) return 0;
    UnitRecord& a = gUnit[u];
    const uint8_t freeRounds = gNoAmmoUse;
    const int16_t spend = gPref[kPrefAmmo];
    gNoAmmoUse = 0;
    gPref[kPrefAmmo] = 1;
    const bool he = HasHeRounds(a);
    if (he) {
        a.target = kOrderBombard;
        a.missionX = uint8_t(x);
        a.missionY = uint8_t(y);
        FireUnitWeapons(u, -1);
        a.target = -1;
    }
    gNoAmmoUse = freeRounds;
    gPref[kPrefAmmo] = spend;
    return he ? 1 : 0;
}

void FlyBombRun(int u) {
    if (!IsLiveUnit(u)) return;
    FlightScope scope(3);
    UnitRecord& a = gUnit[u];
    ObjectLocation& l = gLoc[u];
    SetUnitSideAndIcons(a.side, u);
    ShowFromDefendersSide(a);

    BeginFlight(u);

    int ax, ay;
    AimPoint(a, &ax, &ay);
    a.movesUsed = 4;
    a.hexesMoved = 4;
    a.flightState = l.altitude = kBombingHeight;
    int budget = kBomberBudget;
    a.offMapClass = 0;
    a.airborne = 1;

    int x, y;
    int heading = EnterMap(u, ax, ay, &x, &y);
    FlightMessage(kFlightActionPane, 18, 4, "%.15s begins bomb run for target hex %d:%d", a.name,
                  ax, ay);
    WaitMessageDelay();
    const int engine = AircraftEngineSound(a);
    PlayRecordedSound(engine);
    FirstLookAround(u);

    bool down = false, aborting = false, home = false;
    int lastTarget = -1, sinceSpotting = 0, eighths = 0;
    const int limit = FlightStepLimit();
    for (int step = 1; step <= limit && InFlightArea(x, y); ++step) {
        StepAlong(u, heading, kBombingHeight, &x, &y);
        if (step % 8 == 0) {
            PlayRecordedSound(engine);
            // Reading: "every second time" counts the engine's eighth steps;
            // the view is recentred and the aircraft's sight worked out then.
            if (++eighths % 2 == 0) {
                FollowAircraft(x, y);
                ComputeAircraftVisibility(u);
            }
        }
        view::Wait(20);
        if (++sinceSpotting > a.speed && a.status < kStatusDestroyed && !IsStricken(a)) {
            UpdateSpotting(u, kSpotAfterMove, 0);
            sinceSpotting = 0;
        }
        if (IsStricken(a)) {
            // A stricken bomber is seen going down at every step until it
            // crashes or leaves the map.
            ShowGoingDown(u, x, y, true, 40);
            a.missionX = 0;
            ax = gMaxX + 1;
            down = true;
        } else if (!down && !aborting && RollDie(4) <= a.damage) {
            FlightMessage(kViewMessagePane, 12, 4, "%.15s aborts ", a.name);
            a.missionX = 0;
            a.target = -1;
            ax = gMaxX + 1;
            aborting = true;
        }
        a.target = int16_t(lastTarget);
        l.hidden = 0;
        if (IsStricken(a)) {
            budget -= kStrickenCost;
        } else if (aborting && budget > 3 && RollDie(4) == 1) {
            budget -= 1;
        }
        // A crash ends the flight like any other: the wreck, too, is
        // recorded as waiting off the map.
        if (budget < 1 && IsStricken(a)) {
            CrashAircraft(u, x, y, CrashWaits{1000, 1000, 180});
            break;
        }
        if (x == ax && y == ay && !down && !aborting && !home) {
            if (DropBombsOnHex(u, ax, ay)) {
                StepHex(heading, 1, &ax, &ay); // the next hex along the course in turn
            } else {
                PlayRecordedSound(engine);
                FlightMessage(kViewMessagePane, 12, 4, "%.15s returns to base ", a.name);
                heading = AirZoneHeading(a, a.exitDir);
                a.hullFacing = a.turretFacing = int16_t(BearingAlong(x, y, heading));
                home = true;
            }
        }
        lastTarget = a.target;
    }
    a.offMapClass = 1;
    if (a.damage == 0) a.damage = 1;
    ParkAfterFlight(u);
    a.offMapNow = 1;
}
