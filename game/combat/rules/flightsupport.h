// What the flights over the map share: the scope that puts the preferences
// back, the step limit, the entry walk from the mission hex to the map edge,
// the engine sounds, the messages, going down, the crash and the return off
// the map.
#pragma once

#include <cstdint>

struct UnitRecord;

constexpr int kGoingDownSprite = 1480;
constexpr int kFlightWreckSprite = 1483;
constexpr int kFlightMessageInk = 14;
constexpr int kFlightNormalInk = 10;
constexpr int kFlightActionPane = 5;

// A flight's own settings: the message delay is held at `delay`, and the
// message delay, the animation preference and the map cursor switch are put
// back however the flight ends (home, abort, crash, off the map). The cursor
// switch goes back to what it was rather than on: a flight flown during the
// end of turn or the computer's turn leaves the cursor off as they want it.
class FlightScope {
  public:
    explicit FlightScope(int delay);
    ~FlightScope();
    FlightScope(const FlightScope&) = delete;
    FlightScope& operator=(const FlightScope&) = delete;

  private:
    int16_t delay_, animation_;
    uint8_t cursorHidden_;
};

// The most steps any flight loop takes on the present map; an aircraft that
// has flown them counts as having flown off the map.
int FlightStepLimit();
// True inside the columns 1..width - 2 and rows 1..height - 2.
bool InFlightArea(int x, int y);
// True inside the columns 2..width - 2 and rows 2..height - 2, where a
// landing or drop point is kept.
bool InLandingArea(int x, int y);
// True once the aircraft's damage has reached its toughness.
bool IsStricken(const UnitRecord& a);
// Entry and exit zones above 7 become 1 and 4; a computer side sets its
// mission first and then flies its zone values as directions.
void PrepareAirZones(int unit);
// The hex direction of an entry or exit zone of the aircraft.
int AirZoneHeading(const UnitRecord& a, int zone);
// The entry walk: from (x, y) one hex at a time in `direction` while the
// next hex stays inside 3..width - 3 and 3..height - 3, at most 60 steps. A
// start outside that band walks from its nearest hex, except that a landing
// point (`fromLandingPoint`) inside the landing area walks from itself: the
// entry hex is then the point itself when the first step leaves the band.
void WalkToEntry(int direction, int x, int y, int* entryX, int* entryY,
                 bool fromLandingPoint = false);
// The bearing from (x, y) to the next hex along the heading.
int BearingAlong(int x, int y, int heading);
// 84 for a fast small aircraft, 201 for a fast big one, else 7.
int AircraftEngineSound(const UnitRecord& a);
// The map is shown from the aircraft's side, or from the other side when
// the computer plays it.
void ShowFromAircraftSide(const UnitRecord& a);
// The map is shown from the side the aircraft attacks; from the other side
// of the served side when that is the computer's, before turn 1 side 0.
void ShowFromDefendersSide(const UnitRecord& a);
void MoveMapCursor(int x, int y);
// The aircraft sets out: its area-fire order word until the first step,
// Ready, on the map, no mission delay, its object on its side; no air
// attack under way.
void BeginFlight(int unit);
// The aircraft comes in: its zones made good, the entry walk from (px, py),
// heading and facings towards (px, py), the cursor hidden and the aircraft
// shown on its entry hex (*x, *y). Returns the heading. `fromLandingPoint`
// as for WalkToEntry.
int EnterMap(int unit, int px, int py, int* x, int* y, bool fromLandingPoint = false);
// One step along the heading: placed and shown on the next hex at `height`.
void StepAlong(int unit, int heading, int height, int* x, int* y);
// The first look round of an aircraft that comes in: it sees and may be
// fired at, as an air attack.
void FirstLookAround(int unit);
// A line at (x, y) of the message pane in ink 14, without clearing it.
void FlightLine(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
// The aircraft appears on its entry hex: the cursor there, the action pane
// blanked, the mini-map redrawn and the map centred on it.
void ShowFlightEntry(int unit, int x, int y);
// The map centred on (x, y), the cursor there and the mini-map redrawn.
void FollowAircraft(int x, int y);
// The message pane cleared and the message at (x, y) in ink 14, a refresh
// of `pane`, the ink back to 10.
void FlightMessage(int pane, int x, int y, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// The stricken aircraft trails smoke at (x, y): Retreating, placed again,
// sound 5 after `waitMs`, "GOING DOWN", no target.
void ShowGoingDown(int unit, int x, int y, bool showHex, int waitMs);
// The waits of a crash: after the impact on the hex, after the second
// animation, and before the crash sound.
struct CrashWaits {
    int afterImpact, afterSecond, beforeSound;
};
// The aircraft crashes at (x, y): animated, off the map, destroyed with what
// it carries, the hex hit, the crash sound and the message delay.
void CrashAircraft(int unit, int x, int y, const CrashWaits& waits);
// The aircraft is off the map again: one going down is lost, the others wait
// off the map; its mission hex and target word are cleared.
void ParkAfterFlight(int unit);
// The landing or drop point of a glider or transport: its mission hex,
// scattered by its experience and the visibility.
void ScatterLandingPoint(const UnitRecord& a, int* x, int* y);
// A point outside 2..width - 2 or 2..height - 2 is replaced by one near the
// centre of the map, kept inside those bounds.
void RecentreLandingPoint(int* x, int* y);
