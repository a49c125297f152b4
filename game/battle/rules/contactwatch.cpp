#include "battle/rules/contactwatch.h"

#include "combat/rules/firecommand.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "data/visibility.h"
#include "platform/mapmodel/hexgeometry.h"

#include <algorithm>
#include <cstdio>

namespace {

ContactWatch gWatch;
FireWatcher gOuterFireWatcher = nullptr;

// A unit that stands on the map and fights: in use, not away, not broken.
bool StandsOnMap(int u) {
    const UnitRecord& r = gUnit[u];
    return r.inUse != 0 && r.offMapNow == 0 && r.offMapClass == 0 && r.reinforceTurn == 0 &&
           r.status <= kStatusRouted && gLoc[u].x >= 0 && gLoc[u].y >= 0;
}

void NoteTurn(int& first) {
    if (first < 0) first = gScenario.turn;
}

// A fire order at an enemy unit of a firer on the map: direct fire.
void WatchFire(int firer) {
    if (IsUnitSlot(firer) && StandsOnMap(firer)) {
        const int t = gUnit[firer].target;
        if (IsUnitSlot(t) && gUnit[t].side != gUnit[firer].side) {
            // A unit fires straight only at an enemy it sees.
            NoteTurn(gWatch.firstSeen[gUnit[firer].side & 1]);
            NoteTurn(gWatch.firstFire[gUnit[firer].side & 1]);
        }
    }
    if (gOuterFireWatcher) gOuterFireWatcher(firer);
}

std::string TurnText(int turn) {
    return turn < 0 ? "never" : std::to_string(turn);
}

std::string Row(const char* label, const std::string& a, const std::string& b) {
    char line[96];
    std::snprintf(line, sizeof line, "%-22s %20s %20s\n", label, a.c_str(), b.c_str());
    return line;
}

} // namespace

void StartContactWatch() {
    gWatch = ContactWatch{};
    gOuterFireWatcher = SetFireWatcher(WatchFire);
}

void NoteContact() {
    const int slots = std::min<int>(gUnitCount, kMaxUnits);
    int now = 999;
    for (int u = 0; u < slots; ++u) {
        if (!StandsOnMap(u)) continue;
        const int side = gUnit[u].side & 1;
        for (int e = 0; e < slots; ++e) {
            if (gUnit[e].side == gUnit[u].side || !StandsOnMap(e)) continue;
            if (gLosList[u][e] == 1) NoteTurn(gWatch.firstSeen[side]);
            if (e > u) now = std::min(now, UnitDistance(u, e));
        }
    }
    gWatch.closest = std::min(gWatch.closest, now);
    if (gWatch.startGap < 0 && gScenario.turn >= 1) gWatch.startGap = now;
}

ContactWatch StopContactWatch() {
    SetFireWatcher(gOuterFireWatcher);
    gOuterFireWatcher = nullptr;
    return gWatch;
}

std::string ContactRows(const ContactWatch& watch) {
    return Row("First enemy seen", TurnText(watch.firstSeen[0]), TurnText(watch.firstSeen[1])) +
           Row("First direct fire", TurnText(watch.firstFire[0]), TurnText(watch.firstFire[1])) +
           Row("Closest approach", std::to_string(watch.closest), "") +
           Row("Gap at the start", std::to_string(watch.startGap), "");
}
