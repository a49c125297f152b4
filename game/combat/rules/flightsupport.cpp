/*
 * Carries the parts of a flight over the map that do not depend on its mission. A flight opens a
 * FlightScope, calls BeginFlight and then EnterMap, which settles the zones, walks out from the
 * aim point to an entry hex and returns the heading back in. The flight's own loop then calls
 * StepAlong, tests IsStricken, and ends in CrashAircraft or ParkAfterFlight. State lives in the
 * unit's record and its map object, gUnit and gLoc, so both have to be kept in step. Text goes to
 * the message pane through PrintFormatted.
 */
#include "combat/rules/flightsupport.h"

#include "combat/rules/airdirections.h"
#include "combat/rules/airstrike.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/destruction.h"
#include "combat/rules/hitreport.h"
#include "combat/rules/messagedelay.h"
#include "combat/rules/spotting.h"
#include "combat/rules/targetrules.h"
#include "combat/rules/terraindamage.h"
#include "data/battlecursor.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/playercontrol.h"
#include "data/preferences.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace {

constexpr int kEntryMargin = 3;
constexpr int kEntryWalkSteps = 60;
constexpr int kLandingMargin = 2;
constexpr int kLightEngineSound = 84, kHeavyEngineSound = 201, kSlowEngineSound = 7;
constexpr int kGoingDownSound = 5;
constexpr int kCrashAnimation = 1526;
constexpr int kCrashFireSound = 47;
constexpr int kCrashSound = 4;
// Room for the longest orbit of a spotter: two circles of seven legs at the
// widest radius.
constexpr int kOrbitSteps = 14 * 27;

void WaitIfAny(int ms) {
    if (ms > 0) view::Wait(ms);
}

} // namespace

// The initialisers run before the body, so delay_ holds the caller's delay before the flight's own
// replaces it. The value SetCursorHidden(-1) returns is kept as the old switch and handed back by
// the destructor.
FlightScope::FlightScope(int delay)
    : delay_(gPref[kPrefDelay]), animation_(gPref[kPrefAnimations]),
      cursorHidden_(uint8_t(view::SetCursorHidden(-1))) {
    gPref[kPrefDelay] = int16_t(delay);
}

FlightScope::~FlightScope() {
    gPref[kPrefDelay] = delay_;
    gPref[kPrefAnimations] = animation_;
    view::SetCursorHidden(cursorHidden_);
}

// Ends a flight loop that would otherwise not terminate. With gMaxX 40 and gMaxY 30 the limit is 3
// * 70 + 378 = 588 steps.
int FlightStepLimit() {
    return 3 * (gMaxX + gMaxY) + kOrbitSteps;
}

bool InFlightArea(int x, int y) {
    return x >= 1 && y >= 1 && x <= gMaxX - 2 && y <= gMaxY - 2;
}

// On a tiny map the max keeps the upper bound from falling below the lower one: gMaxX 3 would give
// 1, so column 2 is still accepted.
bool InLandingArea(int x, int y) {
    return x >= kLandingMargin && y >= kLandingMargin &&
           x <= std::max(kLandingMargin, gMaxX - kLandingMargin) &&
           y <= std::max(kLandingMargin, gMaxY - kLandingMargin);
}

// Damage equal to the toughness already counts as stricken. Flight loops and DamageAircraft share
// this threshold, armour[0][kAmmoHe].
bool IsStricken(const UnitRecord& a) {
    return a.damage >= a.armour[0][kAmmoHe];
}

// One zone out of range resets both, so a valid entry is not kept beside a replaced exit. The
// computer's directions are set last and so have the final word.
void PrepareAirZones(int unit) {
    UnitRecord& a = gUnit[unit];
    if (a.entryDir > 7 || a.exitDir > 7) {
        a.entryDir = 1;
        a.exitDir = 4;
    }
    if (gSideIsComputer[a.side & 1]) AiSetAirDirections(unit);
}

// The same field has two readings: for a computer side it is already a hex direction, brought
// under 6 by the remainder, while for a player it is an index to be translated.
int AirZoneHeading(const UnitRecord& a, int zone) {
    return gSideIsComputer[a.side & 1] ? zone % 6 : AirDirectionOfIndex(zone);
}

