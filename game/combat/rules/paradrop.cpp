/*
 * Flies one transport over the map step by step: in from its entry edge to a scattered drop point,
 * then out again. Each step moves the aircraft, tests its damage and then lets sticks go, either
 * at the drop point or, once it is stricken or leaving, at random through JumpOnTheWay. Both ways
 * end in DropStick, which takes the head off the passenger chain; its answer of 0 at the drop
 * point is what turns the transport for home. The height h is passed to JumpOnTheWay by reference,
 * and a stricken transport loses it there until the flight loop sees it below 1 and crashes it.
 */
#include "combat/rules/paradrop.h"

#include "combat/rules/airtargets.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/flightsupport.h"
#include "combat/rules/hitreport.h"
#include "combat/rules/messagedelay.h"
#include "combat/rules/spotting.h"
#include "combat/rules/suppression.h"
#include "combat/rules/targetrules.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/uniticons.h"
#include "data/unitrecord.h"
#include "orders/rules/orderservices.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"

#include <algorithm>

namespace {

constexpr int kStartHeight = 450;
constexpr int kHeightScale = 5;
constexpr int kStrickenDrop = 15;
constexpr int kJumpSound = 21;
constexpr int kFirstParachute = 2129;
constexpr int kParachutes = 3;

// Sticks that jump on the way: a stricken transport loses height fast and
// now and then a stick; a leaving one lets them go at random.
void JumpOnTheWay(int t, int& h, bool leaving) {
    // From 450, a drop of 15 a step brings a stricken transport to 0 in 30 steps. The height is
    // tested after the loss, so no stick jumps at or below the ground.
    if (IsStricken(gUnit[t])) {
        h -= kStrickenDrop;
        if (Random(6) == 1 && h > 0) DropStick(t, h);
    } else if (leaving) {
        // Two separate draws: the first costs height and needs h above 3, the second is made when
        // the first let nobody go and costs none. A leaving transport that is not stricken
        // therefore never sinks to the crash height here.
        if (h > 3 && RollDie(4) == 1) {
            --h;
            DropStick(t, h);
        } else if (RollDie(4) == 1) {
            DropStick(t, h);
        }
    }
}

} // namespace

uint8_t DropStick(int t, int) {
    if (!IsLiveUnit(t)) return 0;
    UnitRecord& c = gUnit[t];
    const int p = c.passenger;
    // The first slot past the table's units holds no unit either.
    if (p < 0 || p >= gUnitCount) return 0;
    int jx = gLoc[t].x, jy = gLoc[t].y;
    // Three of six directions on is straight behind: a facing of 4 gives 7, which wraps to 1.
    StepHex(WrapDirection(gLoc[t].dir[0] + 3), 1, &jx, &jy);
    UnitRecord& j = gUnit[p];
    ObjectLocation& l = gLoc[p];
    // The passengers form a chain through their own passenger fields. With 5 carrying on to 8,
    // unit 5 jumps and 8 becomes the head; the link must be read before it is cleared, or the rest
    // of the chain is lost.
    c.passenger = j.passenger;
    j.passenger = -1;
    j.carrier = -1;
    NoteUnitSlotsWritten();
    l.altitude = 2;
    SetHelicopterAltitude(p, false);
    // The jumper takes on the transport's used moves, capped at its own speed: 3 used plus 4 at
    // speed 6 gives 6. A speed of 0 would cap this to 0, so the next line marks one move as used.
    j.movesUsed = uint8_t(std::min<int>(j.movesUsed + c.movesUsed, j.speed));
    if (j.speed == 0) j.movesUsed = 1;
    AddSuppression(p, 0);
    j.hexesMoved = c.hexesMoved;
    j.hexesMovedLast = c.hexesMovedLast;
    j.offMapNow = 0;
    j.dugIn = 0;
    l.hidden = gLoc[t].hidden;
    j.unloadedThisTurn = 1;
    j.suppression = uint8_t(c.suppression + 1);
    PlayRecordedSound(kJumpSound);
    j.landingState = 1;
    // The unit's own pictures are put aside before the parachute overwrites them.
    j.keptSprite[0] = l.sprite[0];
    j.keptSprite[1] = l.sprite[1];
    l.sprite[0] = int16_t(kFirstParachute + Random(kParachutes));
    l.sprite[1] = -1;
    PlaceObject(p, jx, jy);
    RefreshUnitTagMarkers();
    gUndoMoveUnit = -1;
    FollowAircraft(jx, jy);
    view::Wait(250);
    WaitMessageDelay();
    return 1;
}

