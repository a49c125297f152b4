// Digging a side in before the first turn: defenders' vehicles get pits,
// foot soldiers foxholes; an attacker digs in only its guns and infantry;
// some ground is never dug into.
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"
#include "orders/rules/digin.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"

#include <gtest/gtest.h>

namespace {

// Each test sets the scenario's turn and a side's mission, puts units on the map, calls
// DigInAtSetup for that side and checks what it left behind. The result can show in three places:
// the unit's dugIn, the foxhole and vehicle-pit flags of its hex, and the unit's own marker
// object. The DigIn fixture starts from turn 0 with a fixed random seed. Tests that loop over
// cases clear the battle state in each pass, so they set the map size, turn and mission after
// clearing and before the call.
constexpr int kTank = 13, kSquad = 1, kTruck = 26, kGun = 5;
constexpr int kDefend = 3, kAssault = 0, kAdvance = 1;
// A unit's marker is the object at kMarkerBase plus its slot: slot 0 has object 2221, slot 5 has
// 2226.
constexpr int kMarkerBase = 2221;

class DigIn : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        gScenario.turn = 0;
        SetRandomSeed(7);
    }
    int Member(int side, int unitClass, int x, int y) {
        const int u = MakeUnit(side, unitClass, x, y);
        gUnit[u].side = uint8_t(side);
        // -1 means no unit here; 0 would name the unit in slot 0.
        gUnit[u].carrier = -1;
        gUnit[u].passenger = -1;
        return u;
    }
    static uint32_t Flags(int x, int y) { return HexAt(x, y).flags; }
};

// The flag is 0 where digging is refused. The sprite range is half open: 1430 with 4 variants
// accepts 1430 to 1433, and 1464 with 3 accepts 1464 to 1466.
struct DigCase {
    const char* name;
    int mission, unitClass;
    uint32_t ground;
    bool dugIn;
    uint32_t flag;
    int firstSprite, variants;
};

TEST_F(DigIn, WhoDigsInAndWithWhat) {
    // The last three rows use a defender, who would dig in on open ground, so only the ground flag
    // can cause the refusal.
    const DigCase cases[] = {
        {"defender's tank", kDefend, kTank, 0, true, kHexVehiclePit, 1430, 4},
        {"defender's squad", kDefend, kSquad, 0, true, kHexFoxhole, 1464, 3},
        {"defender's truck", kDefend, kTruck, 0, true, kHexVehiclePit, 1430, 4},
        {"attacker's tank", kAssault, kTank, 0, false, 0, 0, 0},
        {"attacker's truck", kAssault, kTruck, 0, false, 0, 0, 0},
        {"attacker's squad", kAssault, kSquad, 0, true, kHexFoxhole, 1464, 3},
        {"attacker's gun", kAssault, kGun, 0, true, kHexVehiclePit, 1430, 4},
        {"tank in water", kDefend, kTank, kHexWater, false, 0, 0, 0},
        {"squad in a trench", kDefend, kSquad, kHexTrench, false, 0, 0, 0},
        {"squad in a swamp", kDefend, kSquad, kHexSwamp, false, 0, 0, 0},
    };
    for (const DigCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBattleState();
        gMaxX = gMaxY = 40;
        gScenario.turn = 0;
        gScenario.mission[0] = uint8_t(c.mission);
        const int u = Member(0, c.unitClass, 10, 10);
        gUnit[u].dugIn = 1; // a refusal clears an old position
        MutableHex(10, 10).flags = c.ground;
        DigInAtSetup(0);
        // Unary plus promotes a byte-sized field to int, so a failure prints a number and not a
        // character.
        EXPECT_EQ(+gUnit[u].dugIn, c.dugIn ? 1 : 0);
        // The mask drops the ground's own flags, so the trench row still compares with 0.
        EXPECT_EQ(Flags(10, 10) & (kHexFoxhole | kHexVehiclePit), c.flag);
        const ObjectLocation& m = gLoc[kMarkerBase + u];
        // A refused unit has no marker on the map. The sprite checks below must be skipped,
        // because no number is both at least 0 and less than 0 + 0.
        if (!c.dugIn) {
            EXPECT_EQ(m.x, -1);
            continue;
        }
        EXPECT_EQ(m.x, 10);
        EXPECT_EQ(m.y, 10);
        EXPECT_EQ(m.side, 0);
        EXPECT_EQ(+m.hidden, 1);
        EXPECT_EQ(m.dir[0], 5);
        EXPECT_EQ(m.sprite[1], -1);
        EXPECT_GE(m.sprite[0], c.firstSprite);
        EXPECT_LT(m.sprite[0], c.firstSprite + c.variants);
    }
}

// Only at turn 0 and for an attacking or defending side.
TEST_F(DigIn, OnlyBeforeTheFirstTurnOfAnAssaultOrDefence) {
    struct When {
        int turn, mission;
        bool digs;
    };
    // Each refused row differs from the first in one value only, the turn or the mission.
    for (const When w :
         {When{0, kDefend, true}, When{1, kDefend, false}, When{0, kAdvance, false}}) {
        ClearBattleState();
        gMaxX = gMaxY = 40;
        gScenario.turn = uint8_t(w.turn);
        gScenario.mission[1] = uint8_t(w.mission);
        const int u = Member(1, kSquad, 10, 10);
        DigInAtSetup(1);
        EXPECT_EQ(+gUnit[u].dugIn, w.digs ? 1 : 0);
    }
}

// The side's old positions give their ground back; units standing where
// their position cannot be made are left alone.
TEST_F(DigIn, OldPositionsAreFilledAndSomeUnitsKeepTheirs) {
    gScenario.mission[0] = kDefend;
    const int moved = Member(0, kSquad, 10, 10);
    PlaceObject(kMarkerBase + moved, 20, 20);
    gLoc[kMarkerBase + moved].side = 0;
    // The trees share the hex with the old foxhole to prove that only the foxhole bit is removed.
    MutableHex(20, 20).flags = kHexFoxhole | kHexTrees;
    const int bunker = Member(0, 254, 12, 12);
    const int offMap = Member(0, kSquad, -1, -1);
    // Set beforehand to show that a unit off the map keeps its value, unlike the refusals on bad
    // ground, which clear it.
    gUnit[offMap].dugIn = 1;
    const int movedLastTurn = Member(0, kTank, 14, 14);
    gUnit[movedLastTurn].hexesMovedLast = 3;
    DigInAtSetup(0);
    EXPECT_EQ(Flags(20, 20), uint32_t(kHexTrees));
    EXPECT_EQ(+gUnit[moved].dugIn, 1);
    EXPECT_EQ(gLoc[kMarkerBase + moved].x, 10);
    EXPECT_EQ(+gUnit[bunker].dugIn, 0);
    EXPECT_EQ(gLoc[kMarkerBase + bunker].x, -1);
    EXPECT_EQ(+gUnit[offMap].dugIn, 1);
    EXPECT_EQ(+gUnit[movedLastTurn].dugIn, 0);
    EXPECT_EQ(Flags(14, 14), 0u);
}

} // namespace
