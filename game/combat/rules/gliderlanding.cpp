/*
 * Flies a glider from its entry hex to a landing point and settles how it comes down.
 * FlyGliderLanding fixes one heading at entry and steps along it, and on each step the glider may
 * be spotted, damaged and brought lower. Reaching the point hands over to Land, which rolls
 * against GliderLandingRisk and either unloads the passenger beside a hulk or goes to CrashLand. A
 * stricken glider that runs out of height first crashes where it is, and one that leaves the
 * flight area is parked.
 */
#include "combat/rules/gliderlanding.h"

#include "combat/rules/airtargets.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/destruction.h"
#include "combat/rules/flightsupport.h"
#include "combat/rules/hiteffects.h"
#include "combat/rules/hitreport.h"
#include "combat/rules/landingrisk.h"
#include "combat/rules/messagedelay.h"
#include "combat/rules/spotting.h"
#include "combat/rules/targetrules.h"
#include "combat/rules/transports.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/uniticons.h"
#include "data/unitrecord.h"
#include "orders/rules/mines.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"

#include <algorithm>

namespace {

constexpr int kGliderSound = 83;
constexpr int kStartHeight = 100;
constexpr int kHeightScale = 5;
constexpr int kStrickenDrop = 8;
constexpr int kImpactSprite = 1500;
constexpr int kCrashSound = 4;
constexpr LandingGroundWeights kGliderGround{15, 25, 25, 30, 50, 70, 70};

enum class Landing { Normal, Heavy, Crash };

} // namespace

// The order of the steps matters: water replaces the sum so far, a slope multiplies visibility and
// ground but not obstacles or damage, and going down triples everything. Visibility 5, damage 1
// and no ground or obstacle risk give 5 + 25 + 10 = 40, or 120 when going down.
int GliderLandingRisk(const UnitRecord& g, int x, int y, bool down) {
    const int visibility = gScenario.visibility;
    int r = 5;
    // These tests add up: visibility 5 costs 25, visibility 8 costs 10 and visibility 20 costs 5.
    if (visibility < 6) r += 15;
    if (visibility < 10) r += 5;
    if (visibility < 25) r += 5;
    if (HexAt(x, y).flags & kHexWater) r = 95;
    r += LandingGroundRisk(x, y, kGliderGround);
    if (HexAt(x, y).flags & kHexSlope) r = int(r * 1.5);
    r += LandingObstacleRisk(x, y, true);
    r += 10 * g.damage;
    if (down) r *= 3;
    return uint16_t(r);
}

namespace {

void CrashLand(int u, int x, int y, bool water) {
    UnitRecord& g = gUnit[u];
    FlightMessage(kViewMessagePane, 12, 4, "%.15s crash lands!", g.name);
    view::SetShotSound(0);
    view::Wait(100);
    view::AnimateUnitAction(x, y, x, y, 1, kImpactSprite, -1);
    // The pilot's roll comes first, on water too; there nobody gets out.
    if (Random(100) < SofteningChance(g.experience) && !water)
        UnloadPassenger(u, true, 30 + Random(15), 10, -1);
    SetUnitFxSprite(u, kFlightWreckSprite, 0);
    g.damage = g.cost;
    DestroyUnit(u, 1, -1);
    if (water)
        RemoveObject(u);
    else
        PlayRecordedSound(kCrashSound);
    view::Wait(500);
    WaitMessageDelay();
}

// The glider comes down on (x, y).
void Land(int u, int x, int y, bool down) {
    UnitRecord& g = gUnit[u];
    const bool water = (HexAt(x, y).flags & kHexWater) != 0;
    int r = GliderLandingRisk(g, x, y, down);
    // A softening roll that succeeds takes a quarter off the risk, so 60 becomes 45.
    if (Random(100) < SofteningChance(g.experience)) r = int(r * 0.75);
    const int d = RollDie(100);
    // With a risk of 60, a roll of 60 or more is normal, 36 to 59 heavy, and 35 or less a crash. A
    // risk of 125 leaves only crashes, since a roll of 100 is still 25 short.
    Landing landing = d >= r ? Landing::Normal : r - d < 25 ? Landing::Heavy : Landing::Crash;
    gLoc[u].altitude = 0;
    g.flightState = 0;
    FollowAircraft(x, y);
    // Water overrides the roll, so the risk of 95 does not decide the outcome there.
    if (water) landing = Landing::Crash;
    if (landing == Landing::Crash) {
        CrashLand(u, x, y, water);
        return;
    }
    CheckDemolitions(x, y, u);
    // The table check stands first because it guards the index into gMine; the random draw is
    // spent only on a mined hex.
    if (IsHexInTables(x, y) && gMine[HexIndex(x, y)] && Random(100) > 51) MinefieldEffects(x, y, u);
    if (landing == Landing::Heavy) {
        SetUnitFxSprite(u, kFlightWreckSprite, 0);
        FlightMessage(kViewMessagePane, 12, 4, "%.15s makes a heavy landing!", g.name);
    } else {
        FlightMessage(kViewMessagePane, 12, 4, "%.15s lands OK", g.name);
    }
    g.status = kStatusReady;
    view::Wait(240);
    view::Wait(500);
    if (landing == Landing::Heavy)
        UnloadPassenger(u, true, 15 + Random(15), 8, -1);
    else
        UnloadPassenger(u, true, 0, 2, 0);
    FollowAircraft(x, y);
    // A glider lost by now keeps its destroyed status instead of being turned into an abandoned
    // hulk.
    if (g.status >= kStatusDestroyed) return;
    // What is left is an empty, immobile hulk.
    g.status = kStatusAbandoned;
    // The men are added to the losses before the count is zeroed. Damage is then set to the
    // toughness, so IsStricken holds for the hulk.
    g.menLost = uint8_t(g.menLost + g.men);
    g.men = 0;
    g.damage = g.armour[0][kAmmoHe];
    g.airborne = 0;
    g.speed = 0;
    view::Wait(500);
}

} // namespace