void WalkToEntry(int direction, int x, int y, int* entryX, int* entryY, bool fromLandingPoint) {
    // A start outside the entry band walks from the nearest hex inside it: a
    // point scattered onto the border, or off the map, would otherwise put
    // the aircraft there and send it away without ever reaching its point.
    // A glider's landing point on the second ring walks from itself instead,
    // so that the way back in passes over it (from the nearest band hex the
    // way back would miss it); when its first step already leaves the band
    // the point is the entry hex, and the glider lands there at once.
    if (!fromLandingPoint || !InLandingArea(x, y)) {
        // std::clamp needs its low bound not to exceed its high one, hence the max on small maps.
        // With gMaxX 40 a start in column 39 is moved to column 37.
        x = std::clamp(x, kEntryMargin, std::max(kEntryMargin, gMaxX - kEntryMargin));
        y = std::clamp(y, kEntryMargin, std::max(kEntryMargin, gMaxY - kEntryMargin));
    }
    // The next hex is tried in nx, ny and taken over only when it is inside the band, so the
    // result is the last hex that passed.
    for (int steps = 0; steps < kEntryWalkSteps; ++steps) {
        int nx = x, ny = y;
        StepHex(direction, 1, &nx, &ny);
        if (nx < kEntryMargin || ny < kEntryMargin || nx > gMaxX - kEntryMargin ||
            ny > gMaxY - kEntryMargin)
            break;
        x = nx;
        y = ny;
    }
    *entryX = x;
    *entryY = y;
}

int BearingAlong(int x, int y, int heading) {
    int nx = x, ny = y;
    StepHex(heading, 1, &nx, &ny);
    return BearingBetweenHexes(x, y, nx, ny);
}

int AircraftEngineSound(const UnitRecord& a) {
    if (a.speed > 8) return a.size < 5 ? kLightEngineSound : kHeavyEngineSound;
    return kSlowEngineSound;
}

void ShowFromAircraftSide(const UnitRecord& a) {
    const int side = a.side & 1;
    gActiveSide = uint8_t(gSideIsComputer[side] ? 1 - side : side);
}

// The later tests override the earlier ones: turn 0 wins over the computer's side, which wins over
// the plain opposite side.
void ShowFromDefendersSide(const UnitRecord& a) {
    gActiveSide = uint8_t(1 - (a.side & 1));
    if (gViewingSide == gCompSide) gActiveSide = uint8_t(1 - gViewingSide);
    if (gScenario.turn == 0) gActiveSide = 0;
}

void MoveMapCursor(int x, int y) {
    view::PutCursorOn(x, y);
}

void BeginFlight(int unit) {
    UnitRecord& a = gUnit[unit];
    a.target = kOrderAreaFire;
    a.status = kStatusReady;
    a.offMapNow = 0;
    a.missionDelay = 0;
    gLoc[unit].side = a.side;
    gAirAttackUnderway = 0;
}

// The zones must be made good before entryDir is turned into a heading. The walk goes outwards
// from (px, py); the heading and the hull bearing are then taken from the entry hex back to that
// point.
int EnterMap(int unit, int px, int py, int* x, int* y, bool fromLandingPoint) {
    UnitRecord& a = gUnit[unit];
    PrepareAirZones(unit);
    WalkToEntry(AirZoneHeading(a, a.entryDir), px, py, x, y, fromLandingPoint);
    const int heading = DirectionToHex(*x, *y, px, py);
    gLoc[unit].dir[0] = int16_t(heading);
    a.hullFacing = int16_t(BearingBetweenHexes(*x, *y, px, py));
    view::SetCursorHidden(1);
    ShowFlightEntry(unit, *x, *y);
    return heading;
}

// Advances the caller's x and y in place. The height is written to both the unit record and its
// map object, which have to agree.
void StepAlong(int unit, int heading, int height, int* x, int* y) {
    gLoc[unit].dir[0] = int16_t(heading);
    StepHex(heading, 1, x, y);
    PlaceObject(unit, *x, *y);
    view::ShowHex(*x, *y);
    gUnit[unit].flightState = int16_t(height);
    gLoc[unit].altitude = int16_t(height);
}

// The flag is up only while UpdateSpotting runs, so whatever that call sets off sees an air
// attack, and later code does not.
void FirstLookAround(int unit) {
    gAirAttackUnderway = 1;
    UpdateSpotting(unit, kSpotAfterMove, 0);
    gAirAttackUnderway = 0;
}

namespace {

void PrintFormatted(int x, int y, const char* format, va_list args) {
    char text[96];
    std::vsnprintf(text, sizeof text, format, args);
    view::SetTextPane(kViewMessagePane);
    view::SetTextBackground(-1);
    view::SetInk(kFlightMessageInk);
    // The finished text goes through "%s" so that a percent sign in a unit's name is not read as a
    // format again. Longer text is cut at 95 characters by vsnprintf.
    view::ShowText(x, y, "%s", text);
}

} // namespace

void FlightLine(int x, int y, const char* format, ...) {
    va_list args;
    va_start(args, format);
    PrintFormatted(x, y, format, args);
    va_end(args);
}

