// Wrecks and stranded units at the end of a turn: overrun abandoned
// vehicles, the smoke and rubble over wrecks, and units drowned in deep water.
#include "battle/rules/wrecks.h"

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/unitrecord.h"
#include "orders/rules/moveclasses.h"
#include "orders/tests/movetestsupport.h"
#include "platform/mapmodel/mapobjects.h"

namespace {

constexpr int kWreckTank = 13, kBunker = 254, kGun = 5, kFighterBomber = 44;

class Wrecks : public MoveScreenTest {
  protected:
    // Returns the unit's number, which also indexes its gLoc record and its effect. Units share
    // hex 10,10 unless told otherwise, which is how two of them meet in one hex.
    int Unit(int side, int unitClass, int status, int x = 10, int y = 10) {
        const int u = Mover(side, unitClass, kMoveTrack, x, y);
        gUnit[u].men = 4;
        gUnit[u].status = uint8_t(status);
        return u;
    }
    // Each unit has its own effect object, at a fixed distance from its number in gLoc. The
    // reference shows the live record, so it follows later changes.
    static const ObjectLocation& Effect(int unit) { return gLoc[kEffectObjectBase + unit]; }
};

TEST_F(Wrecks, AReadyEnemyInTheHexDestroysAnAbandonedVehicle) {
    struct Case {
        const char* what;
        // These describe the other unit; the wreck itself is of side 0 at x 10.
        int overrunner, side, x;
        bool destroyed;
    };
    // Each row after the first changes one condition of the overrun (readiness, hex or side), and
    // any one of them is enough to spare the vehicle.
    const Case cases[] = {
        {"ready enemy in the hex", kStatusReady, 1, 10, true},
        {"pinned enemy in the hex", kStatusPinned, 1, 10, false},
        {"ready enemy next door", kStatusReady, 1, 11, false},
        {"ready friend in the hex", kStatusReady, 0, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearBattleState();
        const int wreck = Unit(0, kWreckTank, kStatusAbandoned);
        // Hidden beforehand, so that a destroyed wreck can be seen to come into view and a spared
        // one to stay hidden.
        gLoc[wreck].hidden = 1;
        Unit(c.side, 1, c.overrunner, c.x);
        OverrunAbandonedVehicles();
        // Comparing with the expected flag checks both ways: the spared rows fail if the status,
        // the hiding or the effect changes.
        EXPECT_EQ(gUnit[wreck].status == kStatusDestroyed, c.destroyed);
        EXPECT_EQ(gLoc[wreck].hidden == 0, c.destroyed);
        EXPECT_EQ(Effect(wreck).x == 10, c.destroyed); // set burning
    }
}

TEST_F(Wrecks, EffectsByStatusAndClass) {
    struct Case {
        const char* what;
        // An abandoned vehicle smokes with crewLink -1; a link to another unit, here 3, keeps the
        // smoke away.
        int unitClass, status, crewLink;
        bool shown;
        int spriteA, spriteB; // spriteA 0: 1448 or 1449
    };
    // Bunkers and class 0 get rubble, whose first sprite may be either of two; the other classes
    // get 1483 in both places. The status decides first: a bunker or gun that is only pinned or
    // ready gets nothing.
    const Case cases[] = {
        {"destroyed bunker: rubble", kBunker, kStatusDestroyed, -1, true, 0, 1483},
        {"burning fortification: rubble", 0, kStatusBurning, -1, true, 0, 1483},
        {"bunker still fighting: none", kBunker, kStatusPinned, -1, false, 0, 0},
        {"gun still fighting: none", kGun, kStatusReady, -1, false, 0, 0},
        {"abandoned vehicle: smoke", kWreckTank, kStatusAbandoned, -1, true, 1483, 1483},
        {"abandoned, crew about: none", kWreckTank, kStatusAbandoned, 3, false, 0, 0},
        {"destroyed gun: smoke", kGun, kStatusDestroyed, -1, true, 1483, 1483},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearBattleState();
        const int u = Unit(0, c.unitClass, c.status);
        gUnit[u].crewLink = int16_t(c.crewLink);
        // An old effect stands on the hex; rules that show nothing remove it
        // or leave it as it was.
        gLoc[kEffectObjectBase + u].sprite[0] = 7;
        UpdateWreckEffects();
        const ObjectLocation& fx = Effect(u);
        // Only the position tells whether an effect is on the map, so the row fails if an unwanted
        // effect lands on the unit's hex.
        EXPECT_EQ(fx.x == 10 && fx.y == 10, c.shown);
        // Without an effect the remaining fields may hold old values, such as the 7 set above, and
        // say nothing.
        if (!c.shown) continue;
        if (c.spriteA == 0)
            EXPECT_TRUE(fx.sprite[0] == 1448 || fx.sprite[0] == 1449) << fx.sprite[0];
        else
            EXPECT_EQ(+fx.sprite[0], c.spriteA);
        EXPECT_EQ(+fx.sprite[1], c.spriteB);
        // Side 2 is neither player's, as those are 0 and 1.
        EXPECT_EQ(+fx.side, 2);
        EXPECT_EQ(+fx.hidden, 0);
        EXPECT_EQ(+fx.dir[0], 5);
    }
}

TEST_F(Wrecks, TheEffectOfAFightingBunkerIsTakenAway) {
    const int u = Unit(0, kBunker, kStatusReady);
    // Here the effect really stands on the map before the update, so the -1 below proves a removal
    // and not merely that none was added.
    PlaceObject(kEffectObjectBase + u, 10, 10);
    UpdateWreckEffects();
    EXPECT_EQ(+Effect(u).x, -1);
}

TEST_F(Wrecks, UnitsThatCannotSwimDrownInDeepWater) {
    struct Case {
        const char* what;
        uint32_t flags;
        int height, unitClass, swimSpeed;
        bool carried;
        bool drowns;
    };
    // A height of -2 drowns and -1 does not. The exempt rows use -3, well past that limit, so it
    // is the missing water flag, the bridge, stream or swamp flag, the swim speed, the carrier or
    // the aircraft class that saves the unit, not the depth.
    const Case cases[] = {
        {"deep water", kHexWater, -2, kWreckTank, 0, false, true},
        {"ford", kHexWater, -1, kWreckTank, 0, false, false},
        {"deep without the water flag", 0, -3, kWreckTank, 0, false, false},
        {"wooden bridge", kHexWater | kHexWoodenBridge, -3, kWreckTank, 0, false, false},
        {"stone bridge", kHexWater | kHexStoneBridge, -3, kWreckTank, 0, false, false},
        {"stream", kHexWater | kHexStream, -3, kWreckTank, 0, false, false},
        {"swamp", kHexWater | kHexSwamp, -3, kWreckTank, 0, false, false},
        {"amphibious", kHexWater, -3, kWreckTank, 5, false, false},
        {"passenger", kHexWater, -3, 1, 0, true, false},
        {"aircraft", kHexWater, -3, kFighterBomber, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearBattleState();
        // The flags are assigned whole, so no bridge or stream bit stays from an earlier row.
        Hex(12, 12).flags = c.flags;
        Hex(12, 12).height = int16_t(c.height);
        const int u = Unit(0, c.unitClass, kStatusReady, 12, 12);
        gUnit[u].swimSpeed = uint8_t(c.swimSpeed);
        // The carrier stands on another hex, so only the passenger is tested over the water.
        if (c.carried) gUnit[u].carrier = int16_t(Unit(0, kWreckTank, kStatusReady, 5, 5));
        DrownUnitsInDeepWater();
        // Any status from destroyed upwards counts as drowned; the unit must also leave the map,
        // which x -1 shows.
        EXPECT_EQ(gUnit[u].status >= kStatusDestroyed, c.drowns);
        EXPECT_EQ(gLoc[u].x == -1, c.drowns);
    }
}

} // namespace
