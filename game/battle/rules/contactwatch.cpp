#include "battle/rules/contactwatch.h"

#include "combat/rules/firecommand.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "data/visibility.h"
#include "platform/mapmodel/hexgeometry.h"

#include <algorithm>
#include <cstdio>
#include <vector>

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
    // The units standing on the map, with the hexes they are measured from
    // (a passenger's carrier's), in slot order.
    struct Stander {
        int unit, side, x, y;
    };
    static std::vector<Stander> on;
    on.clear();
    const int slots = std::min<int>(gUnitCount, kMaxUnits);
    for (int u = 0; u < slots; ++u) {
        if (!StandsOnMap(u)) continue;
        int x, y;
        UnitMeasuringHex(u, &x, &y);
        on.push_back({u, gUnit[u].side, x, y});
    }
    // A side's first sighting is noted once: its other units need not look.
    for (const Stander& a : on) {
        int& first = gWatch.firstSeen[a.side & 1];
        if (first >= 0) continue;
        const uint8_t* sees = gLosList[a.unit];
        for (const Stander& b : on)
            if (b.side != a.side && sees[b.unit] == 1) {
                NoteTurn(first);
                break;
            }
    }
    // The closest pair of enemies, walked by rows: no pair is nearer than
    // the rows between them, so once those reach the closest so far the
    // rest of the walk cannot come nearer (the rows are bounded so that the
    // distance's doubled rows do not overflow).
    constexpr int kRowBound = 4000;
    const bool rowsBound = std::all_of(
        on.begin(), on.end(), [](const Stander& s) { return s.y > -kRowBound && s.y < kRowBound; });
    std::sort(on.begin(), on.end(), [](const Stander& a, const Stander& b) { return a.y < b.y; });
    int now = 999;
    for (std::size_t i = 0; i < on.size(); ++i) {
        const Stander& a = on[i];
        for (std::size_t j = i + 1; j < on.size(); ++j) {
            const Stander& b = on[j];
            if (rowsBound && b.y - a.y >= now) break;
            if (b.side == a.side) continue;
            // As UnitDistance measures two units.
            const bool nowhere = a.x == -1 && a.y == -1 && b.x == -1 && b.y == -1;
            now = std::min(now, nowhere ? 100 : HexDistance(a.x, a.y, b.x, b.y));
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