void ShowFlightEntry(int unit, int x, int y) {
    gLoc[unit].hidden = 0;
    PlaceObject(unit, x, y);
    MoveMapCursor(x, y);
    view::ClearActionIcon(kFlightActionPane);
    view::DrawMiniMap(gActiveSide);
    view::CentreMapOn(x, y, 1, gActiveSide);
}

void FollowAircraft(int x, int y) {
    view::CentreMapOn(x, y, 0, gActiveSide);
    MoveMapCursor(x, y);
    view::DrawMiniMap(gActiveSide);
}

// The text is written to the message pane whatever `pane` says; `pane` only chooses what is
// refreshed. The ink is put back after that, for later writers.
void FlightMessage(int pane, int x, int y, const char* format, ...) {
    view::ClearMessages();
    va_list args;
    va_start(args, format);
    PrintFormatted(x, y, format, args);
    va_end(args);
    view::RefreshPane(pane);
    view::SetInk(kFlightNormalInk);
}

void ShowGoingDown(int unit, int x, int y, bool showHex, int waitMs) {
    UnitRecord& a = gUnit[unit];
    ObjectLocation& l = gLoc[unit];
    // This status is what ParkAfterFlight later reads to count the aircraft as lost rather than
    // waiting off the map.
    a.status = kStatusRetreating;
    l.sprite[1] = kGoingDownSprite;
    l.dir[1] = l.dir[0];
    a.turretFacing = a.hullFacing;
    l.hidden = 0;
    MoveMapCursor(x, y);
    PlaceObject(unit, x, y);
    if (showHex) view::ShowHex(x, y);
    WaitIfAny(waitMs);
    PlayRecordedSound(kGoingDownSound);
    FlightMessage(kViewMessagePane, 12, 4, "%.15s GOING DOWN ***", a.name);
    a.target = -1;
}

// The hex is passed in because the object leaves the map before the later animations and the
// terrain hit need it. The mission hex and target word are left to the caller, and a wait of 0 is
// skipped.
void CrashAircraft(int unit, int x, int y, const CrashWaits& waits) {
    UnitRecord& a = gUnit[unit];
    view::SetShotSound(0);
    view::AnimateUnitAction(x, y, x, y, 1, kCrashAnimation, -1);
    RemoveObject(unit);
    a.damage = a.cost;
    DestroyUnit(unit, 1, -1);
    ApplyShellToTerrain(x, y, kFireImpact, true);
    WaitIfAny(waits.afterImpact);
    view::SetShotSound(kCrashFireSound);
    view::AnimateUnitAction(x, y, x, y, 1, kCrashAnimation, -1);
    WaitIfAny(waits.afterSecond);
    MoveMapCursor(x, y);
    view::ShowCursorHex();
    WaitIfAny(waits.beforeSound);
    PlayRecordedSound(kCrashSound);
    WaitMessageDelay();
}

// Retreating becomes Destroyed, Destroyed stays as it is, and any other status leaves the unit off
// the map for now. The object is removed in all three cases.
void ParkAfterFlight(int unit) {
    UnitRecord& a = gUnit[unit];
    RemoveObject(unit);
    if (a.status == kStatusRetreating)
        a.status = kStatusDestroyed;
    else if (a.status != kStatusDestroyed)
        a.offMapNow = 1;
    a.missionX = 0;
    a.target = -1;
}

void ScatterLandingPoint(const UnitRecord& a, int* x, int* y) {
    *x = a.missionX;
    *y = a.missionY;
    const int visibility = gScenario.visibility;
    if (RollDie(2 * visibility + 20) >= std::min<int>(a.experience, 95)) return;
    // Poorer visibility widens the scatter: 15 below 10, 10 from 10 to 19, and 5 from 20 up. Each
    // shift is the difference of two draws from the same range, so it centres on no shift; the
    // first draw has its own statement because C++ does not fix the order of two calls within one
    // expression.
    const int k = visibility < 10 ? 15 : visibility < 20 ? 10 : 5;
    const int dx = Random(k);
    *x += dx - Random(k);
    const int dy = Random(k);
    *y += dy - Random(k);
}

// A point already inside the landing area is left alone and uses no random draws. The bounds are
// raised to the margin so that the clamps at the end stay valid on a tiny map.
void RecentreLandingPoint(int* x, int* y) {
    if (InLandingArea(*x, *y)) return;
    const int hi = std::max(kLandingMargin, gMaxX - kLandingMargin);
    const int vi = std::max(kLandingMargin, gMaxY - kLandingMargin);
    const int dx = Random(12);
    *x = gMaxX / 2 - dx + Random(12);
    const int dy = Random(8);
    *y = gMaxY / 2 + dy + Random(8);
    // On a small map the point near the centre may still fall off it.
    *x = std::clamp(*x, kLandingMargin, hi);
    *y = std::clamp(*y, kLandingMargin, vi);
}
