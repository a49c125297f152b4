// Mines, wire and demolition charges met during a move, and the engineers'
// clearing work at the end of a turn.
#include "orders/tests/movetestsupport.h"

#include <gtest/gtest.h>

#include "combat/tests/drawscript.h"
#include "data/battlestate.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"
#include "orders/rules/mines.h"
#include "orders/rules/moveclasses.h"
#include "orders/rules/moveunit.h"
#include "platform/mapmodel/mapobjects.h"

namespace {

using zrtest::DrawPrefix;
using zrtest::DrawScript;

constexpr int kMineX = 12, kMineY = 12;
constexpr int kField = kMineObjectBase; // the obstacle object of the tests

class Mines : public MoveScreenTest {
  protected:
    void SetUp() override {
        MoveScreenTest::SetUp();
        gPref[kPrefMines] = 1;
    }
    static void LayMines(int count, bool known) {
        gMine[Index(kMineX, kMineY)] = 1;
        gMineDetect[Index(kMineX, kMineY)] = known ? 1 : 0;
        gLoc[kField].dir[1] = int16_t(count);
        PlaceObject(kField, kMineX, kMineY);
    }
    static void LayWire(int strands) {
        gWire[Index(kMineX, kMineY)] = 1;
        gLoc[kField + 1].dir[1] = int16_t(1000 + strands);
        PlaceObject(kField + 1, kMineX, kMineY);
    }
    int Squad() {
        const int u = Make(1, kMoveFoot, kMineX, kMineY);
        gUnit[u].morale = 80;
        return u;
    }
};

TEST_F(Mines, WithTheMinesPreferenceOffNothingHappens) {
    gPref[kPrefMines] = 0;
    LayMines(20, false);
    const int u = Squad();
    gUndoMoveUnit = int16_t(u);
    DrawScript none{};
    MinefieldEffects(kMineX, kMineY, u);
    EXPECT_EQ(+gUnit[u].men, 10);
    EXPECT_EQ(+gMineDetect[Index(kMineX, kMineY)], 0);
    EXPECT_EQ(+gMine[Index(kMineX, kMineY)], 1);
    EXPECT_EQ(gUndoMoveUnit, u);
}

TEST_F(Mines, WireAndMinesInOneHexWipeTheMinesSilently) {
    LayMines(20, true);
    LayWire(3);
    const int u = Squad();
    DrawScript none{};
    MinefieldEffects(kMineX, kMineY, u);
    EXPECT_EQ(+gMine[Index(kMineX, kMineY)], 0);
    EXPECT_EQ(+gMineDetect[Index(kMineX, kMineY)], 0);
    EXPECT_EQ(+gUnit[u].men, 10);
    EXPECT_TRUE(Lines().empty());
}

// Known mines before a stationary infantry unit: h = 20 / 10 - 5, at least
// 1: they go off only on a draw of 0 or 1.
struct TriggerCase {
    const char* name;
    int draw;
    bool goesOff;
};

const TriggerCase kTriggers[] = {{"a draw of 1 sets one off", 1, true},
                                 {"a draw of 2 does not", 2, false}};

class KnownMines : public Mines, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(KnownMines, HardlyCatchAStationarySquad) {
    const TriggerCase& c = GetParam();
    LayMines(20, true);
    const int u = Squad();
    {
        DrawPrefix draws({{50, c.draw}, {5, 0}, {2, 1}}, 0);
        MinefieldEffects(kMineX, kMineY, u);
    }
    EXPECT_EQ(gUnit[u].men == 8, +c.goesOff);
    EXPECT_EQ(+gLoc[kField].dir[1], c.goesOff ? 19 : 20);
    EXPECT_EQ(Printed(" 2 CASUALTIES in MINEFIELD"), +c.goesOff);
    EXPECT_EQ(gUndoMoveUnit, -1);
}

INSTANTIATE_TEST_SUITE_P(Table, KnownMines, ::testing::ValuesIn(kTriggers), CaseName<TriggerCase>);

TEST_F(Mines, TheLastMinesMayGoWithTheBlast) {
    LayMines(2, false);
    const int u = Squad();
    {
        DrawPrefix draws({{50, 0}, {5, 1}, {2, 0}}, 0); // 1 is not below the 1 left
        MinefieldEffects(kMineX, kMineY, u);
    }
    EXPECT_EQ(+gMine[Index(kMineX, kMineY)], 0);
    EXPECT_EQ(+gLoc[kField].x, -1);
    EXPECT_EQ(+gUnit[u].men, 9);
    EXPECT_EQ(+gUnit[u].damage, 1);
    EXPECT_EQ(+gUnit[u].menLost, 1);
    EXPECT_TRUE(Printed(" 1 CASUALTY in MINEFIELD"));
}

// A tank of size 3 and side armour 5 is destroyed only on a draw above 5.
struct TankCase {
    const char* name;
    int draw;
    bool destroyed;
};

const TankCase kTanks[] = {{"5 immobilises", 5, false}, {"6 destroys", 6, true}};

class TankOnMines : public Mines, public ::testing::WithParamInterface<TankCase> {};

TEST_P(TankOnMines, IsImmobilisedOrDestroyed) {
    const TankCase& c = GetParam();
    LayMines(20, false);
    const int tank = Make(13, kMoveTrack, kMineX, kMineY);
    gUnit[tank].size = 3;
    gUnit[tank].armour[1][0] = 5;
    {
        DrawPrefix draws({{50, 0}, {5, 0}, {9, c.draw}}, 0);
        MinefieldEffects(kMineX, kMineY, tank);
    }
    EXPECT_EQ(gUnit[tank].status >= kStatusDestroyed, +c.destroyed);
    if (!c.destroyed) {
        EXPECT_EQ(+gUnit[tank].speed, 0);
    }
    EXPECT_EQ(Printed("IMMOBILISED by MINE"), !c.destroyed);
    EXPECT_EQ(Printed("DESTROYED by MINE"), +c.destroyed);
}

INSTANTIATE_TEST_SUITE_P(Table, TankOnMines, ::testing::ValuesIn(kTanks), CaseName<TankCase>);

TEST_F(Mines, AnEngineerFindingUnknownMinesStops) {
    LayMines(20, false);
    const int engineers = Make(20, kMoveFoot, kMineX, kMineY);
    gUnit[engineers].hexesMoved = 2;
    {
        DrawScript draws{{50, 49}}; // h = (20 + 2 + 10) / 5 = 6: no blast
        MinefieldEffects(kMineX, kMineY, engineers);
    }
    EXPECT_EQ(+gMineDetect[Index(kMineX, kMineY)], 1);
    EXPECT_EQ(+gUnit[engineers].movesUsed, +gUnit[engineers].speed);
    EXPECT_TRUE(Printed("detects MINEFIELD"));
}

// The work of a mine-clearing unit: men x experience / 10, four times that
// for foot engineers, fixed for the engineer vehicles; half after moving or
// when not Ready.
struct WorkCase {
    const char* name;
    int unitClass;
    int moved;
    int status;
    int work;
};

const WorkCase kWork[] = {
    {"foot engineers", 20, 0, kStatusReady, 280},
    {"foot engineers that moved", 20, 1, kStatusReady, 140},
    {"pinned foot engineers", 20, 0, kStatusPinned, 140},
    {"a squad", 1, 0, kStatusReady, 70},
    {"a mine-clearing tank", 36, 0, kStatusReady, 250},
    {"an engineer tank", 37, 3, kStatusReady, 75},
};

class ClearingWork : public Mines, public ::testing::WithParamInterface<WorkCase> {};

TEST_P(ClearingWork, FollowsClassAndState) {
    const WorkCase& c = GetParam();
    const int u = Make(c.unitClass, kMoveFoot, kMineX, kMineY);
    gUnit[u].experience = 70;
    gUnit[u].hexesMoved = uint8_t(c.moved);
    gUnit[u].status = uint8_t(c.status);
    EXPECT_EQ(MineClearingWork(u), +c.work);
}

INSTANTIATE_TEST_SUITE_P(Table, ClearingWork, ::testing::ValuesIn(kWork), CaseName<WorkCase>);

// The chance of setting off an enemy charge in the hex.
struct ChargeCase {
    const char* name;
    int unitClass;
    int moved;
    int status;
    bool seen;
    int chance;
};

const ChargeCase kCharges[] = {
    {"a squad on a hidden charge", 1, 0, kStatusReady, false, 70},
    {"a squad that moved 3 hexes", 1, 3, kStatusReady, false, 88},
    {"a seen charge halves it", 1, 0, kStatusReady, true, 35},
    {"a Ready engineer that hardly moved", 20, 1, kStatusReady, false, 2},
    {"a pinned engineer", 20, 1, kStatusPinned, false, 38},
    {"an engineer that moved 2", 20, 2, kStatusReady, false, 65},
};

class Charges : public Mines, public ::testing::WithParamInterface<ChargeCase> {};

TEST_P(Charges, AreSetOffByChance) {
    const ChargeCase& c = GetParam();
    const int u = Make(c.unitClass, kMoveFoot, kMineX, kMineY);
    gUnit[u].hexesMoved = uint8_t(c.moved);
    gUnit[u].status = uint8_t(c.status);
    const int charge = Mover(1, 228, kMoveFoot, kMineX, kMineY);
    gLoc[charge].hidden = c.seen ? 0 : 1;
    EXPECT_EQ(DemolitionChance(u, charge), +c.chance);
    DrawScript draws{{100, c.chance}}; // just missed: nothing goes off
    EXPECT_EQ(CheckDemolitions(0, 0, u), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, Charges, ::testing::ValuesIn(kCharges), CaseName<ChargeCase>);

TEST_F(Mines, OwnChargesAndChargesElsewhereAreNotTried) {
    const int u = Make(1, kMoveFoot, kMineX, kMineY);
    Mover(0, 228, kMoveFoot, kMineX, kMineY);
    Mover(1, 228, kMoveFoot, kMineX + 1, kMineY);
    DrawScript none{};
    EXPECT_EQ(CheckDemolitions(0, 0, u), 0);
}

// A wagon keeps its passenger aboard on mines; a motorcycle sets its rider
// down first.
TEST_F(Mines, OnlyAMotorcycleSetsItsPassengerDownOnMines) {
    for (int unitClass : {109, 49}) {
        LayMines(20, false);
        const int rider = Make(unitClass, kMoveFoot, kMineX, kMineY);
        const int passenger = Make(1, kMoveFoot, -1, -1);
        gUnit[rider].passenger = int16_t(passenger);
        gUnit[passenger].carrier = int16_t(rider);
        {
            DrawPrefix draws({{50, 0}, {5, 0}}, 0);
            MinefieldEffects(kMineX, kMineY, rider);
        }
        EXPECT_EQ(gUnit[rider].passenger == passenger, unitClass == 109) << unitClass;
    }
}

// The roll for setting a mine off is made even when a mine was lifted.
TEST_F(Mines, ClearingRollsForABlastAfterEveryLift) {
    LayMines(20, true);
    const int u = Squad();
    gUnit[u].men = 1;
    gUnit[u].experience = 20; // W = 2
    {
        DrawScript draws{{3, 2},   {50, 0},  {80, 0}, {100, 50}, {10, 0}, // a mine lifted
                         {2, 0},   {50, 0},                               // W = 1: nothing
                         {200, 0}, {100, 99}}; // a blast were none lifted
        EngineersClearMines(0);
    }
    EXPECT_EQ(+gLoc[kField].dir[1], 19);
    EXPECT_EQ(+gUnit[u].men, 1);
    EXPECT_TRUE(Printed("CLEARS 1 MINE (19)"));
}

// Foot engineers cut one strand, and a second when Random(99) is below half
// their experience; the last strand clears a path.
TEST_F(Mines, EngineersCutTheWireInTheirHex) {
    LayWire(3);
    const int engineers = Make(20, kMoveFoot, kMineX, kMineY);
    gUnit[engineers].experience = 70;
    {
        // W = 70 + 40 = 110, no bonus; the cut succeeds; a second strand.
        DrawScript draws{{80, 79}, {111, 60}, {50, 10}, {99, 34}};
        EngineersClearWire(0);
    }
    EXPECT_EQ(+gLoc[kField + 1].dir[1], 1001);
    EXPECT_TRUE(Printed("CLEARS 2 STRANDS OF WIRE"));
    {
        DrawScript draws{{80, 79}, {111, 60}, {50, 10}, {99, 35}};
        EngineersClearWire(0);
    }
    EXPECT_EQ(+gWire[Index(kMineX, kMineY)], 0);
    EXPECT_EQ(+gLoc[kField + 1].x, -1);
    EXPECT_TRUE(Printed("CLEARS A PATH THROUGH THE WIRE"));
}

} // namespace