void FlyParadrop(int t) {
    if (!IsLiveUnit(t)) return;
    FlightScope scope(3);
    UnitRecord& a = gUnit[t];
    ObjectLocation& l = gLoc[t];
    SetUnitSideAndIcons(a.side, t);
    ShowFromAircraftSide(a);
    BeginFlight(t);
    // Faster aircraft wait less between steps, down to 15 ms from speed 45 on.
    const int stepMs = std::max(60 - a.speed, 15);

    int dx, dy;
    ScatterLandingPoint(a, &dx, &dy);
    RecentreLandingPoint(&dx, &dy);
    int h = kStartHeight;
    a.movesUsed = 4;
    a.hexesMoved = 4;
    a.flightState = l.altitude = int16_t(kHeightScale * h);

    int x, y;
    int heading = EnterMap(t, dx, dy, &x, &y);
    a.airborne = 1;
    FlightMessage(kFlightActionPane, 18, 4, "%.15s on finals for DZ %d:%d", a.name, dx, dy);
    const int engine = AircraftEngineSound(a);
    PlayRecordedSound(engine);
    FirstLookAround(t);

    bool leaving = false;
    int lastTarget = -1, sinceSpotting = 0, eighths = 0;
    const int limit = FlightStepLimit();
    for (int step = 1; step <= limit && InFlightArea(x, y); ++step) {
        StepAlong(t, heading, h, &x, &y);
        // Every eighth step sounds the engine and recentres the view, every sixteenth recomputes
        // visibility. The controlled descent stops at 1, so it cannot set off the crash test
        // below.
        if (step % 8 == 0) {
            PlayRecordedSound(engine);
            if (h > 1 && !leaving) --h;
            FollowAircraft(x, y);
            if (++eighths % 2 == 0) ComputeAircraftVisibility(t);
        }
        view::Wait(stepMs);
        // The counter runs on every step, also while the other tests fail; at speed 20 the look
        // around comes on the 21st step.
        if (++sinceSpotting > a.speed && a.status < kStatusDestroyed && !IsStricken(a)) {
            UpdateSpotting(t, kSpotAfterMove, 0);
            sinceSpotting = 0;
        }
        if (IsStricken(a)) {
            ShowGoingDown(t, x, y, true, 40);
            a.missionX = 0;
            dx = gMaxX + 1; // the drop point is never reached
            leaving = true;
        }
        // The roll gives 2 or 3, so damage of 0 or 1 never aborts, 2 aborts on about half the
        // steps and 3 or more at once.
        if (!leaving && RollDie(2) + 1 <= a.damage) {
            FlightMessage(kViewMessagePane, 12, 4, "%.15s aborts ", a.name);
            a.missionX = 0;
            a.target = -1;
            dx = gMaxX + 1;
            leaving = true;
        }
        // Puts back the target held at the end of the step before, whatever the calls since then
        // wrote into it.
        a.target = int16_t(lastTarget);
        l.hidden = 0;
        JumpOnTheWay(t, h, leaving);
        // This exit passes by ParkAfterFlight, so the mission and target fields are cleared here.
        if (h < 1 && IsStricken(a)) {
            CrashAircraft(t, x, y, CrashWaits{180, 0, 180});
            a.missionX = a.missionY = 0;
            a.target = -1;
            return;
        }
        if (x == dx && y == dy && !leaving) {
            // A successful jump moves the drop point on along the course, so the next stick goes
            // when the aircraft reaches it. With nobody left to jump, the heading and both facings
            // change together and leaving keeps this branch from running again.
            if (DropStick(t, h)) {
                // The next stick jumps a little further along the course.
                const int on = RollDie(3) == 1 ? 2 + Random(3) : 1 + Random(2);
                StepHex(heading, on, &dx, &dy);
            } else {
                PlayRecordedSound(engine);
                if (a.passenger >= 0 && a.damage == 0) {
                    FlightMessage(kViewMessagePane, 12, 4, "%.15s drop incomplete ", a.name);
                    view::Wait(1000);
                } else {
                    FlightMessage(kViewMessagePane, 12, 4, "%.15s returns to base ", a.name);
                    if (a.damage == 0) a.damage = 1;
                }
                heading = AirZoneHeading(a, a.exitDir);
                a.hullFacing = a.turretFacing = int16_t(BearingAlong(x, y, heading));
                leaving = true;
            }
        }
        lastTarget = a.target;
    }
    ParkAfterFlight(t);
    a.missionY = 0;
}
