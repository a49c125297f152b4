// Smoke laid, thinned and carried downwind; dischargers and smoke rounds.
#include "combat/rules/combatflags.h"
#include "combat/rules/smoke.h"
#include "combat/tests/combattestsupport.h"
#include "combat/tests/drawscript.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapview/mapdraw.h"
#include "platform/random.h"

#include <map>

namespace {

using zrtest::DrawScript;

constexpr int kSmokeInfantry = 1, kSmokeMediumTank = 13;
// Five fresh sprites start at kFresh, ten thick ones at kFresh + 5 and five thin ones at kFresh +
// 15. The draws in the first test choose within each group: Random(10) = 3 gives kThick + 3.
constexpr int kFresh = kSmokeTileSet * 250, kThick = kFresh + 5, kThin = kFresh + 15;

// Both gBlock and gSmoke are stored column by column, so this one index serves them both. It does
// no range check.
int SmokeSlot(int x, int y) {
    return x * kMapMaxY + y;
}
int Level(int x, int y) {
    return gBlock[SmokeSlot(x, y)].smoke;
}
// Writes the level alone; the sprite and gShowSmoke stay as they were, so a test can start from
// any mixture of them.
void SetLevel(int x, int y, int level) {
    gBlock[SmokeSlot(x, y)].smoke = uint8_t(level);
}
int Sprite(int x, int y) {
    return gSmoke[SmokeSlot(x, y)];
}
// Moves x and y in place, so they must hold the starting hex on entry. Wrapping lets callers pass
// a direction just outside the range, such as wind - 1 when the wind is 0.
void Neighbour(int direction, int* x, int* y) {
    StepHex(WrapDirection(direction), 1, x, y);
}

// Answers every draw Random(n) with a fixed value per n (0 when not named),
// for passes that draw once per smoky hex.
class FixedDraws : public RandomSource {
  public:
    // Installs itself as the random source for as long as it lives, and the destructor puts back
    // nullptr. Keep it in a narrow block so that later draws do not reach it.
    explicit FixedDraws(std::map<int, int> values) : values_(std::move(values)) {
        SetRandomSource(this);
    }
    ~FixedDraws() override { SetRandomSource(nullptr); }
    // The value is returned as given, without a check against n, so a table entry has to be below
    // its key.
    int32_t Below(int32_t n) override {
        const auto it = values_.find(n);
        return it == values_.end() ? 0 : it->second;
    }

