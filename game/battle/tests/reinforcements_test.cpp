// Reinforcements: the stored turn and chance, the hiding at the start, the
// arrival by turn and chance with the units carried, silent for the
// computer's side, and the unloading of a side's transports.
#include "battle/rules/reinforcements.h"
#include "battle/screens/mapbattleview.h"
#include "data/battleview.h"

#include "combat/tests/drawscript.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mapview/mapview.h"
#include "shell/tests/shelltestsupport.h"

#include <cstring>
#include <string>

namespace {

using zrtest::DrawPrefix;
using zrtest::DrawScript;

// The tests store an entry turn and chance on a unit, take it off the map, set gScenario.turn and
// call ArriveReinforcements, then read the global unit and location tables. Order matters: a unit
// is placed and loaded before its data is stored, because storing keeps its present hex as the
// entry hex and hands the turn on to the units carried. DrawScript lists the random draws a call
// makes as range and result. gCompSide decides whether an arrival is shown; 2 means that the
// computer plays neither side.
constexpr int kInfantryClass = 1, kTruckClass = 35;

class Reinforcements : public BattleTest {
  protected:
    // The default position of -1, -1 leaves a unit off the map, as the passengers here are. The
    // links are set to -1 because 0 would be a valid slot.
    int Unit(int side, int x = -1, int y = -1) {
        const int u = MakeUnit(side, kInfantryClass, x, y);
        gUnit[u].men = 8;
        gUnit[u].carrier = gUnit[u].passenger = -1;
        gUnit[u].formation = -1;
        return u;
    }
    // A reinforcement of side 0 entering at (12, 14).
    int Reinforcement(int turn, int chance) {
        // The unit must stand on its entry hex before the data is stored, since reinforceX and
        // reinforceY are filled from its location.
        const int u = Unit(0, 12, 14);
        StoreReinforcementData(u, turn, chance);
        return u;
    }
    // `carrier` carries `passenger` (a chain goes through the carried unit).
    static void Load(int carrier, int passenger) {
        // Both ends of the link are set. For a chain, call it once per pair: truck to squad, then
        // squad to gun.
        gUnit[carrier].passenger = int16_t(passenger);
        gUnit[passenger].carrier = int16_t(carrier);
    }
    void SetUp() override {
        BattleTest::SetUp();
        gCompSide = 2;
    }
};

TEST_F(Reinforcements, StoredTurnAndChanceAreHeldToTheirRanges) {
    struct Case {
        int turn, chance;
        int storedTurn, storedChance;
    };
    // A turn above 50 becomes 50. A chance below 10 becomes 100 rather than 10, so 9 gives 100
    // while 10 stays; 250 is cut to 100. A turn of 0 or less means no reinforcement, and the
    // chance is stored as 0 too.
    const Case cases[] = {
        {70, 50, 50, 50}, {5, 5, 5, 100}, {5, 250, 5, 100}, {5, 10, 5, 10},
        {50, 9, 50, 100}, {0, 50, 0, 0},  {-3, 50, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "turn " << c.turn << " chance " << c.chance);
        const int u = Reinforcement(c.turn, c.chance);
        EXPECT_EQ(+gUnit[u].reinforceTurn, c.storedTurn);
        EXPECT_EQ(+gUnit[u].reinforceChance, c.storedChance);
        // Without a turn no entry hex is kept either, although the unit stands at 12, 14.
        EXPECT_EQ(+gUnit[u].reinforceX, c.storedTurn ? 12 : 0);
        EXPECT_EQ(+gUnit[u].reinforceY, c.storedTurn ? 14 : 0);
    }
    // The units carried get the same turn.
    const int truck = Unit(0, 12, 14), first = Unit(0), second = Unit(0);
    // The links must exist before the data is stored, as the turn is passed along them; second is
    // reached only through first.
    Load(truck, first);
    Load(first, second);
    StoreReinforcementData(truck, 7, 100);
    EXPECT_EQ(+gUnit[first].reinforceTurn, 7);
    EXPECT_EQ(+gUnit[second].reinforceTurn, 7);
}

TEST_F(Reinforcements, HiddenAtTheStartAndNeverInBeforeTheirTurn) {
    const int u = Reinforcement(5, 50);
    // Set so that the hiding can be seen to clear it.
    gUnit[u].dugIn = 1;
    HideReinforcementsAtStart();
    EXPECT_EQ(+gLoc[u].x, -1);
    EXPECT_EQ(+gUnit[u].offMapNow, 1);
    EXPECT_EQ(+gUnit[u].dugIn, 0);
    EXPECT_EQ(+gLoc[u].hidden, 1);
    gCompSide = 0; // no messages in this test
    for (int turn = 1; turn < 5; ++turn) {
        gScenario.turn = uint8_t(turn);
        DrawScript none({}); // not even a draw before the turn
        ArriveReinforcements(0);
        EXPECT_EQ(+gLoc[u].x, -1);
    }
    gScenario.turn = 5;
    {
        // A draw out of 100 must be below the chance: with a chance of 50, a 50 fails here and the
        // 49 on the next turn succeeds.
        DrawScript draws({{100, 50}}); // the chance fails
        ArriveReinforcements(0);
    }
    EXPECT_EQ(+gLoc[u].x, -1);
    // A failed draw is not final; the unit stays off the map and is tested again a turn later.
    gScenario.turn = 6;
    {
        DrawScript draws({{100, 49}});
        ArriveReinforcements(0);
    }
    EXPECT_EQ(+gLoc[u].x, 12);
    EXPECT_EQ(+gLoc[u].y, 14);
    // A stored turn of 0 marks the unit as no longer waiting, which is why the last call makes no
    // draw.
    EXPECT_EQ(+gUnit[u].reinforceTurn, 0);
    EXPECT_EQ(+gUnit[u].offMapNow, 0);
    {
        DrawScript none({}); // arrived units are not tested again
        ArriveReinforcements(0);
    }
}

TEST_F(Reinforcements, PassengersArriveWithTheirCarrierAndAreNeverTestedAlone) {
    const int truck = Reinforcement(2, 100);
    const int squad = Unit(0), gun = Unit(0);
    Load(truck, squad);
    Load(squad, gun);
    const int f = AllocateFormation(0);
    // The formation belongs to the gun, the last in the chain, so its reactTurn going from 9 to 0
    // shows that the arrival reaches every link.
    gForm[f].reactTurn = 9;
    gUnit[gun].formation = int16_t(f);
    // Reinforcement() stored the data before anything was loaded, so it is stored again to give
    // the passengers the turn.
    StoreReinforcementData(truck, 2, 100);
    HideReinforcementsAtStart();
    EXPECT_EQ(+gUnit[squad].reinforceTurn, 2);
    // The turn is already past the stored 2: a unit is due from its turn on, not on that turn
    // alone.
    gScenario.turn = 3;
    gCompSide = 0;
    {
        // A chance of 100 still costs a draw, and the highest result, 99, passes it. A second draw
        // would mean that a passenger was tested.
        DrawScript draws({{100, 99}}); // only the carrier draws
        ArriveReinforcements(0);
    }
    EXPECT_EQ(+gLoc[truck].x, 12);
    for (int p : {squad, gun}) {
        EXPECT_EQ(+gUnit[p].reinforceTurn, 0);
        EXPECT_EQ(+gUnit[p].offMapNow, 0);
    }
    // The squad has arrived but is riding, so it stays hidden on the map.
    EXPECT_EQ(+gLoc[squad].hidden, 1);
    EXPECT_EQ(+gForm[f].reactTurn, 0);
}

TEST_F(Reinforcements, OffMapReinforcementStaysOffWithItsPassengers) {
    const int battery = Reinforcement(1, 100), observer = Unit(0);
    Load(battery, observer);
    StoreReinforcementData(battery, 1, 100);
    // This is what separates the battery from an ordinary arrival: its draw succeeds and its turn
    // is cleared, but it is not placed on the map.
    gUnit[battery].offMapClass = 1;
    HideReinforcementsAtStart();
    gScenario.turn = 1;
    gCompSide = 0;
    {
        DrawScript draws({{100, 0}});
        ArriveReinforcements(0);
    }
    EXPECT_EQ(+gLoc[battery].x, -1);
    EXPECT_EQ(+gUnit[battery].reinforceTurn, 0);
    EXPECT_EQ(+gUnit[observer].reinforceTurn, 1) << "its passengers are not brought in";
}

TEST_F(Reinforcements, UnloadingASideEmptiesOnlyItsTransportsInPlay) {
    // Three loaded trucks differ in what matters: this one is in play, the next still waits for
    // turn 4, and the last belongs to the other side. Only the first may lose its passenger.
    const int truck = MakeUnit(0, kTruckClass, 5, 5), squad = Unit(0);
    gUnit[truck].men = 2;
    gUnit[truck].motorised = 1;
    gUnit[truck].carrier = -1;
    Load(truck, squad);
    const int waiting = MakeUnit(0, kTruckClass, 6, 6), rider = Unit(0);
    gUnit[waiting].motorised = 1;
    gUnit[waiting].carrier = -1;
    // A stored turn keeps the truck out of play even though it has a position, so its rider must
    // stay aboard.
    gUnit[waiting].reinforceTurn = 4;
    Load(waiting, rider);
    const int enemy = MakeUnit(1, kTruckClass, 7, 7), enemyRider = Unit(1);
    gUnit[enemy].motorised = 1;
    gUnit[enemy].carrier = -1;
    Load(enemy, enemyRider);
    UnloadSidePassengers(0);
    EXPECT_EQ(+gUnit[truck].passenger, -1);
    EXPECT_EQ(+gUnit[squad].carrier, -1);
    EXPECT_EQ(+gUnit[waiting].passenger, rider);
    EXPECT_EQ(+gUnit[enemy].passenger, enemyRider);
}

// The arrival of a human side's reinforcement is shown on its entry hex
// with a message and a pause; the computer's side arrives silently.
class ReinforcementMessages : public ShellGame {};

TEST_F(ReinforcementMessages, OnlyAHumanSideSeesTheArrival) {
    Start("");
    InstallMapBattleView();
    // With 0 the computer plays the arriving side, with 2 nobody's side is the computer's. The
    // unit must reach 30, 31 in both runs; only the message, the pause and the moved view may
    // differ.
    for (int computer : {0, 2}) {
        SCOPED_TRACE(computer);
        ClearBattleState();
        // Set after ClearBattleState and before the unit is placed, so that 30, 31 lies on the
        // map.
        gMaxX = gMaxY = 40;
        gCompSide = uint16_t(computer);
        const int u = AllocateUnit(0);
        gUnit[u].inUse = 1;
        gUnit[u].unitClass = kInfantryClass;
        gUnit[u].men = 8;
        gUnit[u].carrier = gUnit[u].passenger = -1;
        std::memcpy(gUnit[u].name, "Rifle Squad", 11);
        CountUnits(-1);
        PlaceObject(u, 30, 31);
        StoreReinforcementData(u, 1, 100);
        HideReinforcementsAtStart();
        gScenario.turn = 1;
        // The -7 is a marker: any other value afterwards shows that the view was centred.
        gMiniOriginX = -7; // centring the view on the entry hex moves the mini-map too
        // The log runs on through both passes, so only the text added by this arrival is searched;
        // otherwise an earlier message could be taken for this one.
        const size_t logBefore = Log().size();
        ArriveReinforcements(0);
        EXPECT_EQ(+gLoc[u].x, 30);
        EXPECT_EQ(+gLoc[u].y, 31);
        const std::string log = Log().substr(logBefore);
        const bool told = log.find("Rifle Squad arrives at 30,31") != std::string::npos;
        EXPECT_EQ(told, computer != 0) << log;
        EXPECT_EQ(log.find("wait 1000") != std::string::npos, computer != 0) << log;
        EXPECT_EQ(gMiniOriginX != -7, computer != 0);
    }
    // The view is shared by the whole program, so the silent one is put back for the tests that
    // follow.
    InstallSilentBattleView();
}

} // namespace
