// The computer's movement orders on the open 40 x 40 map: the advance of a
// carrier and its infantry, the drive at a target, the charge, boarding
// landing barges and the helicopter transport.
#include "ai/tests/aitestsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "ai/rules/goalhex.h"
#include "ai/rules/movementorders.h"
#include "combat/tests/drawscript.h"
#include "common/testsupport/byvalue.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/moveclasses.h"
#include "platform/backends/scripted_backend.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapview/animation.h"
#include "platform/text.h"

namespace {

std::vector<std::string> gLines;

void CollectLine(const GfxPane*, int32_t, int32_t, const uint8_t*, const char* text) {
    if (text && *text) gLines.emplace_back(text);
}

constexpr int kSquadClass = 1;      // infantry
constexpr int kSniperClass = 45;    // infantry that never rides in the advance
constexpr int kHalftrackClass = 24; // a carrier
constexpr int kTankClass = 13;      // armour
constexpr int kGunClass = 5;
constexpr int kBargeClass = 41;
constexpr int kBargeCarrierClass = 48;
constexpr int kHelicopterClass = 53;

class MovementOrders : public AiTest {
  protected:
    void SetUp() override {
        AiTest::SetUp();
        std::fill(std::begin(gRoad), std::end(gRoad), int16_t(-1));
        std::fill(std::begin(gPaved), std::end(gPaved), int16_t(-1));
        gPref[kPrefAnimations] = 0;
        gCompSide = 0;
        gLines.clear();
        SetTextHook(CollectLine);
        zr::SetBackend(zr::MakeScriptedBackend(zr::ScriptedOptions{}));
        // Unit 0 names no partner: an own squad off the map takes the slot.
        Mover(0, kSquadClass, -1, -1);
    }
    void TearDown() override {
        zr::SetBackend(nullptr);
        SetTextHook(nullptr);
        AiTest::TearDown();
    }

