/*
 * Records a flight while it happens so that a test can question it afterwards. SetUp installs two
 * hooks: the recorder hook stores the watched aircraft's position at each location event and the
 * number of each sound, and the text hook stores each printed line with the aircraft's position at
 * that moment. Path and Runs turn the stored positions into a course; Count, Find and Heard search
 * the stored lines and sounds. A test has to call Aircraft before it flies, because that names the
 * watched unit. TearDown followed by SetUp empties the stores for another case.
 */
#include "combat/tests/flightfixture.h"

#include "combat/rules/combatflags.h"
#include "data/maprecords.h"
#include "data/preferences.h"
#include "data/tilelayers.h"
#include "data/uniticons.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mapview/animation.h"
#include "platform/mapview/mapcursor.h"
#include "platform/recorder.h"
#include "platform/text.h"
#include "platform/toolkit/waits.h"

#include <cstring>

namespace {

int gWatched = -1;
std::vector<int> gHeard;
std::vector<FlightTest::Fix>* gFixes = nullptr;
std::vector<FlightTest::Said>* gSaid = nullptr;

int32_t FollowFlight(int type, int32_t value) {
    // The event carries just the unit's index, so the position is whatever gLoc holds at that
    // moment.
    if (type == kEventLocation && value == gWatched && gFixes)
        gFixes->push_back({gLoc[value].x, gLoc[value].y, gLoc[value].altitude});
    if (type == kEventSound) gHeard.push_back(value);
    return 0;
}

void HearLine(const GfxPane*, int32_t, int32_t, const uint8_t*, const char* text) {
    if (!text || !*text || !gSaid) return;
    // Lines printed before an aircraft is watched get the position -1, -1.
    const int x = gWatched >= 0 ? gLoc[gWatched].x : -1;
    const int y = gWatched >= 0 ? gLoc[gWatched].y : -1;
    gSaid->push_back({text, x, y});
}

std::vector<FlightTest::Fix> gFixStore;
std::vector<FlightTest::Said> gSaidStore;

} // namespace

void FlightTest::SetUp() {
    // The settings are saved after the base SetUp and put back before the base TearDown, so the
    // two nest.
    CombatScreenTest::SetUp();
    turnSide_ = gActiveSide;
    viewingSide_ = gViewingSide;
    desertLook_ = gDesertLook;
    cursorHidden_ = gCursorHidden;
    displayDelays_ = gDisplayDelays;
    gDisplayDelays = 0;
    gPref[kPrefDelay] = 2;
    gPref[kPrefAnimations] = 0;
    gViewingSide = 0;
    gWatched = -1;
    gFixStore.clear();
    gSaidStore.clear();
    gHeard.clear();
    gFixes = &gFixStore;
    gSaid = &gSaidStore;
    InstallRecorder(RecorderService{FollowFlight});
    SetTextHook(HearLine);
}

void FlightTest::TearDown() {
    gFixes = nullptr;
    gSaid = nullptr;
    gActiveSide = turnSide_;
    gViewingSide = viewingSide_;
    gDesertLook = desertLook_;
    gCursorHidden = cursorHidden_;
    gDisplayDelays = displayDelays_;
    CombatScreenTest::TearDown();
}

int FlightTest::Aircraft(int unitClass, int mx, int my) {
    const int u = Unit(0, unitClass, -1, -1, 50);
    UnitRecord& a = gUnit[u];
    std::memcpy(a.name, "Flyer", 6);
    a.offMapNow = 1;
    a.airborne = 1;
    a.speed = 20;
    a.men = 2;
    a.cost = 40;
    a.armour[0][kAmmoHe] = 10;
    a.missionX = uint8_t(mx);
    a.missionY = uint8_t(my);
    a.entryDir = 6; // west
    a.exitDir = 2;  // east
    // A later call moves the watch to the newer aircraft.
    gWatched = u;
    return u;
}

int FlightTest::Passenger(int carrier, int unitClass, int men) {
    const int p = Unit(gUnit[carrier].side, unitClass, -1, -1, 50);
    gUnit[p].men = uint8_t(men);
    gUnit[p].offMapNow = 1;
    gUnit[p].speed = 4;
    gLoc[p].sprite[0] = 7;
    // Walks to the end of the passenger chain. A second passenger hangs on the first one, so its
    // carrier is that passenger and not the aircraft.
    int last = carrier;
    while (gUnit[last].passenger >= 0)
        last = gUnit[last].passenger;
    gUnit[last].passenger = int16_t(p);
    gUnit[p].carrier = int16_t(last);
    return p;
}

void FlightTest::Teeth(int x, int y, int strength) {
    gDragon[HexIndex(x, y)] = 1;
    // The strength sits in the marker object's dir[1]. One marker serves here, so a second call
    // overwrites the first strength.
    gLoc[kMarkerBase].dir[1] = int16_t(strength);
    PlaceObject(kMarkerBase, x, y);
}

void FlightTest::MapSize(int width, int height) {
    gMaxX = width;
    gMaxY = height;
}

std::vector<FlightTest::Fix> FlightTest::Path() {
    std::vector<Fix> path;
    for (const Fix& f : gFixStore) {
        // A negative x is the aircraft leaving the map; the path ends there even if later
        // positions were stored.
        if (f.x < 0) break;
        if (!path.empty() && path.back().x == f.x && path.back().y == f.y) continue;
        path.push_back(f);
    }
    return path;
}

std::vector<FlightTest::Run> FlightTest::Runs() {
    std::vector<Run> runs;
    const std::vector<Fix> path = Path();
    for (std::size_t i = 1; i < path.size(); ++i) {
        // The direction stays -1 when no single hex step joins the two positions, so a jump shows
        // up as a run of its own kind. Positions (3, 50), (4, 50), (5, 50) give one run of
        // direction 0 and length 2.
        int direction = -1;
        for (int d = 0; d < 6 && direction < 0; ++d) {
            int x = path[i - 1].x, y = path[i - 1].y;
            StepHex(d, 1, &x, &y);
            if (x == path[i].x && y == path[i].y) direction = d;
        }
        if (!runs.empty() && runs.back().direction == direction)
            ++runs.back().length;
        else
            runs.push_back({direction, 1});
    }
    return runs;
}

const std::vector<FlightTest::Said>& FlightTest::Says() {
    return gSaidStore;
}

int FlightTest::Count(const std::string& part) {
    int n = 0;
    for (const Said& s : gSaidStore)
        n += s.line.find(part) != std::string::npos;
    return n;
}

bool FlightTest::Heard(int effect) {
    for (int s : gHeard)
        if (s == effect) return true;
    return false;
}

// The pointer leads into the store and holds until another line is stored or SetUp clears it.
const FlightTest::Said* FlightTest::Find(const std::string& part) {
    for (const Said& s : gSaidStore)
        if (s.line.find(part) != std::string::npos) return &s;
    return nullptr;
}