void FlyGliderLanding(int u) {
    if (!IsLiveUnit(u)) return;
    FlightScope scope(3);
    UnitRecord& g = gUnit[u];
    ObjectLocation& l = gLoc[u];
    SetUnitSideAndIcons(g.side, u);
    // The number of steps that pass without a look round. Speed 15 gives 15, speed 50 gives 2 and
    // speed 120 gives 3; as the counter must exceed it, a cadence of 2 means a look on every third
    // step.
    const int cadence = g.speed <= 20 ? g.speed : g.speed < 90 ? 2 : 3;
    ShowFromAircraftSide(g);

    BeginFlight(u);

    int lx, ly;
    ScatterLandingPoint(g, &lx, &ly);
    // A point off the map or on its border would leave the glider hanging
    // there: it is brought in near the centre.
    RecentreLandingPoint(&lx, &ly);
    int h = kStartHeight;
    g.movesUsed = 4;
    g.hexesMoved = 4;
    g.flightState = l.altitude = int16_t(kHeightScale * h);

    int x, y;
    // The heading is not corrected in flight, so the entry hex must lie on a line through the
    // landing point. Passing true makes the walk start from that very point.
    const int heading = EnterMap(u, lx, ly, &x, &y, true);
    g.airborne = 1;
    FlightMessage(kFlightActionPane, 18, 4, "%.15s on finals for LZ %d:%d", g.name, lx, ly);
    PlayRecordedSound(kGliderSound);

    bool down = false;
    int lastTarget = -1, sinceSpotting = 0, eighths = 0;
    const int limit = FlightStepLimit();
    for (int step = 1; step <= limit && InFlightArea(x, y); ++step) {
        // Already over the landing point at entry (a point close to the edge
        // it comes in from): it lands there rather than flying away from it.
        if (x == lx && y == ly) {
            Land(u, x, y, down);
            g.missionX = 0;
            g.target = -1;
            return;
        }
        StepAlong(u, heading, h, &x, &y);
        // Height falls by one every eight steps and stops at 1, so an undamaged glider does not
        // reach the crash test. The sound repeats on every sixth of these, that is every 48 steps.
        if (step % 8 == 0) {
            if (h > 1) --h;
            FollowAircraft(x, y);
            if (++eighths % 6 == 0) PlayRecordedSound(kGliderSound);
        }
        view::Wait(30);
        if (++sinceSpotting > cadence && g.status < kStatusDestroyed) {
            UpdateSpotting(u, kSpotAfterMove, 0);
            sinceSpotting = 0;
        }
        // Damage is tested twice in a step: here for what has happened so far, and again after
        // ComputeAircraftVisibility. A glider first found stricken by the second test loses height
        // at once but shows as going down only on the next step.
        if (IsStricken(g)) {
            ShowGoingDown(u, x, y, false, 0);
            down = true;
        }
        // ShowGoingDown has just cleared the target word, and BeginFlight left an order word in
        // it, so the value carried over from the step before is put back; on the first step that
        // is -1.
        g.target = int16_t(lastTarget);
        l.hidden = 0;
        ComputeAircraftVisibility(u);
        if (IsStricken(g)) {
            // From height 100 this drop, together with the normal descent, brings the crash on the
            // thirteenth stricken step. Reaching the landing point sooner still gives a landing,
            // at triple risk.
            h -= kStrickenDrop;
            if (h < 1) {
                CrashAircraft(u, x, y, CrashWaits{0, 0, 180});
                g.missionX = 0;
                g.target = -1;
                return;
            }
        }
        if (x == lx && y == ly) {
            Land(u, x, y, down);
            g.missionX = 0;
            g.target = -1;
            return;
        }
        lastTarget = g.target;
    }
    // Flown off the map without landing: the glider is lost to this battle
    // with what it carries still aboard, instead of hanging on the border.
    ParkAfterFlight(u);
}
