// Which unit picked on the map the load menu refuses, in which order, and
// which of the pair carries the other.
#include "data/battlestate.h"
#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"
#include "orders/rules/loadpairing.h"

#include <gtest/gtest.h>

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

} // namespace
