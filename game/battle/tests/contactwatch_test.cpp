// The contact watch: the closest approach of the two forces and the turn
// each side first saw an enemy.
#include "battle/rules/contactwatch.h"

#include "data/battlestate.h"
#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"
#include "data/visibility.h"

#include <functional>
#include <vector>

namespace {

// Places a few tanks per case, adjusts their records, then runs one start, note and stop of the
// watch and checks the result it returns. Distances are in hexes, and a first sighting is the turn
// number, or -1 when that side saw no enemy. Unit indices in a case follow the order of its
// placements, which the adjustments rely on.
constexpr int kTank = 13;

class ContactWatchTest : public BattleTest {};

TEST_F(ContactWatchTest, TheClosestPairAndTheFirstSightingsAreFound) {
    struct Place {
        int side, x, y;
    };
    struct Case {
        const char* what;
        std::vector<Place> units;
        // Changes to the units made: a carrier, a status, a sighting.
        std::function<void(const std::vector<int>& u)> change;
        int closest, seen0, seen1;
    };
    // A do-nothing function rather than an empty one, because calling an empty std::function
    // throws.
    const auto none = [](const std::vector<int>&) {};
    const Case cases[] = {
        {"three hexes apart on one row", {{0, 10, 10}, {1, 13, 10}}, none, 3, -1, -1},
        {"the nearest pair among far ones",
         {{0, 10, 10}, {0, 50, 60}, {1, 10, 40}, {1, 52, 58}},
         none,
         3,
         -1,
         -1},
        {"rows apart count one hex a row", {{1, 10, 100}, {0, 12, 10}}, none, 90, -1, -1},
        {"a unit of the own side is no contact",
         {{0, 10, 10}, {0, 11, 10}, {1, 30, 10}},
         none,
         19,
         -1,
         -1},
        {"a passenger is measured from its carrier",
         {{0, 10, 10}, {1, 30, 10}, {1, 11, 10}},
         [](const std::vector<int>& u) { gUnit[u[2]].carrier = int16_t(u[1]); },
         20,
         -1,
         -1},
        {"a unit past routed or away from the map does not count",
         {{0, 10, 10}, {1, 11, 10}, {1, 12, 10}, {1, 15, 10}},
         [](const std::vector<int>& u) {
             gUnit[u[1]].status = kStatusRouted + 1;
             gUnit[u[2]].offMapNow = 1;
         },
         5,
         -1,
         -1},
        {"a unit that sees an enemy marks its side's sighting",
         {{0, 10, 10}, {0, 12, 10}, {1, 40, 10}},
         [](const std::vector<int>& u) {
             // The first index is the unit that sees, the second the one seen.
             gLosList[u[0]][u[1]] = 1; // its own side: no sighting
             gLosList[u[1]][u[2]] = 1;
         },
         28,
         2,
         -1},
        {"a sighting of a unit that does not count is none",
         {{0, 10, 10}, {1, 40, 10}, {1, 20, 10}},
         [](const std::vector<int>& u) {
             gUnit[u[2]].status = kStatusRouted + 1;
             // Side 0 sees just the unit past routed, so its turn stays -1; side 1's sighting in
             // the next line counts and gives 2.
             gLosList[u[0]][u[2]] = 1;
             gLosList[u[1]][u[0]] = 1;
         },
         30,
         -1,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearBattleState();
        // The turn a sighting is expected to record, hence the 2 in the table.
        gScenario.turn = 2;
        std::vector<int> units;
        for (const Place& p : c.units) {
            units.push_back(MakeUnit(p.side, kTank, p.x, p.y));
            gUnit[units.back()].side = uint8_t(p.side);
            // No carrier, so the unit is measured from its own hex; this must precede the case's
            // change, which may put it aboard another.
            gUnit[units.back()].carrier = -1;
        }
        c.change(units);
        StartContactWatch();
        NoteContact();
        const ContactWatch watch = StopContactWatch();
        EXPECT_EQ(watch.closest, c.closest);
        // Nothing moves between start and stop, so the opening gap equals the closest approach.
        EXPECT_EQ(watch.startGap, c.closest);
        EXPECT_EQ(watch.firstSeen[0], c.seen0);
        EXPECT_EQ(watch.firstSeen[1], c.seen1);
    }
}

} // namespace
