// The set-up of a loaded battle: aircraft off the map view, the mines' and
// obstacles' sprites by strength, stray wire cleared, and the artillery
// overload penalties.
#include "battle/rules/preparebattle.h"

#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/mapobjects.h"

#include <iterator>

namespace {

class PrepareBattleTest : public BattleTest {
  protected:
    // A mine or obstacle object of that strength on the hex.
    int PutObstacle(int slot, int x, int y, int strength) {
        // The strength goes into dir[1], where the set-up reads it. The object starts hidden, so a
        // later 0 in that field means that the set-up revealed it.
        const int index = kMineObjectBase + slot;
        gLoc[index].dir[1] = int16_t(strength);
        gLoc[index].hidden = 1;
        PlaceObject(index, x, y);
        return index;
    }
};

} // namespace

// The sprite changes at 20, and 35 and 40 have sprites of their own; 40 to 1000 share 1429. From
// 1001 the object counts as wire: sprite 1491, and no longer hidden.
TEST_F(PrepareBattleTest, ObstaclesAreDrawnByStrengthAndWireIsAlwaysSeen) {
    struct Case {
        int strength;
        int16_t sprite;
        uint8_t hidden;
    } cases[] = {{5, 1426, 1},  {19, 1426, 1},  {20, 1427, 1},   {35, 1428, 1},
                 {40, 1429, 1}, {400, 1429, 1}, {1000, 1429, 1}, {1001, 1491, 0}};
    const int count = int(std::size(cases));
    for (int i = 0; i < count; ++i)
        PutObstacle(i, 3 + i, 5, cases[i].strength);
    PrepareBattleUnits();
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(+gLoc[kMineObjectBase + i].sprite[0], +cases[i].sprite) << cases[i].strength;
        // The unary plus turns the uint8_t into an int, so a failure prints a number and not a
        // character.
        EXPECT_EQ(+gLoc[kMineObjectBase + i].hidden, +cases[i].hidden) << cases[i].strength;
    }
}

// Three wired hexes cover the cases: an obstacle of strength 1500, which is wire, one of strength
// 30, which is a minefield, and no object at all. Only the first keeps its wire.
TEST_F(PrepareBattleTest, WireWithoutAWireObstacleIsCleared) {
    PutObstacle(0, 10, 10, 1500);
    PutObstacle(1, 12, 12, 30);
    gWire[HexIndex(10, 10)] = 1;
    gWire[HexIndex(12, 12)] = 1;
    gWire[HexIndex(14, 14)] = 1;
    PrepareBattleUnits();
    EXPECT_EQ(+gWire[HexIndex(10, 10)], 1);
    EXPECT_EQ(+gWire[HexIndex(12, 12)], 0) << "a minefield is no wire";
    EXPECT_EQ(+gWire[HexIndex(14, 14)], 0);
}

// Leaving the map shows as a negative x. Classes 44, 62 and 243 are taken off, while 47 and 20
// stay where they were put.
TEST_F(PrepareBattleTest, AircraftThatFlyInLeaveTheMapView) {
    struct Case {
        int unitClass;
        bool onMap;
    } cases[] = {{44, false}, {62, false}, {243, false}, {47, true}, {20, true}};
    const int count = int(std::size(cases));
    int units[std::size(cases)];
    for (int i = 0; i < count; ++i)
        units[i] = MakeUnit(0, cases[i].unitClass, 5 + i, 8);
    PrepareBattleUnits();
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(gLoc[units[i]].x >= 0, cases[i].onMap) << cases[i].unitClass;
}