  private:
    std::map<int, int> values_;
};

class SmokeTest : public CombatScreenTest {
  protected:
    // Starts each test with no sprite on any hex (-1) and the show flag down, so whatever appears
    // later came from the call under test.
    void SetUp() override {
        CombatScreenTest::SetUp();
        for (int16_t& s : gSmoke)
            s = -1;
        gShowSmoke = 0;
    }
};

// The level is the sum held between 0 and 100: 95 + 30 stops at 100, and 20 - 50 stops at 0. A
// level of 101 is a fire and is not touched. The draw picks a sprite within its group, so cases
// that end without a sprite script no draw.
TEST_F(SmokeTest, AddSmokeSetsLevelAndSprite) {
    struct Case {
        const char* what;
        int x, start, amount;
        // The lists live as long as the cases array, because it is initialised with braces
        // directly; copying a Case out of it would not extend them.
        std::initializer_list<zrtest::ScriptedDraw> draws;
        int level, sprite; // sprite -2: left as it was
        bool shown;
    };
    const Case cases[] = {
        {"thick up to the cap", 10, 95, 30, {{10, 3}}, 100, kThick + 3, true},
        {"a large amount is fresh smoke", 10, 0, 60, {{5, 2}}, 60, kFresh + 2, true},
        {"thin smoke", 10, 10, 10, {{5, 4}}, 20, kThin + 4, false},
        {"14 or less has no sprite", 10, 10, 4, {}, 14, -1, false},
        {"amount 0 clears the sprite of a faint hex", 10, 14, 0, {}, 14, -1, false},
        {"a fire is left alone", 10, 101, 30, {}, 101, -2, false},
        {"the edge column takes none", 0, 0, 30, {}, 0, -2, false},
        {"nor the last column", 39, 0, 30, {}, 0, -2, false},
        {"a negative amount stops at none", 10, 20, -50, {}, 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLevel(c.x, 10, c.start);
        // An arbitrary sprite number that shows whether the call wrote to the hex at all; a sprite
        // of -2 in the table expects to find it again.
        gSmoke[SmokeSlot(c.x, 10)] = 1234;
        gShowSmoke = 0;
        {
            DrawScript script(c.draws);
            AddSmokeToHex(c.x, 10, c.amount);
        }
        EXPECT_EQ(Level(c.x, 10), c.level);
        EXPECT_EQ(Sprite(c.x, 10), c.sprite == -2 ? 1234 : c.sprite);
        EXPECT_EQ(gShowSmoke != 0, c.shown);
    }
}

// A drifting 50 splits into 37 that stays, 5 downwind and 4 on each side, which adds up to 50
// again. A fire sends 10, 5 and 5 but keeps its 101. Thinning needs turn 3 and a hex that does not
// drift: 50 then becomes 34, where whole-number arithmetic (50 x 7 / 10) would give 35 and fail
// the row.
TEST_F(SmokeTest, DriftThinsAndCarriesSmoke) {
    struct Case {
        const char* what;
        int turn, wind, level, driftDraw;
        int keeps, downwind, leftOfWind, rightOfWind;
    };
    const Case cases[] = {
        {"turn 2, no drift: kept whole", 2, 0, 50, 99, 50, 0, 0, 0},
        {"turn 3, no drift: thinned to 0.7", 3, 0, 50, 99, 34, 0, 0, 0},
        {"turn 3, drifts: not thinned", 3, 3, 50, 25, 37, 5, 4, 4},
        {"turn 2, drifts east", 2, 0, 50, 0, 37, 5, 4, 4},
        {"a faint hex that drifts keeps its smoke", 2, 3, 7, 0, 7, 0, 0, 0},
        {"a fire always sends and stays", 3, 3, 101, 99, 101, 10, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drift also fills neighbouring hexes, so clearing only the middle one would let smoke
        // from the previous case be counted.
        for (auto& h : gBlock)
            h.smoke = 0;
        gScenario.turn = uint8_t(c.turn);
        gScenario.wind = uint8_t(c.wind);
        SetLevel(20, 20, c.level);
        {
            FixedDraws draws(std::map<int, int>{{100, c.driftDraw}});
            DriftSmoke();
        }
        int dx = 20, dy = 20, lx = 20, ly = 20, rx = 20, ry = 20;
        Neighbour(c.wind, &dx, &dy);
        Neighbour(c.wind - 1, &lx, &ly);
        Neighbour(c.wind + 1, &rx, &ry);
        EXPECT_EQ(Level(20, 20), c.keeps);
        EXPECT_EQ(Level(dx, dy), c.downwind);
        EXPECT_EQ(Level(lx, ly), c.leftOfWind);
        EXPECT_EQ(Level(rx, ry), c.rightOfWind);
    }
}

// Hexes that do not drift keep their smoke while another hex drifts (the
// level of every hex is not overwritten by the drifting one's remainder).
TEST_F(SmokeTest, DriftLeavesStillHexesAlone) {
    // On turn 2 smoke does not thin, and a draw of 99 keeps it from drifting, so both levels must
    // come out whole. They differ so that a mix-up between the hexes would show.
    gScenario.turn = 2;
    gScenario.wind = 3;
    SetLevel(20, 20, 50);
    SetLevel(30, 30, 60);
    {
        FixedDraws draws(std::map<int, int>{{100, 99}});
        DriftSmoke();
    }
    EXPECT_EQ(Level(20, 20), 50);
    EXPECT_EQ(Level(30, 30), 60);
}

// Adds a firer that spots for itself, with the same mortar in slots 0 and 1 so that one order can
// fire two shots.
class SmokeMissionTest : public SmokeTest {
  protected:
    void SetUp() override {
        SmokeTest::SetUp();
        mortar_ = Weapon(3, 5, 20, 30, 3);
        firer_ = Unit(0, kSmokeMediumTank, 10, 10, 100);
        Arm(firer_, 0, mortar_, 10);
        Arm(firer_, 1, mortar_, 10);
        gUnit[firer_].smokeRounds = 5;
        gUnit[firer_].spotter = int16_t(firer_);
        gUnit[firer_].target = 1002;
        gFiredThisOrder = 0;
    }
    int mortar_ = 0, firer_ = 0;
};

// Refusals come in two kinds. Too many shots or no smoke rounds ends the order: the target becomes
// -1 and the shot count 0. A missing weapon or a bad slot just does nothing and leaves the target
// alone. The four-shot limit stops slot 0 but not slot 1.
TEST_F(SmokeMissionTest, RefusedShotsLayNoSmoke) {
    struct Case {
        const char* what;
        int shotsThisTurn, smokeRounds, slot, weapon;
        bool cleared, fires;
    };
    const Case cases[] = {
        {"slot 0 after four shots this turn", 4, 5, 0, 3, true, false},
        {"no smoke rounds left", 0, 0, 1, 3, true, false},
        {"a later slot after four shots", 4, 5, 1, 3, false, true},
        {"no weapon in the slot", 0, 5, 1, -1, false, false},
        {"a slot past the four", 0, 5, 7, 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto& h : gBlock)
            h.smoke = 0;
        UnitRecord& u = gUnit[firer_];
        u.shotsThisTurn = uint8_t(c.shotsThisTurn);
        u.smokeRounds = uint8_t(c.smokeRounds);
        u.target = 1002;
        // Slot 7 lies past the weapon array, so both this write and the restoring one below are
        // guarded.
        if (c.slot < kWeaponSlots) u.weapon[c.slot] = int16_t(c.weapon);
        gFiredThisOrder = 0;
        FireSmokeMission(firer_, c.slot, 11, 10);
        EXPECT_EQ(+u.target, c.cleared ? -1 : 1002);
        if (c.cleared) {
            EXPECT_EQ(+u.shotsThisTurn, 0);
        }
        EXPECT_EQ(Level(11, 10), c.fires ? 60 : 0);
        // Puts the mortar back, or the row with weapon -1 would leave its slot empty for later
        // cases.
        if (c.slot < kWeaponSlots) u.weapon[c.slot] = int16_t(mortar_);
    }
}

// gFiredThisOrder is not reset between the calls, so the second shot belongs to the same order. It
// lands on (11, 9), beside the first, and the recorded first impact stays at (11, 10).
TEST_F(SmokeMissionTest, AdjacentShotsLandExactlyAndFollowTheFirst) {
    FireSmokeMission(firer_, 0, 11, 10);
    FireSmokeMission(firer_, 1, 11, 10);
    EXPECT_EQ(Level(11, 10), 60);
    EXPECT_EQ(Level(11, 9), 60);
    EXPECT_EQ(gFirstImpactX, 11);
    EXPECT_EQ(gFirstImpactY, 10);
    // Two shots of warhead 3 make 6.
    EXPECT_EQ(Level(10, 10), 6) << "each shot puts its warhead in smoke on the firer's hex";
    // One order spends one smoke round and counts one shot.
    EXPECT_EQ(+gUnit[firer_].smokeRounds, 4);
    EXPECT_EQ(+gUnit[firer_].shotsThisTurn, 1);
    EXPECT_TRUE(Printed("firing SMOKE"));
}

TEST_F(SmokeMissionTest, SmokeAmountFollowsTheWarhead) {
    struct Case {
        int warhead, level;
    };
    // Three orders from slot 0 use three of the five smoke rounds and stay below the four shots at
    // which that slot is refused.
    for (const Case c : {Case{1, 60}, Case{4, 80}, Case{9, 90}}) {
        SCOPED_TRACE(c.warhead);
        for (auto& h : gBlock)
            h.smoke = 0;
        gWeaponCache[mortar_].warhead = uint8_t(c.warhead);
        gFiredThisOrder = 0;
        FireSmokeMission(firer_, 0, 11, 10);
        EXPECT_EQ(Level(11, 10), c.level);
    }
}

// The screen covers the hex in front and the one on each side of it, 75 in each, and costs one
// discharger shot. The tank's own hex stays clear.
TEST_F(SmokeTest, DischargersScreenTheFacedHexes) {
    const int tank = Unit(0, kSmokeMediumTank, 20, 20);
    gLoc[tank].dir[0] = 0;
    gUnit[tank].smokeDischarger = 2;
    EXPECT_EQ(FireSmokeDischargers(tank), tank);
    for (int d : {0, 1, -1}) {
        int x = 20, y = 20;
        Neighbour(d, &x, &y);
        EXPECT_EQ(Level(x, y), 75) << "direction " << d;
    }
    EXPECT_EQ(Level(20, 20), 0);
    EXPECT_EQ(+gUnit[tank].smokeDischarger, 1);

    // Without a shot left nothing is laid, but the VIRSS screen fires once
    // and leaves the count as it was.
    for (auto& h : gBlock)
        h.smoke = 0;
    gUnit[tank].smokeDischarger = 0;
    FireSmokeDischargers(tank);
    int x = 20, y = 20;
    Neighbour(0, &x, &y);
    EXPECT_EQ(Level(x, y), 0);
    const int attacker = Unit(1, kSmokeInfantry, 20, 26);
    VirssSmokeResponse(tank, attacker);
    EXPECT_EQ(+gUnit[tank].smokeDischarger, 0);
    x = 20;
    y = 20;
    // The direction is read after the response, so the smoke is looked for wherever dir[1] points
    // by then. x and y were reset first because Neighbour had moved them.
    Neighbour(gLoc[tank].dir[1], &x, &y);
    EXPECT_EQ(Level(x, y), 75) << "smoke towards the attacker";
}

// The enemy is 8 columns away, and three quarters of that is 6, so the mission is planned at
// column 10 + 6 = 16. The nearer enemy, 3 hexes away, must leave the target at -1.
TEST_F(SmokeTest, ScreenTowardsAnEnemyPlansAMissionThreeQuartersOfTheWay) {
    const int gun = Weapon(4, 2, 20, 30, 4);
    const int tank = Unit(0, kSmokeMediumTank, 10, 10);
    Arm(tank, 0, gun, 10);
    const int enemy = Unit(1, kSmokeMediumTank, 18, 10);
    const int near = Unit(1, kSmokeMediumTank, 13, 10);
    FireSmokeTowardsEnemy(tank, near);
    EXPECT_EQ(+gUnit[tank].target, -1) << "an enemy closer than 5 hexes";
    gUnit[tank].shotsThisTurn = 2;
    FireSmokeTowardsEnemy(tank, enemy);
    EXPECT_EQ(+gUnit[tank].missionX, 16);
    EXPECT_EQ(+gUnit[tank].missionY, 10);
    EXPECT_EQ(+gUnit[tank].spotter, tank);
    EXPECT_EQ(+gUnit[tank].missionDelay, 0);
    // Nothing is checked afterwards; the call only has to return without using the number as an
    // index.
    FireSmokeTowardsEnemy(tank, 9999); // an enemy number past the units
}

} // namespace