    // A Ready unit of the side and class at (x, y) with the class's own way
    // of moving and `speed` movement points.
    int Mover(int side, int unitClass, int x, int y, int speed = 20) {
        const int u = AiUnit(side, unitClass, x, y);
        UnitRecord& r = gUnit[u];
        r.moveClass = UnitClassMobility[unitClass];
        r.motorised = r.moveClass != kMoveFoot ? 1 : 0;
        r.speed = uint8_t(speed);
        r.loadCost = 10;
        r.men = 5;
        r.lastStepDir = 9;
        return u;
    }
    // A halftrack that carries up to 50 of foot cargo, paired with `partner`.
    int Halftrack(int x, int y, int partner = -1) {
        const int t = Mover(0, kHalftrackClass, x, y);
        gUnit[t].liftCapacity = 150;
        Pair(t, partner);
        return t;
    }
    static void Pair(int a, int b) {
        if (b < 0) return;
        gUnit[a].pickupPartner = int16_t(b);
        gUnit[b].pickupPartner = int16_t(a);
    }
    static void Board(int carrier, int passenger) {
        gUnit[carrier].passenger = int16_t(passenger);
        gUnit[passenger].carrier = int16_t(carrier);
        gLoc[passenger].x = gLoc[passenger].y = -1;
    }
    // An enemy infantry squad at (x, y).
    int Enemy(int x, int y) { return Mover(1, kSquadClass, x, y); }
    // A rifle in slot 0 with the shots of an experienced squad.
    void Rifle(int unit) {
        Give(unit, 0, 7, 1, 8);
        gWeaponCache[7].kill[kAmmoHe] = 5;
        gUnit[unit].rateOfFire = 4;
    }
    static bool Printed(const std::string& part) {
        for (const std::string& line : gLines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    static bool At(int unit, int x, int y) { return gLoc[unit].x == x && gLoc[unit].y == y; }
};

// ---------------------------------------------------------------------------
// The advance: unloading, the straight run, loading in one hex, waiting.

// A loaded halftrack at (10, 10) with its squad aboard, heading for the
// enemy's objective at (30, 10).
struct UnloadCase {
    const char* name;
    int speed;
    int enemyX; // the enemy squad's column in row 10 (0: none)
    int turn;
    bool deepWater; // the halftrack stands on deep water
    bool unloads;
    int toX; // the halftrack's column afterwards
};

class Unload : public MovementOrders, public ::testing::WithParamInterface<UnloadCase> {};

TEST_P(Unload, LoadedCarrierUnloadsNearTheEnemyOrRunsToItsObjective) {
    const UnloadCase& c = GetParam();
    gCompSide = 3;
    gScenario.turn = uint8_t(c.turn);
    Objective(0, 30, 10, 20, 1);
    const int squad = Mover(0, kSquadClass, 10, 10);
    const int track = Halftrack(10, 10, squad);
    gUnit[track].speed = uint8_t(c.speed);
    Board(track, squad);
    if (c.enemyX > 0) Enemy(c.enemyX, 10);
    if (c.deepWater) {
        gBlock[10 * kMapMaxY + 10].flags |= kHexWater;
        gBlock[10 * kMapMaxY + 10].height = -3;
    }
    AiAdvanceUnit(track);
    EXPECT_EQ(gUnit[track].passenger < 0, c.unloads);
    EXPECT_EQ(Printed("unloads"), c.unloads);
    if (c.unloads) {
        EXPECT_TRUE(At(squad, 10, 10));
    }
    EXPECT_EQ(zrtest::ByValue(gLoc[track].x), c.toX);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Unload,
    ::testing::Values(
        // Immobilised: unloads whatever the distance to the enemy.
        UnloadCase{"immobilised_unloads_at_once", 0, 0, 1, false, true, 10},
        // Random(9) + 4 is at least 4: an enemy 3 away is always near. The
        // empty halftrack then backs off one hex.
        UnloadCase{"enemy_three_away", 20, 13, 1, false, true, 9},
        // At least 13 hexes to the enemy never counts as near.
        UnloadCase{"enemy_far_in_the_opening_turns_stays", 20, 23, 2, false, false, 10},
        // Beyond 12 from the enemy after turn 2 the carrier runs for the
        // objective: ten hexes of 2.
        UnloadCase{"enemy_far_later_runs_for_the_objective", 20, 33, 3, false, false, 20},
        // A refused unload is not reported as one.
        UnloadCase{"deep_water_refuses_the_unload", 0, 0, 1, true, false, 10}),
    [](const auto& info) { return std::string(info.param.name); });

// A mine or obstacle less than 6 hexes ahead (less than 12 when the enemy
// can see it, which halves its distance) stops every advance order.
struct ObstacleCase {
    const char* name;
    int x; // the obstacle's column in row 10, 0 for none
    bool hidden;
    bool unloads;
};

class ObstacleAhead : public MovementOrders, public ::testing::WithParamInterface<ObstacleCase> {};

TEST_P(ObstacleAhead, StopsTheAdvanceBelowSix) {
    const ObstacleCase& c = GetParam();
    Objective(0, 30, 10, 20, 1);
    const int squad = Mover(0, kSquadClass, 10, 10);
    const int track = Halftrack(10, 10, squad);
    gUnit[track].speed = 0;
    Board(track, squad);
    if (c.x > 0) {
        gLoc[kMineObjectBase].x = int16_t(c.x);
        gLoc[kMineObjectBase].y = 10;
        gLoc[kMineObjectBase].hidden = c.hidden ? 1 : 0;
    }
    AiAdvanceUnit(track);
    EXPECT_EQ(gUnit[track].passenger < 0, c.unloads);
}

INSTANTIATE_TEST_SUITE_P(Cases, ObstacleAhead,
                         ::testing::Values(ObstacleCase{"none", 0, true, true},
                                           ObstacleCase{"hidden_five_ahead", 15, true, false},
                                           ObstacleCase{"hidden_six_ahead", 16, true, true},
                                           ObstacleCase{"seen_eleven_ahead", 21, false, false},
                                           ObstacleCase{"seen_twelve_ahead", 22, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The halftrack and its squad in one hex, far from the enemy: the squad
// boards when neither has moved and it may ride.
struct MeetCase {
    const char* name;
    int squadClass;
    int enemyX; // in row 10 (0: none)
    int squadMoves;
    int garrison;
    bool loads;
};

class MeetInOneHex : public MovementOrders, public ::testing::WithParamInterface<MeetCase> {};

TEST_P(MeetInOneHex, InfantryBoardsItsCarrier) {
    const MeetCase& c = GetParam();
    gCompSide = 3;
    const int squad = Mover(0, c.squadClass, 10, 10);
    gUnit[squad].movesUsed = uint8_t(c.squadMoves);
    gUnit[squad].mounted = uint8_t(c.garrison);
    const int track = Halftrack(10, 10, squad);
    if (c.enemyX > 0) Enemy(c.enemyX, 10);
    AiAdvanceUnit(track);
    EXPECT_EQ(gUnit[squad].carrier == track, c.loads);
    EXPECT_EQ(Printed("loads onto"), c.loads);
    EXPECT_TRUE(At(track, 10, 10));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MeetInOneHex,
    ::testing::Values(MeetCase{"no_enemy", kSquadClass, 0, 0, 0, true},
                      MeetCase{"enemy_sixteen_away", kSquadClass, 26, 0, 0, true},
                      MeetCase{"enemy_fifteen_away", kSquadClass, 25, 0, 0, false},
                      MeetCase{"squad_has_moved", kSquadClass, 0, 2, 0, false},
                      MeetCase{"garrison_stays", kSquadClass, 0, 0, 1, false},
                      MeetCase{"sniper_never_rides", kSniperClass, 0, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Apart, with the enemy's objective at (30, 10): a carrier no further from
// it than its infantry waits in the first half of the battle; infantry
// further from it than its carrier walks to the carrier.
struct JoinCase {
    const char* name;
    bool infantryOrders; // the order goes to the squad, else to the halftrack
    int trackX, squadX;  // in row 10
    int turn;            // of 20
    bool orderedHolds, partnerHolds;
    bool orderedMoves;
};

class Join : public MovementOrders, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(Join, CarrierWaitsOrInfantryWalksToIt) {
    const JoinCase& c = GetParam();
    gCompSide = 3;
    gScenario.turn = uint8_t(c.turn);
    Objective(0, 30, 10, 20, 1);
    const int squad = Mover(0, kSquadClass, c.squadX, 10);
    const int track = Halftrack(c.trackX, 10, squad);
    const int ordered = c.infantryOrders ? squad : track;
    const int partner = c.infantryOrders ? track : squad;
    const int fromX = gLoc[ordered].x;
    AiAdvanceUnit(ordered);
    EXPECT_EQ(+gUnit[ordered].doneThisTurn, c.orderedHolds ? 1 : 0);
    EXPECT_EQ(+gUnit[partner].doneThisTurn, c.partnerHolds ? 1 : 0);
    EXPECT_EQ(gLoc[ordered].x != fromX, c.orderedMoves);
    EXPECT_EQ(Printed("moving towards"), c.orderedMoves);
    if (c.orderedMoves) {
        EXPECT_TRUE(At(ordered, gLoc[partner].x, 10));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Join,
    ::testing::Values(
        JoinCase{"carrier_ahead_waits_in_the_first_half", false, 20, 15, 9, true, false, false},
        JoinCase{"carrier_one_ahead_waits", false, 16, 15, 1, true, false, false},
        JoinCase{"carrier_from_half_time_does_not_wait", false, 20, 15, 10, false, false, false},
        JoinCase{"carrier_behind_does_not_wait", false, 15, 20, 1, false, false, false},
        JoinCase{"infantry_behind_walks_to_its_carrier", true, 16, 13, 1, false, true, true},
        JoinCase{"infantry_one_behind_stays", true, 14, 13, 1, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MovementOrders, MessagesOnlyWhileTheComputerPlaysBothSides) {
    gCompSide = 0;
    const int squad = Mover(0, kSquadClass, 10, 10);
    const int track = Halftrack(10, 10, squad);
    AiAdvanceUnit(track);
    EXPECT_EQ(zrtest::ByValue(gUnit[squad].carrier), track);
    EXPECT_TRUE(gLines.empty());
}

TEST_F(MovementOrders, FastClassesRunStraightForTheObjectiveAndHold) {
    Objective(0, 30, 10, 20, 1);
    const int car = Mover(0, 11, 10, 10, 12); // armoured car, 6 hexes of 2
    gUnit[car].pickupPartner = int16_t(Mover(0, kSquadClass, 5, 10));
    AiAdvanceUnit(car);
    EXPECT_EQ(zrtest::ByValue(gLoc[car].x), 16);
    EXPECT_EQ(+gUnit[car].doneThisTurn, 1);
}

TEST_F(MovementOrders, UnpairedOrUnfitUnitsGetNoAdvance) {
    Objective(0, 30, 10, 20, 1);
    const int squad = Mover(0, kSquadClass, 13, 10);
    const int track = Halftrack(20, 10);
    AiAdvanceUnit(track); // unpaired
    EXPECT_EQ(+gUnit[track].doneThisTurn, 0);
    Pair(track, squad);
    gUnit[squad].suppression = 6;
    AiAdvanceUnit(track);
    EXPECT_EQ(+gUnit[track].doneThisTurn, 0);
    gUnit[squad].suppression = 5;
    AiAdvanceUnit(track);
    EXPECT_EQ(+gUnit[track].doneThisTurn, 1);
}

// ---------------------------------------------------------------------------
// The drive at the target: three steps at most, then the unit holds.

struct TowardsCase {
    const char* name;
    int targetSide; // the side of the unit in the target word (-1: none)
    bool objective; // an enemy objective at (30, 20)
    int status;
    int hold;
    int toX; // from (10, 10)
    int toY;
    bool holds;
    bool announces; // "moving towards TARGET"
};

class TowardsTarget : public MovementOrders, public ::testing::WithParamInterface<TowardsCase> {};

TEST_P(TowardsTarget, AtMostThreeSteps) {
    const TowardsCase& c = GetParam();
    gCompSide = 3;
    const int squad = Mover(0, kSquadClass, 10, 10, 60);
    gUnit[squad].status = uint8_t(c.status);
    gUnit[squad].doneThisTurn = uint8_t(c.hold);
    if (c.objective) Objective(0, 30, 20, 20, 1);
    if (c.targetSide >= 0) gUnit[squad].target = int16_t(Mover(c.targetSide, kSquadClass, 10, 30));
    AiMoveTowardsTarget(squad);
    EXPECT_EQ(zrtest::ByValue(gLoc[squad].x), c.toX);
    EXPECT_EQ(zrtest::ByValue(gLoc[squad].y), c.toY);
    EXPECT_LE(+gUnit[squad].hexesMoved, 3);
    EXPECT_EQ(+gUnit[squad].doneThisTurn, c.holds ? 1 : 0);
    EXPECT_EQ(Printed("moving towards TARGET"), c.announces);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TowardsTarget,
    ::testing::Values(
        // Southwards: three steps, three rows down.
        TowardsCase{"enemy_target", 1, true, kStatusReady, 0, 9, 13, true, true},
        TowardsCase{"own_unit_is_no_target", 0, true, kStatusReady, 0, 13, 10, true, false},
        TowardsCase{"objective_without_target", -1, true, kStatusReady, 0, 13, 10, true, false},
        TowardsCase{"nowhere_to_go", -1, false, kStatusReady, 0, 10, 10, false, false},
        TowardsCase{"pinned_stays", 1, true, kStatusPinned, 0, 10, 10, false, false},
        TowardsCase{"holding_stays", 1, true, kStatusReady, 1, 10, 10, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The charge: a squad with a rifle at (10, 10) against an enemy that cannot
// fire back.

struct ChargeCase {
    const char* name;
    int enemyClass;
    int enemyX;      // in row 10
    int facing;      // the enemy's hull direction
    bool enemyArmed; // the enemy has shots left
    bool hidden;
    bool seen;
    bool squadArmed;
    bool charges;
    int toX, toY; // where the squad ends
};

class Charge : public MovementOrders, public ::testing::WithParamInterface<ChargeCase> {};

TEST_P(Charge, ChargesAnEnemyThatCannotFireBack) {
    const ChargeCase& c = GetParam();
    gCompSide = 3;
    const int squad = Mover(0, kSquadClass, 10, 10, 40);
    if (c.squadArmed) Rifle(squad);
    const int enemy = Mover(1, c.enemyClass, c.enemyX, 10);
    gLoc[enemy].dir[0] = int16_t(c.facing);
    gLoc[enemy].hidden = c.hidden ? 1 : 0;
    if (c.enemyArmed) Rifle(enemy);
    if (c.seen) See(squad, enemy);
    AiCharge(squad);
    EXPECT_EQ(zrtest::ByValue(gLoc[squad].x), c.toX);
    EXPECT_EQ(zrtest::ByValue(gLoc[squad].y), c.toY);
    EXPECT_EQ(+gUnit[squad].doneThisTurn, c.charges ? 1 : 0);
    EXPECT_EQ(Printed("charging towards"), c.charges);
    // The charge ends in fire at the enemy.
    EXPECT_EQ(+gUnit[squad].hasFired, c.charges ? 1 : 0);
    if (c.charges) {
        EXPECT_EQ(zrtest::ByValue(gUnit[squad].target), enemy);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Charge,
    ::testing::Values(
        // Armour facing west (3) is charged from the hex east of it.
        ChargeCase{"behind_armour_facing_west", kTankClass, 13, 3, false, false, true, true, true,
                   14, 10},
        // Facing south-east (1): the hex behind is the north-west one.
        ChargeCase{"behind_armour_facing_south_east", kTankClass, 13, 1, false, false, true, true,
                   true, 12, 9},
        // Infantry is charged in its own hex.
        ChargeCase{"unarmed_infantry", kSquadClass, 13, 0, false, false, true, true, true, 13, 10},
        // A gun cannot turn on the squad: it counts as having no shots.
        ChargeCase{"armed_gun", kGunClass, 13, 0, true, false, true, true, true, 13, 10},
        ChargeCase{"armed_infantry", kSquadClass, 13, 0, true, false, true, true, false, 10, 10},
        ChargeCase{"hidden_enemy", kSquadClass, 13, 0, false, true, true, true, false, 10, 10},
        ChargeCase{"unseen_enemy", kSquadClass, 13, 0, false, false, false, true, false, 10, 10},
        ChargeCase{"enemy_five_away", kSquadClass, 15, 0, false, false, true, true, false, 10, 10},
        // Without a shot to fire at the end the squad does not charge.
        ChargeCase{"squad_without_shots", kSquadClass, 13, 0, false, false, true, false, false, 10,
                   10}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Landing barges: a squad at (10, 10) boards one next to it or picks one to
// head for.

struct BargeSpec {
    int x, y;
    int unitClass = kBargeClass;
    int heading = 0;   // units already heading for it
    bool full = false; // it carries a unit
    int status = kStatusReady;
    int slot = 0; // moved to this unit slot when not 0
    int boatBorne = 1;
    int lift = 150; // load class 1, 50 of weight
};

struct BargeCase {
    const char* name;
    std::vector<BargeSpec> barges;
    int remembered;   // the index in `barges` of the squad's barge link, -1 none
    int boards;       // the index of the barge it boards, -1 none
    int chosen;       // the index of the barge returned, -1 for 0
    int headingAfter; // units heading for the chosen barge afterwards
};

class Barges : public MovementOrders, public ::testing::WithParamInterface<BargeCase> {};

TEST_P(Barges, BoardsTheBargeNextToItOrChoosesOne) {
    const BargeCase& c = GetParam();
    gCompSide = 3;
    const int squad = Mover(0, kSquadClass, 10, 10);
    std::vector<int> slot;
    for (const BargeSpec& b : c.barges) {
        int v = Mover(0, b.unitClass, b.x, b.y);
        gUnit[v].liftCapacity = uint8_t(b.lift);
        gUnit[v].status = uint8_t(b.status);
        gUnit[v].pad153 = uint8_t(b.heading);
        gUnit[v].boatBorne = uint8_t(b.boatBorne);
        if (b.full) gUnit[v].passenger = int16_t(Mover(0, kSquadClass, -1, -1));
        if (b.slot != 0) {
            gUnit[b.slot] = gUnit[v];
            gLoc[b.slot] = gLoc[v];
            gUnit[v] = UnitRecord{};
            gLoc[v].x = gLoc[v].y = -1;
            gUnitCount = int16_t(std::max<int>(gUnitCount, b.slot + 1));
            v = b.slot;
        }
        slot.push_back(v);
    }
    if (c.remembered >= 0) gUnit[squad].pad153 = uint8_t(slot[c.remembered]);
    const int result = AiLoadOntoBarge(squad);
    const int chosen = c.chosen >= 0 ? slot[c.chosen] : 0;
    EXPECT_EQ(result, chosen);
    if (c.boards < 0) {
        EXPECT_EQ(+gUnit[squad].pad153, chosen);
    }
    if (c.boards >= 0) {
        EXPECT_EQ(zrtest::ByValue(gUnit[squad].carrier), slot[c.boards]);
        EXPECT_EQ(+gUnit[squad].boatBorne, 2);
        EXPECT_TRUE(Printed("loads onto BARGE !!!"));
    } else {
        EXPECT_EQ(zrtest::ByValue(gUnit[squad].carrier), -1);
        EXPECT_FALSE(Printed("BARGE"));
    }
    if (chosen > 0) {
        EXPECT_EQ(+gUnit[chosen].pad153, c.headingAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Barges,
    ::testing::Values(
        BargeCase{"boards_the_empty_barge_next_to_it", {{11, 10}}, -1, 0, -1, 0},
        BargeCase{"heads_for_a_barge_three_away", {{13, 10}}, -1, -1, 0, 1},
        // A full barge next to it is not boarded but may be headed for.
        BargeCase{"full_barge_is_only_chosen", {{11, 10, kBargeClass, 0, true}}, -1, -1, 0, 1},
        // 3 + 2 heading for the nearer one weighs more than 4 + 0.
        BargeCase{"crowded_barge_loses", {{13, 10, kBargeClass, 2}, {14, 10}}, -1, -1, 1, 1},
        // The remembered barge counts as 2 away and is not counted again.
        BargeCase{
            "remembered_barge_counts_two_away", {{15, 10, kBargeClass, 1}, {13, 10}}, 0, -1, 0, 1},
        // The link is one byte: a barge in slot 300 is boarded but never
        // remembered.
        BargeCase{"barge_above_slot_255_is_boarded",
                  {{11, 10, kBargeClass, 0, false, kStatusReady, 300}},
                  -1,
                  0,
                  -1,
                  0},
        BargeCase{"barge_above_slot_255_is_not_remembered",
                  {{13, 10, kBargeClass, 0, false, kStatusReady, 300}},
                  -1,
                  -1,
                  -1,
                  0},
        // A remembered barge that was destroyed is forgotten, not chosen again.
        BargeCase{"destroyed_barge_is_forgotten",
                  {{13, 10, kBargeClass, 1, false, kStatusDestroyed}},
                  0,
                  -1,
                  -1,
                  0},
        // A barge too small for the squad refuses it: no boarding is
        // reported, and the squad heads for it like any other.
        BargeCase{"refused_load_is_no_boarding",
                  {{11, 10, kBargeClass, 0, false, kStatusReady, 0, 1, 101}},
                  -1,
                  -1,
                  0,
                  1},
        // A Barge-Carrier counts 25 further away: next to it, it is only chosen.
        BargeCase{
            "launched_barge_carrier_is_only_chosen", {{11, 10, kBargeCarrierClass}}, -1, -1, 0, 1},
        BargeCase{"barge_carrier_on_board_ship_is_no_choice",
                  {{11, 10, kBargeCarrierClass, 0, false, kStatusReady, 0, 0}},
                  -1,
                  -1,
                  -1,
                  0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Helicopters.

struct AttackCase {
    const char* name;
    int unitClass;
    int weaponClass;
    int heKill;
    int warhead;
    bool attacks;
};

class HelicopterAttack : public MovementOrders, public ::testing::WithParamInterface<AttackCase> {};

TEST_P(HelicopterAttack, NeedsMissilesOrAHeavyWeapon) {
    const AttackCase& c = GetParam();
    const int u = Mover(0, c.unitClass, 10, 10);
    Give(u, 2, 9, c.weaponClass, 10);
    gWeaponCache[9].kill[kAmmoHe] = uint8_t(c.heKill);
    gWeaponCache[9].warhead = uint8_t(c.warhead);
    EXPECT_EQ(HelicopterCanAttack(u), c.attacks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HelicopterAttack,
    ::testing::Values(AttackCase{"guided_missile", kHelicopterClass, 13, 0, 2, true},
                      AttackCase{"guided_missile_small_warhead", kHelicopterClass, 13, 0, 1, false},
                      AttackCase{"heavy_weapon", kHelicopterClass, 1, 13, 2, true},
                      AttackCase{"light_weapon", kHelicopterClass, 1, 12, 2, false},
                      AttackCase{"not_a_helicopter", kTankClass, 13, 0, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

class HelicopterTransport : public MovementOrders {
  protected:
    // A helicopter of the computer's side 0 at (30, 20), its goal hex at
    // (20, 20), carrying a squad unless `empty`.
    int Helicopter(bool empty) {
        gCompSide = 0;
        gGoalX[0] = 20;
        gGoalY[0] = 20;
        const int h = Mover(0, kHelicopterClass, 30, 20, 60);
        gUnit[h].airborne = 1;
        gUnit[h].flightState = 1;
        gUnit[h].liftCapacity = 150;
        if (!empty) {
            squad_ = Mover(0, kSquadClass, 30, 20);
            Board(h, squad_);
        }
        return h;
    }
    int squad_ = -1;
};

TEST_F(HelicopterTransport, DropsItsPassengerNearTheGoalAndEvades) {
    const int h = Helicopter(false);
    {
        // Four draws a drop zone try: x + 0 - 0, y + 0 - 0 lands in a wood,
        // x + 2 - 0, y + 0 - 0 is open. The evasion's draws follow.
        zrtest::DrawPrefix draws({{6, 0}, {6, 0}, {6, 0}, {6, 0}, {6, 2}, {6, 0}, {6, 0}, {6, 0}},
                                 0);
        gBlock[20 * kMapMaxY + 20].flags |= kHexTrees;
        AiMoveTransport(h);
        EXPECT_TRUE(draws.Done());
    }
    EXPECT_EQ(zrtest::ByValue(gUnit[h].passenger), -1);
    EXPECT_EQ(zrtest::ByValue(gUnit[squad_].carrier), -1);
    EXPECT_LE(HexDistance(gLoc[squad_].x, gLoc[squad_].y, 22, 20), 2);
    // Unarmed, it is marked damaged and flies off towards its own edge.
    EXPECT_EQ(zrtest::ByValue(gUnit[h].damage), 1);
    EXPECT_LT(zrtest::ByValue(gLoc[h].x), zrtest::ByValue(gLoc[squad_].x));
    EXPECT_TRUE(Printed("TAKES EVASIVE ACTION"));
}

TEST_F(HelicopterTransport, AnArmedHelicopterKeepsItsDamage) {
    const int h = Helicopter(false);
    Give(h, 0, 9, 13, 10);
    gWeaponCache[9].warhead = 2;
    {
        zrtest::DrawPrefix draws({{6, 0}, {6, 0}, {6, 0}, {6, 0}}, 0);
        AiMoveTransport(h);
    }
    EXPECT_EQ(zrtest::ByValue(gUnit[h].passenger), -1);
    EXPECT_EQ(zrtest::ByValue(gUnit[h].damage), 0);
}

TEST_F(HelicopterTransport, EmptyFliesToItsOwnRear) {
    const int h = Helicopter(true);
    gUnit[h].speed = 250;
    {
        // The row: Random(40 - 10) + 5.
        zrtest::DrawPrefix draws({{30, 15}}, 0);
        AiMoveTransport(h);
    }
    EXPECT_TRUE(At(h, 5, 20));
    EXPECT_EQ(zrtest::ByValue(gUnit[h].damage), 0);
}

TEST_F(HelicopterTransport, OnlyForTheComputersSide) {
    const int h = Helicopter(false);
    gCompSide = 1;
    zrtest::DrawScript none(std::vector<zrtest::ScriptedDraw>{});
    AiMoveTransport(h);
    EXPECT_TRUE(At(h, 30, 20));
    EXPECT_EQ(zrtest::ByValue(gUnit[h].passenger), squad_);
}

} // namespace
