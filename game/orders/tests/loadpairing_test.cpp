// Which unit picked on the map the load menu refuses, in which order, which
// of the pair carries the other, and the load order that links the pair.
#include "data/battlestate.h"
#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"
#include "orders/rules/loadpairing.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

class LoadPairingTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        gScenario.turn = 2;
        squad = MakeUnit(0, 1, 10, 10);
    }
    int squad = -1;
};

TEST_F(LoadPairingTest, RefusalsComeInTheirOrder) {
    const int enemy = MakeUnit(1, 1, 10, 10);
    const int aux = MakeUnit(0, 1, 20, 20);
    const int far = MakeUnit(0, 1, 14, 10);
    gUnit[aux].auxStatus = 2;
    gUnit[far].status = kStatusRouted;
    gUnit[enemy].status = kStatusRouted;
    EXPECT_EQ(CheckLoadPick(squad, squad), kLoadPickSelf);
    // The side comes before the flight of the unit.
    EXPECT_EQ(CheckLoadPick(squad, enemy), kLoadPickWrongSide);
    // In battle the fixed auxiliary is judged by distance.
    EXPECT_EQ(CheckLoadPick(squad, aux), kLoadPickTooFar);
    // The distance comes before the flight.
    EXPECT_EQ(CheckLoadPick(squad, far), kLoadPickTooFar);
    gScenario.turn = 0;
    EXPECT_EQ(CheckLoadPick(squad, aux), kLoadPickFixedAuxiliary);
    EXPECT_EQ(CheckLoadPick(squad, far), kLoadPickFleeing);
    gUnit[far].status = kStatusRetreating;
    EXPECT_EQ(CheckLoadPick(squad, far), kLoadPickFleeing);
    gUnit[far].status = kStatusPinned;
    EXPECT_EQ(CheckLoadPick(squad, far), kLoadPickAccepted); // any distance at set-up
    gEditorMode = 1;
    EXPECT_EQ(CheckLoadPick(squad, aux), kLoadPickAccepted);
    gEditorMode = 0;
}

TEST_F(LoadPairingTest, InBattleOnlyBoatsReachTheNextHex) {
    const int adjacent = MakeUnit(0, 1, 11, 10);
    const int sameHex = MakeUnit(0, 1, 10, 10);
    EXPECT_EQ(CheckLoadPick(squad, adjacent), kLoadPickTooFar);
    EXPECT_EQ(CheckLoadPick(squad, sameHex), kLoadPickAccepted);
    for (int boatClass : {41, 42}) {
        gUnit[adjacent].unitClass = uint8_t(boatClass);
        EXPECT_EQ(CheckLoadPick(squad, adjacent), kLoadPickAccepted) << boatClass;
        EXPECT_EQ(CheckLoadPick(adjacent, squad), kLoadPickAccepted) << boatClass;
    }
    const int twoAway = MakeUnit(0, 42, 12, 10);
    EXPECT_EQ(CheckLoadPick(squad, twoAway), kLoadPickTooFar);
    gScenario.turn = 0;
    EXPECT_EQ(CheckLoadPick(squad, twoAway), kLoadPickAccepted);
}

TEST_F(LoadPairingTest, TheLargerCapacityCarriesAndTheTieGoesToThePick) {
    const int truck = MakeUnit(0, 20, 10, 10);
    gUnit[truck].liftCapacity = 40;
    gUnit[squad].liftCapacity = 0;
    EXPECT_EQ(ChooseCarrier(squad, truck), truck);
    EXPECT_EQ(ChooseCarrier(truck, squad), truck);
    gUnit[squad].liftCapacity = 40;
    EXPECT_EQ(ChooseCarrier(squad, truck), truck);
    EXPECT_EQ(ChooseCarrier(truck, squad), squad);
}

// The load order as the load menu, the computer or a test gives it: the
// picked truck takes the squad aboard, or neither record changes.
struct LoadCase {
    const char* name;
    int truckSide, squadMen;
    LoadPickRefusal refusal;
    bool loaded;
};

class LoadOrder : public LoadPairingTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadOrder, TheTruckTakesTheSquadOrNothingChanges) {
    const LoadCase& c = GetParam();
    const int truck = MakeUnit(c.truckSide, 20, 10, 10);
    gUnit[truck].motorised = 1;
    gUnit[truck].liftCapacity = 40;
    gUnit[truck].speed = 10;
    gUnit[squad].men = uint8_t(c.squadMen);
    gUnit[squad].speed = 4;
    UnitRecord before[2];
    std::memcpy(&before[0], &gUnit[squad], sizeof before[0]);
    std::memcpy(&before[1], &gUnit[truck], sizeof before[1]);

    const LoadReport report = LoadUnitWith(squad, truck);

    EXPECT_EQ(report.refusal, c.refusal);
    if (c.loaded) {
        EXPECT_EQ(report.carrier, truck);
        EXPECT_EQ(report.passenger, squad);
        EXPECT_EQ(report.result, truck);
        EXPECT_EQ(gUnit[truck].passenger, squad);
        EXPECT_EQ(gUnit[squad].carrier, truck);
        EXPECT_EQ(+gLoc[squad].hidden, 1);
        EXPECT_GT(gUnit[truck].movesUsed, 0); // loading costs the carrier movement
        return;
    }
    EXPECT_LT(report.result, 0);
    EXPECT_EQ(std::memcmp(&before[0], &gUnit[squad], sizeof before[0]), 0);
    EXPECT_EQ(std::memcmp(&before[1], &gUnit[truck], sizeof before[1]), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Picks, LoadOrder,
    ::testing::Values(LoadCase{"loaded", 0, 10, kLoadPickAccepted, true},
                      LoadCase{"enemy_truck", 1, 10, kLoadPickWrongSide, false},
                      LoadCase{"too_heavy", 0, 50, kLoadPickAccepted, false}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

} // namespace
