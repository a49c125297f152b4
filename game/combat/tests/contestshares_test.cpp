// The spotting contest as a look-out pass reckons it: the observer's share
// kept for the pass, and the contests decided by the concealment alone
// when the observer's spotting cannot reach it.
#include "combat/rules/spottingcontest.h"
#include "combat/tests/combattestsupport.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr int kInfantry = 1, kMediumTank = 13, kHelicopter = 53;

struct ContestCase {
    const char* name;
    int observerClass;
    bool enhanced; // vision 40
    bool hovering; // a helicopter aloft in a turn after the first
    int visibility;
    bool turret;
    int targetClass;
    bool targetMotorised;
};

class ContestAnswers : public CombatTest, public ::testing::WithParamInterface<ContestCase> {};

// Whatever raises the observer's spotting for the target in view, the
// contest answers as the spotting value and the concealment compare: the
// target's experience is swept so that its concealment crosses the
// observer's spotting at every distance.
TEST_P(ContestAnswers, AsItsTwoValuesCompare) {
    const ContestCase& c = GetParam();
    gScenario.visibility = uint8_t(c.visibility);
    gScenario.turn = 2;
    const int observer = Unit(0, c.observerClass, 10, 10, 20);
    UnitRecord& o = gUnit[observer];
    o.vision = uint8_t(c.enhanced ? 40 : 0);
    o.motorised = 0;
    o.hullFacing = o.turretFacing = 0;
    if (c.hovering) {
        o.airborne = 1;
        gLoc[observer].altitude = 5;
    }
    if (c.turret) gLoc[observer].sprite[1] = 7;
    int contests = 0, noticed = 0;
    for (int d = 1; d <= 12; ++d) {
        // Dug in among trees, where it hides best.
        const int target = Unit(1, c.targetClass, 10 + d, 10, 1);
        gUnit[target].motorised = uint8_t(c.targetMotorised ? 1 : 0);
        gUnit[target].dugIn = 1;
        gUnit[target].size = 0;
        gBlock[HexIndex(10 + d, 10)].flags = kHexTrees;
        for (int experience = 1; experience <= 255; ++experience) {
            gUnit[target].experience = uint8_t(experience);
            const bool answer = NoticesInContest(observer, target);
            const bool compared =
                SpottingValue(observer, target) >= ConcealmentValue(observer, target);
            ASSERT_EQ(answer, compared) << "distance " << d << ", experience " << experience;
            ++contests;
            noticed += answer ? 1 : 0;
        }
        gUnit[target].inUse = 0;
    }
    // The sweep meets both answers.
    EXPECT_GT(noticed, 0);
    EXPECT_LT(noticed, contests);
}

INSTANTIATE_TEST_SUITE_P(
    Raises, ContestAnswers,
    ::testing::Values(
        ContestCase{"Plain", kInfantry, false, false, 20, false, kInfantry, false},
        ContestCase{"EnhancedAgainstATank", kInfantry, true, false, 20, false, kMediumTank, true},
        ContestCase{"ClearDayAgainstATank", kInfantry, false, false, 30, false, kMediumTank, true},
        ContestCase{"AllThreeRaises", kHelicopter, true, true, 30, false, kMediumTank, true},
        ContestCase{"ATurretAlongTheLine", kMediumTank, true, false, 30, true, kMediumTank, true}),
    [](const ::testing::TestParamInfo<ContestCase>& info) { return info.param.name; });

class ContestShares : public CombatTest {};

// A kept share no longer like the observer (pinned after the share was
// taken) stops the checked program at its next use.
TEST_F(ContestShares, AStaleShareStopsTheCheckedProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int observer = Unit(0, kInfantry, 10, 10, 60);
    const int target = Unit(1, kInfantry, 15, 10, 60);
    EXPECT_DEATH(
        {
            SetSightSharesChecked(true);
            ContestObserver share = ContestObserverOf(observer);
            NoticesInContestBy(share, target);
            gUnit[observer].status = kStatusPinned;
            NoticesInContestBy(share, target);
            std::exit(0);
        },
        "kept observer share differs: unit [0-9]+ base");
}

// A distance handed to the contest that is not the one between the two
// hexes stops the checked program; the right one answers as measuring does.
TEST_F(ContestShares, AKnownRangeIsTheOneBetweenTheHexes) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int observer = Unit(0, kInfantry, 10, 10, 60);
    const int target = Unit(1, kInfantry, 15, 10, 60);
    gLoc[target].hidden = 1;
    const int range = HexDistance(10, 10, 15, 10);
    for (int experience = 1; experience <= 255; experience += 7) {
        gUnit[target].experience = uint8_t(experience);
        ContestObserver share = ContestObserverOf(observer);
        EXPECT_EQ(NoticesInContestBy(share, target, range), NoticesInContest(observer, target))
            << experience;
        EXPECT_EQ(NoticesInContest(observer, target, range), NoticesInContest(observer, target))
            << experience;
    }
    EXPECT_DEATH(
        {
            SetSightSharesChecked(true);
            NoticesInContest(observer, target, range + 1);
            std::exit(0);
        },
        "measures unit [0-9]+ to unit [0-9]+ wrongly");
}

} // namespace
