// The end of a side's turn, seen in the records it leaves: what it does to
// the side that moved and to the side about to move, from which turn smoke
// drifts, which units take the last look round, and that the map's cursor is
// hidden while the turn's aftermath plays out.
#include "battle/rules/endofturn.h"
#include "data/battleview.h"

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"
#include "data/visibility.h"
#include "platform/mapview/mapcursor.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

class EndOfTurnTest : public BattleTest {
  protected:
    int Unit(int side, int x, int y = 5) {
        const int u = MakeUnit(side, 1, x, y);
        gUnit[u].men = 5;
        return u;
    }
    // A clear day and both sides searching at full strength.
    static void KeenEyes() {
        gScenario.visibility = 20;
        gPref[kPrefSpot0] = gPref[kPrefSpot0 + 1] = 100;
    }
    // Marks a unit as having moved this turn.
    static void Moved(int u) {
        gUnit[u].hexesMoved = 4;
        gUnit[u].movesUsed = 7;
        gUnit[u].lastStepDir = 2;
    }
};

TEST_F(EndOfTurnTest, SmokeDriftsFromTurnThree) {
    struct Case {
        int turn;
        bool drifts;
    };
    for (const Case& c :
         {Case{0, false}, Case{1, false}, Case{2, false}, Case{3, true}, Case{30, true}}) {
        gScenario.turn = uint8_t(c.turn);
        MutableHex(20, 20).smoke = 50;
        EndOfTurn(0);
        EXPECT_EQ(MutableHex(20, 20).smoke != 50, c.drifts) << "turn " << c.turn;
    }
}

TEST_F(EndOfTurnTest, OnlyUnitsThatCanActTakeTheLastLook) {
    struct Case {
        const char* what;
        int status, men, reinforceTurn, offMap;
        bool looks;
    };
    const Case cases[] = {
        {"ready", kStatusReady, 5, 0, 0, true},
        {"pinned", kStatusPinned, 5, 0, 0, true},
        {"retreating", kStatusRetreating, 5, 0, 0, false},
        {"no men", kStatusReady, 0, 0, 0, false},
        {"off the map", kStatusReady, 5, 0, 1, false},
        {"reinforcement not yet arrived", kStatusReady, 5, 7, 0, false},
    };
    // Each, of the side about to move, has a keen eye on an enemy next to
    // it, far from the others.
    KeenEyes();
    std::vector<int> units, enemies;
    for (const Case& c : cases) {
        const int row = 4 + 6 * int(units.size());
        const int u = Unit(1, 10, row);
        gUnit[u].status = uint8_t(c.status);
        gUnit[u].men = uint8_t(c.men);
        gUnit[u].reinforceTurn = uint8_t(c.reinforceTurn);
        gUnit[u].offMapNow = uint8_t(c.offMap);
        gUnit[u].experience = 99;
        units.push_back(u);
        enemies.push_back(Unit(0, 11, row));
    }
    EndOfTurn(0);
    for (std::size_t i = 0; i < units.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(gLosList[units[i]][enemies[i]], cases[i].looks ? 1 : 0);
    }
    // The waiting reinforcement is marked off the map.
    EXPECT_EQ(+gUnit[units[5]].offMapNow, 1);
    EXPECT_EQ(+gUnit[units[0]].offMapNow, 0);
}

// The battle view's calls during an end of turn, each with what the records
// held when it came.
struct ViewCall {
    std::string what;
    int movesUsed; // of the unit about to move
    int seen;      // its look at the enemy next to it
    bool operator==(const ViewCall&) const = default;
    friend void PrintTo(const ViewCall& c, std::ostream* out) {
        *out << c.what << " (moves used " << c.movesUsed << ", seen " << c.seen << ")";
    }
};
std::vector<ViewCall> gCalls;
int gNext = -1, gEnemy = -1;

void Note(const char* what) {
    gCalls.push_back({what, gUnit[gNext].movesUsed, gLosList[gNext][gEnemy]});
}

TEST_F(EndOfTurnTest, TheCursorIsHiddenWhileTheAftermathPlaysOut) {
    KeenEyes();
    gNext = Unit(1, 10, 10);
    gUnit[gNext].experience = 99;
    gEnemy = Unit(0, 11, 10);
    Moved(gNext);
    gCalls.clear();
    BattleView view;
    view.layOutScreen = [] { Note("lay out"); };
    view.setCursorHidden = [](int hidden) {
        if (hidden >= 0) Note(hidden ? "hide cursor" : "show cursor");
        return 0;
    };
    InstallBattleView(view);
    EndOfTurn(0);
    InstallSilentBattleView();
    const std::vector<ViewCall> expected = {
        {"lay out", 7, 0},
        {"hide cursor", 7, 0},
        {"show cursor", 0, 1},
    };
    EXPECT_EQ(gCalls, expected);
}

// A quiet battle's end of turn sets the counters of the side about to move
// back.
class EndOfTurnGame : public BattleTest {};

TEST_F(EndOfTurnGame, ResetsTheCountersOfTheSideAboutToMove) {
    const int mover = MakeUnit(0, 1, 5, 5);
    const int next = MakeUnit(1, 1, 20, 20);
    for (int u : {mover, next}) {
        gUnit[u].hexesMoved = 4;
        gUnit[u].movesUsed = 7;
        gUnit[u].lastStepDir = 2;
    }
    gScenario.turn = 0;
    EndOfTurn(0);
    EXPECT_EQ(+gUnit[next].movesUsed, 0);
    EXPECT_EQ(+gUnit[next].hexesMovedLast, 4);
    EXPECT_EQ(+gUnit[next].lastStepDir, 9);
    EXPECT_EQ(+gUnit[mover].movesUsed, 7); // its own counters wait for its next turn
    EXPECT_EQ(+gCursorHidden, 0);
}

} // namespace
