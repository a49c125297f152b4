// Reactions to direct fire: who turns towards the firer, what is turned (hull
// and turret, or the turret alone), how the refusal chance is held, and when
// a vehicle fires its smoke dischargers.
#include "combat/rules/combatflags.h"
#include "combat/rules/firereactions.h"
#include "combat/rules/hitlocation.h"
#include "combat/tests/combattestsupport.h"
#include "combat/tests/drawscript.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/unitrecord.h"
#include "orders/rules/formationmove.h"

#include <vector>

namespace {

using zrtest::DrawScript;
using zrtest::ScriptedDraw;

// Checks how a target under direct fire turns, by playing a table of cases against scripted random
// draws. Two tests share one path: the battle state is cleared, a target facing away and a firer
// are placed, the case's values are written over the defaults, one reaction is called, and the
// four facing values are compared at once. The tank test also follows the smoke dischargers and
// the flags they raise. The last test asks the hit angle and front arc questions of a facing
// stored above 359. Each case must start from a cleared state, since the records and flags are
// global.
constexpr int kInfantry = 1, kMediumTank = 13;
// The target stands at (10, 10); the firer at (15, 9), six hexes away on a
// bearing of 350 degrees, straight east in hex directions.
constexpr int kTargetX = 10, kTargetY = 10, kFirerX = 15, kFirerY = 9;
// 350 + 17 = 367, and 367 - 360 = 7: the reaction is expected to store the reduced bearing, not
// 367.
constexpr int kStoredBearing = 7; // 350 + 17, past a full turn
// Direction 3 is the hex direction opposite to 0, the one towards the firer, so a part that turned
// differs from one that did not in both its direction and its facing.
constexpr int kOldFacing = 180, kOldDirection = 3;

// Direction and facing of both parts, gathered so that a single comparison catches a hull that
// turned without its direction, or a turret that lagged behind.
struct Facing {
    int hullDir, hull, turretDir, turret;
    bool operator==(const Facing&) const = default;
};

// GoogleTest finds this operator when it prints a failed comparison; without it the message would
// show the struct as raw bytes.
std::ostream& operator<<(std::ostream& os, const Facing& f) {
    return os << "hull " << f.hullDir << "/" << f.hull << " turret " << f.turretDir << "/"
              << f.turret;
}

// The values run hull direction, hull facing, turret direction, turret facing. With the turret
// alone turned they read 3, 180, 0, 7.
const Facing kUnturned{kOldDirection, kOldFacing, kOldDirection, kOldFacing};
const Facing kFullyTurned{0, kStoredBearing, 0, kStoredBearing};
const Facing kTurretOnly{kOldDirection, kOldFacing, 0, kStoredBearing};

// Builds the pair every case starts from, the target on side 0 and the firer on side 1. The tests
// change single fields afterwards, so a default set here holds unless the case overrides it.
class FireReactionsTest : public CombatTest {
  protected:
    // Hull and turret start aligned and facing away. Speed 4 leaves the hull free to follow; the
    // cases with speed 0 overwrite it to show the turret turning alone.
    int Target(int unitClass) {
        const int t = Unit(0, unitClass, kTargetX, kTargetY);
        gLoc[t].dir[0] = gLoc[t].dir[1] = kOldDirection;
        gUnit[t].hullFacing = gUnit[t].turretFacing = kOldFacing;
        gUnit[t].speed = 4;
        return t;
    }
    // Vision 20 is the ordinary value; the vehicle test replaces it after this call, with 40 in
    // the case where smoke cannot screen the firer.
    int Firer(int unitClass, bool hidden) {
        const int f = Unit(1, unitClass, kFirerX, kFirerY);
        gLoc[f].hidden = hidden ? 1 : 0;
        gUnit[f].vision = 20;
        return f;
    }
    // Index 0 of dir belongs to the hull and index 1 to the turret, matching the order of the
    // fields in Facing.
    static Facing FacingOf(int u) {
        return {gLoc[u].dir[0], gUnit[u].hullFacing, gLoc[u].dir[1], gUnit[u].turretFacing};
    }
};

// The draws that take a unit on foot (experience 65: composure 32) past
// every test of TurnTowardAttacker at range 6.
const std::vector<ScriptedDraw> kFootTurns = {{99, 50}, {99, 51}, {123, 30}};

// One row of the foot table. Each draw is a pair of bound and value, with values counted from 0,
// so {123, 31} stands for a roll of 32. An empty list belongs to a case that is settled before any
// chance comes into it.
struct FootCase {
    const char* name;
    int targetClass, firerClass;
    bool firerHidden;
    int firerX; // the firer's column on row 9 (15: range 6; 10: range 1)
    int status, speed, moved, motorised;
    std::vector<ScriptedDraw> draws;
    Facing expected;
};

TEST_F(FireReactionsTest, UnitOnFootTurnsOnlyTowardsAHiddenFirerTwoOrMoreHexesAway) {
    // The rows sit on the edges of the tests. A first draw of 50 goes on and 51 stops. After
    // moving 4, a second draw of 70 stops and 71 goes on. With composure 32, a roll of 31 (draw
    // 30) turns the unit and a roll of 32 (draw 31) leaves it as it was.
    const FootCase cases[] = {
        {"hidden firer at range 6: hull and turret face it", kInfantry, kInfantry, true, 15, 0, 4,
         0, 0, kFootTurns, kFullyTurned},
        {"speed 0: only the turret turns", kInfantry, kInfantry, true, 15, 0, 0, 0, 0, kFootTurns,
         kTurretOnly},
        {"seen firer: never turns",
         kInfantry,
         kInfantry,
         false,
         15,
         0,
         4,
         0,
         0,
         {{99, 0}},
         kUnturned},
        {"hidden firer next to it: never turns",
         kInfantry,
         kInfantry,
         true,
         10,
         0,
         4,
         0,
         0,
         {{99, 0}},
         kUnturned},
        {"fighter-bomber firer", kInfantry, 44, true, 15, 0, 4, 0, 0, {}, kUnturned},
        {"ground-attack firer", kInfantry, 243, true, 15, 0, 4, 0, 0, {}, kUnturned},
        {"level bomber firer", kInfantry, 62, true, 15, 0, 4, 0, 0, {}, kUnturned},
        {"retreating target",
         kInfantry,
         kInfantry,
         true,
         15,
         kStatusRetreating,
         4,
         0,
         0,
         {},
         kUnturned},
        {"motorised target", kInfantry, kInfantry, true, 15, 0, 4, 0, 1, {}, kUnturned},
        {"first draw above 50", kInfantry, kInfantry, true, 15, 0, 4, 0, 0, {{99, 51}}, kUnturned},
        {"moved 4: the second draw must exceed 70",
         kInfantry,
         kInfantry,
         true,
         15,
         0,
         4,
         4,
         0,
         {{99, 0}, {99, 70}},
         kUnturned},
        {"moved 4, second draw 71: turns",
         kInfantry,
         kInfantry,
         true,
         15,
         0,
         4,
         4,
         0,
         {{99, 0}, {99, 71}, {123, 0}},
         kFullyTurned},
        {"composure roll 32 of 32: keeps its facing",
         kInfantry,
         kInfantry,
         true,
         15,
         0,
         4,
         0,
         0,
         {{99, 50}, {99, 51}, {123, 31}},
         kUnturned},
    };
    for (const FootCase& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest runs SetUp once for the whole test, not once for each row, so the loop clears
        // the state and calls it again by hand. Otherwise units of earlier rows would still be in
        // the records.
        ClearBattleState();
        SetUp();
        const int t = Target(c.targetClass);
        gUnit[t].status = uint8_t(c.status);
        gUnit[t].speed = uint8_t(c.speed);
        gUnit[t].hexesMoved = uint8_t(c.moved);
        gUnit[t].motorised = uint8_t(c.motorised);
        const int f = Firer(c.firerClass, c.firerHidden);
        // Only the column changes. Column 10 on row 9 puts the firer right beside the target at
        // (10, 10), while 15 keeps it at range 6.
        gLoc[f].x = int16_t(c.firerX);
        {
            // The script lives only around the call under test, so placing the units above does
            // not take draws meant for the reaction.
            DrawScript script(c.draws);
            TurnTowardAttacker(t, f);
        }
        EXPECT_EQ(FacingOf(t), c.expected);
    }
}

// One row of the vehicle table. The fields moved, stabiliser, damage and turret feed the refusal
// chance, while dischargers, hold and firerVision decide about smoke. The flag smoke stands for
// the whole result of a discharge, from which the loop derives four expectations.
struct VehicleCase {
    const char* name;
    bool turret;
    int speed, moved, stabiliser, damage, dischargers, hold, firerVision;
    bool firerHidden;
    std::vector<ScriptedDraw> draws;
    Facing expected;
    bool smoke;
};

// Turreted, unmoved and undamaged: refusal 5; the hidden firer's range stays
// 6 (RollDie(8) 2), the composure roll fails (1 of 32) and the hull follows
// (RandomBelow 0).
const std::vector<ScriptedDraw> kVehicleTurns = {{100, 5}, {8, 1}, {123, 0}, {99, 0}};

// The draws a, then b. (The dischargers' smoke on the three hexes ahead
// draws Random(5) for each hex's picture.)
std::vector<ScriptedDraw> Then(std::vector<ScriptedDraw> a, const std::vector<ScriptedDraw>& b) {
    // The first list arrives by value, so appending to it leaves the shared kVehicleTurns
    // unchanged for the other rows.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(FireReactionsTest, ArmouredVehicleTurnsAndMayFireItsDischargers) {
    // The draws follow the order of the decisions: refusal, halving of the range for a hidden
    // firer, composure, hull, then smoke. With refusal 5, draw 4 refuses and draw 5 goes on. For
    // smoke, {10, 7} is a die of 8 and is reason enough; {10, 6} is a 7 and leads to the further
    // reasons, where a last {3, 1} lets the hidden firer count and {3, 0} does not.
    const VehicleCase cases[] = {
        {"turns hull and turret", true, 4, 0, 0, 0, 0, 0, 20, true, kVehicleTurns, kFullyTurned,
         false},
        {"refusal draw below 5: nothing",
         true,
         4,
         0,
         0,
         0,
         0,
         0,
         20,
         true,
         {{100, 4}},
         kUnturned,
         false},
        {"speed 0: only the turret, no hull draw",
         true,
         0,
         0,
         0,
         0,
         0,
         0,
         20,
         true,
         {{100, 5}, {8, 1}, {123, 0}},
         kTurretOnly,
         false},
        {"moving faster than its stabiliser: the hull may stay",
         true,
         4,
         3,
         1,
         0,
         0,
         0,
         20,
         true,
         {{100, 8}, {8, 1}, {123, 0}, {99, 51}},
         kTurretOnly,
         false},
        // No turret, moved 10 over stabiliser 0, damage 10: g = 14, k = 14,
        // 196 held at 90; the range 6 - 10 falls to 0 after the composure roll.
        {"refusal 196 held at 90: draw 89 refuses",
         false,
         4,
         10,
         0,
         10,
         0,
         0,
         20,
         true,
         {{100, 89}},
         kUnturned,
         false},
        {"refusal 196 held at 90: draw 90 goes on",
         false,
         4,
         10,
         0,
         10,
         0,
         0,
         20,
         true,
         {{100, 90}, {120, 0}},
         kUnturned,
         false},
        {"seen firer: no halving draw",
         true,
         4,
         0,
         0,
         0,
         0,
         0,
         20,
         false,
         {{100, 5}, {123, 0}, {99, 0}},
         kFullyTurned,
         false},
        {"dischargers fire on a high die", true, 4, 0, 0, 0, 2, 0, 20, true,
         Then(kVehicleTurns, {{10, 7}, {15, 0}, {5, 0}, {5, 0}, {5, 0}}), kFullyTurned, true},
        {"dischargers held: turns, no smoke draws", true, 4, 0, 0, 0, 2, 1, 20, true, kVehicleTurns,
         kFullyTurned, false},
        {"firer with vision 40 is never screened", true, 4, 0, 0, 0, 2, 0, 40, true,
         Then(kVehicleTurns, {{10, 7}, {15, 14}}), kFullyTurned, false},
        {"no reason for smoke", true, 4, 0, 0, 0, 2, 0, 20, true,
         Then(kVehicleTurns, {{10, 6}, {3, 0}, {5, 0}, {3, 0}}), kFullyTurned, false},
        {"hidden firer is the last reason", true, 4, 0, 0, 0, 2, 0, 20, true,
         Then(kVehicleTurns, {{10, 6}, {3, 0}, {5, 0}, {3, 1}, {15, 0}, {5, 0}, {5, 0}, {5, 0}}),
         kFullyTurned, true},
    };
    for (const VehicleCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBattleState();
        SetUp();
        const int t = Target(kMediumTank);
        // A reference, not a copy: the checks after the reaction must see what it wrote to the
        // record.
        UnitRecord& u = gUnit[t];
        // A turret sprite of -1 means the vehicle has no turret, which raises its refusal chance.
        gLoc[t].sprite[1] = c.turret ? 1 : -1;
        u.speed = uint8_t(c.speed);
        u.hexesMoved = uint8_t(c.moved);
        u.stabiliser = uint8_t(c.stabiliser);
        u.damage = int16_t(c.damage);
        u.smokeDischarger = uint8_t(c.dischargers);
        u.reactionSwitch = uint8_t(c.hold);
        u.armour[0][kAmmoAp] = 5;
        const int f = Firer(kMediumTank, c.firerHidden);
        gUnit[f].vision = uint8_t(c.firerVision);
        {
            DrawScript script(c.draws);
            ReactToFire(t, f);
        }
        EXPECT_EQ(FacingOf(t), c.expected);
        // A discharge costs one discharger, so 2 become 1, and it ends the unit's turn and raises
        // both flags that break off the firing. Without smoke all four values must stay as they
        // were. The unary plus turns the small integers into int, so that a failure prints numbers
        // instead of characters.
        EXPECT_EQ(+u.smokeDischarger, c.dischargers - (c.smoke ? 1 : 0));
        EXPECT_EQ(+u.doneThisTurn, c.smoke ? 1 : 0);
        EXPECT_EQ(+gInterruptFlag, c.smoke ? 1 : 0);
        EXPECT_EQ(+gStopFiring, c.smoke ? 1 : 0);
    }
}

TEST_F(FireReactionsTest, OnlyArmouredGroundVehiclesReactToFire) {
    struct Case {
        const char* name;
        int targetClass, firerClass, airborne, landingState;
    };
    const Case cases[] = {
        {"infantry target", kInfantry, kMediumTank, 0, 0},
        {"bunker target", 254, kMediumTank, 0, 0},
        {"fighter-bomber firer", kMediumTank, 44, 0, 0},
        {"airborne target", kMediumTank, kMediumTank, 1, 0},
        {"swimming target", kMediumTank, kMediumTank, 0, 4},
        {"submerged target", kMediumTank, kMediumTank, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBattleState();
        SetUp();
        const int t = Target(c.targetClass);
        gUnit[t].airborne = uint8_t(c.airborne);
        gUnit[t].landingState = uint8_t(c.landingState);
        const int f = Firer(c.firerClass, true);
        {
            // The script is empty because these pairs are expected to be turned away before any
            // chance is drawn.
            DrawScript script(std::vector<ScriptedDraw>{});
            ReactToFire(t, f);
        }
        EXPECT_EQ(FacingOf(t), kUnturned);
    }
}

// A game saved by an earlier version may hold the facing 367 a reaction
// left; whoever reads it (hit angles, the front arc) sees the bearing 7.
TEST_F(FireReactionsTest, FacingsOfEarlierSavesAbove359ReadAsTheirBearingModulo360) {
    const int t = Target(kMediumTank);
    gLoc[t].sprite[1] = 1;
    const int f = Firer(kMediumTank, true);
    // Both parts are asked in all four quadrants, eight combinations. Hull and turret carry the
    // same facing, so the comparison holds whichever of them a part reads.
    for (int part = 0; part < 2; ++part)
        for (int quadrant = 0; quadrant < 4; ++quadrant) {
            SCOPED_TRACE(testing::Message() << "part " << part << " quadrant " << quadrant);
            gUnit[t].hullFacing = gUnit[t].turretFacing = 7;
            const int reduced = HitAngle(t, f, quadrant, part);
            // 7 + 360 = 367, the unreduced form of the same bearing.
            gUnit[t].hullFacing = gUnit[t].turretFacing = kStoredBearing + 360;
            EXPECT_EQ(HitAngle(t, f, quadrant, part), reduced);
        }
    // The loop leaves both facings at 367, so the arc is judged from the unreduced value. The
    // firer's hex to the east lies in front, and (5, 10), on the opposite side, does not.
    EXPECT_TRUE(IsInFrontArc(t, kFirerX, kFirerY));
    EXPECT_FALSE(IsInFrontArc(t, kTargetX - 5, kTargetY));
}

} // namespace
