// The shared steps of a campaign battle: the missions rolled for the next
// battle, the fate of the force headquarters and the points of the first
// purchase. The draws are scripted, so each case names the rolls that lead
// to its missions.
#include "campaign/rules/campaignbattle.h"

#include "campaign/rules/pickdraws.h"
#include "combat/tests/drawscript.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"
#include "mapgen/rules/mapgenstate.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

using zrtest::DrawScript;
using zrtest::ScriptedDraw;

constexpr uint8_t kAssault = kMissionAssault, kAdvance = kMissionAdvance, kDelay = kMissionDelay,
                  kDefend = kMissionDefend;
constexpr uint8_t kRiverUntouched = 7; // gWideRiver before the roll

// The draws of a roll r without the die: Random(100) and a miss of the
// die's Random(99) < 10.
std::vector<ScriptedDraw> Plain(int r) {
    return {{100, r}, {99, 10}};
}

struct MissionCase {
    std::string what;
    int campNum = 0;
    int fought = 5;
    int32_t force = 0; // player 1's force value
    int bias = 0;
    uint8_t beach = 0;
    int16_t river = 0;
    std::vector<ScriptedDraw> draws;
    uint8_t own, enemy;
    uint8_t wideRiver = kRiverUntouched;
};

class CampaignMissionsTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        gMissionBias = 0;
        gBeachRequest = 0;
        gWideRiverRequest = 0;
    }
    void TearDown() override {
        gMissionBias = 0;
        gBeachRequest = 0;
        gWideRiverRequest = 0;
        gCampNum = 0;
        BattleTest::TearDown();
    }
    void Roll(const MissionCase& c) {
        ClearBattleState();
        gCampNum = uint8_t(c.campNum);
        gScenario.battlesFought = int16_t(c.fought);
        gMissionBias = int16_t(c.bias);
        gBeachRequest = c.beach;
        gWideRiverRequest = c.river;
        gWideRiver = kRiverUntouched;
        gSpecialBattle = 2;
        if (c.force > 0) {
            const int u = MakeUnit(0, 1);
            ASSERT_GE(u, 0);
            gUnit[u].cost = int16_t(c.force);
        }
        {
            DrawScript script(c.draws);
            RollCampaignMissions();
        }
        EXPECT_EQ(gScenario.mission[0], c.own) << c.what;
        EXPECT_EQ(gScenario.mission[1], c.enemy) << c.what;
        EXPECT_EQ(gWideRiver, c.wideRiver) << c.what;
        EXPECT_EQ(gSpecialBattle, 0) << c.what;
    }
};

} // namespace

// The five bands of the roll at their edges, with the picker's bias added
// (a landing's 200 always attacks; a bias below the roll defends).
TEST_F(CampaignMissionsTest, TheRollFallsIntoFiveBands) {
    const MissionCase cases[] = {
        {.what = "r 99", .draws = Plain(99), .own = kAssault, .enemy = kDefend},
        {.what = "r 86", .draws = Plain(86), .own = kAssault, .enemy = kDefend},
        {.what = "r 85", .draws = Plain(85), .own = kAdvance, .enemy = kDelay},
        {.what = "r 66", .draws = Plain(66), .own = kAdvance, .enemy = kDelay},
        {.what = "r 65", .draws = Plain(65), .own = kAdvance, .enemy = kAdvance},
        {.what = "r 31", .draws = Plain(31), .own = kAdvance, .enemy = kAdvance},
        {.what = "r 30", .draws = Plain(30), .own = kDelay, .enemy = kAdvance},
        {.what = "r 16", .draws = Plain(16), .own = kDelay, .enemy = kAdvance},
        {.what = "r 15", .draws = Plain(15), .own = kDefend, .enemy = kAssault},
        {.what = "r 0", .draws = Plain(0), .own = kDefend, .enemy = kAssault},
        {.what = "bias 200", .bias = 200, .draws = Plain(0), .own = kAssault, .enemy = kDefend},
        {.what = "bias 20 lifts 65 to 85",
         .bias = 20,
         .draws = Plain(65),
         .own = kAdvance,
         .enemy = kDelay},
        {.what = "bias -30 drops 45 to 15",
         .bias = -30,
         .draws = Plain(45),
         .own = kDefend,
         .enemy = kAssault},
    };
    for (const MissionCase& c : cases)
        Roll(c);
}

// One time in ten (Random(99) < 10) a die replaces the roll and its bias;
// with a beach or river request the die is not drawn at all.
TEST_F(CampaignMissionsTest, ADieReplacesTheRollWithoutARequest) {
    const MissionCase cases[] = {
        {.what = "die 1: 99",
         .draws = {{100, 0}, {99, 9}, {5, 0}},
         .own = kAssault,
         .enemy = kDefend},
        {.what = "die 2: 75",
         .draws = {{100, 0}, {99, 0}, {5, 1}},
         .own = kAdvance,
         .enemy = kDelay},
        {.what = "die 3: 50",
         .draws = {{100, 99}, {99, 5}, {5, 2}},
         .own = kAdvance,
         .enemy = kAdvance},
        {.what = "die 4: 25",
         .draws = {{100, 99}, {99, 9}, {5, 3}},
         .own = kDelay,
         .enemy = kAdvance},
        {.what = "die 5: 5",
         .draws = {{100, 99}, {99, 9}, {5, 4}},
         .own = kDefend,
         .enemy = kAssault},
        {.what = "die 5 replaces a bias of 200",
         .bias = 200,
         .draws = {{100, 50}, {99, 9}, {5, 4}},
         .own = kDefend,
         .enemy = kAssault},
        {.what = "99 draws 10: no die", .draws = Plain(0), .own = kDefend, .enemy = kAssault},
        {.what = "beach: no die, the river cleared",
         .beach = 1,
         .draws = {{100, 0}},
         .own = kDefend,
         .enemy = kAssault,
         .wideRiver = 0},
        {.what = "river: no die, the river set",
         .river = 1,
         .draws = {{100, 70}},
         .own = kAdvance,
         .enemy = kDelay,
         .wideRiver = 1},
    };
    for (const MissionCase& c : cases)
        Roll(c);
}

// A defending player 1 whose force is worth 26,000 points or more, or a
// delaying one with 32,500 or more, rolls again on a seven-sided die; the
// user campaign and single battles never do.
TEST_F(CampaignMissionsTest, ALargeDefendingOrDelayingForceRollsAgain) {
    std::vector<MissionCase> cases;
    const uint8_t defendFaces[7][2] = {
        {kAssault, kDefend}, {kAssault, kDefend},  {kAdvance, kDelay},  {kAdvance, kDelay},
        {kDelay, kAdvance},  {kAdvance, kAdvance}, {kAdvance, kAdvance}};
    for (int face = 0; face < 7; ++face)
        cases.push_back({.what = "defending at 26000, die " + std::to_string(face + 1),
                         .campNum = 1,
                         .force = 26000,
                         .draws = {{100, 10}, {99, 10}, {7, face}},
                         .own = defendFaces[face][0],
                         .enemy = defendFaces[face][1]});
    const uint8_t delayFaces[7][2] = {
        {kAssault, kDefend},  {kAssault, kDefend},  {kAdvance, kDelay},  {kAdvance, kAdvance},
        {kAdvance, kAdvance}, {kAdvance, kAdvance}, {kAdvance, kAdvance}};
    for (int face = 0; face < 7; ++face)
        cases.push_back({.what = "delaying at 32500, die " + std::to_string(face + 1),
                         .campNum = 4,
                         .force = 32500,
                         .draws = {{100, 20}, {99, 10}, {7, face}},
                         .own = delayFaces[face][0],
                         .enemy = delayFaces[face][1]});
    cases.push_back({.what = "defending at 25999",
                     .campNum = 1,
                     .force = 25999,
                     .draws = Plain(10),
                     .own = kDefend,
                     .enemy = kAssault});
    cases.push_back({.what = "delaying at 32499",
                     .campNum = 1,
                     .force = 32499,
                     .draws = Plain(20),
                     .own = kDelay,
                     .enemy = kAdvance});
    cases.push_back({.what = "delaying at 26000 (the defence's line)",
                     .campNum = 1,
                     .force = 26000,
                     .draws = Plain(20),
                     .own = kDelay,
                     .enemy = kAdvance});
    cases.push_back({.what = "advancing at 32500",
                     .campNum = 1,
                     .force = 32500,
                     .draws = Plain(50),
                     .own = kAdvance,
                     .enemy = kAdvance});
    cases.push_back({.what = "user campaign",
                     .campNum = 3,
                     .force = 32500,
                     .draws = Plain(10),
                     .own = kDefend,
                     .enemy = kAssault});
    cases.push_back({.what = "single battle",
                     .campNum = 0,
                     .force = 32500,
                     .draws = Plain(10),
                     .own = kDefend,
                     .enemy = kAssault});
    cases.push_back({.what = "a defending PBEM force after its meeting battles",
                     .campNum = 5,
                     .fought = 4,
                     .force = 30000,
                     .draws = {{100, 0}, {99, 10}, {7, 4}},
                     .own = kDelay,
                     .enemy = kAdvance});
    for (const MissionCase& c : cases)
        Roll(c);
}

// Battles 1 and 2 of a generated or long campaign, and the first four of a
// PBEM campaign, are meeting battles without a river, whatever the roll
// drew; a river or beach request, the user campaign and single battles keep
// the roll.
TEST_F(CampaignMissionsTest, TheFirstBattlesOfACampaignAreMeetingBattles) {
    const MissionCase cases[] = {
        {.what = "generated, battle 1",
         .campNum = 1,
         .fought = 0,
         .draws = Plain(99),
         .own = kAdvance,
         .enemy = kAdvance,
         .wideRiver = 0},
        {.what = "generated, battle 2",
         .campNum = 1,
         .fought = 1,
         .draws = Plain(0),
         .own = kAdvance,
         .enemy = kAdvance,
         .wideRiver = 0},
        {.what = "generated, battle 3",
         .campNum = 1,
         .fought = 2,
         .draws = Plain(99),
         .own = kAssault,
         .enemy = kDefend},
        {.what = "long, battle 2 after a defending force's die",
         .campNum = 4,
         .fought = 1,
         .force = 26000,
         .draws = {{100, 0}, {99, 10}, {7, 0}},
         .own = kAdvance,
         .enemy = kAdvance,
         .wideRiver = 0},
        {.what = "long, battle 3",
         .campNum = 4,
         .fought = 2,
         .draws = Plain(20),
         .own = kDelay,
         .enemy = kAdvance},
        {.what = "PBEM, battle 4",
         .campNum = 5,
         .fought = 3,
         .draws = Plain(99),
         .own = kAdvance,
         .enemy = kAdvance,
         .wideRiver = 0},
        {.what = "PBEM, battle 5",
         .campNum = 5,
         .fought = 4,
         .draws = Plain(99),
         .own = kAssault,
         .enemy = kDefend},
        {.what = "generated, battle 1 with a river request",
         .campNum = 1,
         .fought = 0,
         .river = 1,
         .draws = {{100, 99}},
         .own = kAssault,
         .enemy = kDefend,
         .wideRiver = 1},
        {.what = "generated, battle 1 with a beach request",
         .campNum = 1,
         .fought = 0,
         .bias = 200,
         .beach = 1,
         .draws = {{100, 0}},
         .own = kAssault,
         .enemy = kDefend,
         .wideRiver = 0},
        {.what = "user campaign, battle 1",
         .campNum = 3,
         .fought = 0,
         .draws = Plain(99),
         .own = kAssault,
         .enemy = kDefend},
        {.what = "single battle",
         .campNum = 0,
         .fought = 0,
         .draws = Plain(99),
         .own = kAssault,
         .enemy = kDefend},
    };
    for (const MissionCase& c : cases)
        Roll(c);
}

namespace {

class ForceHeadquartersTest : public BattleTest {
  protected:
    // The side's headquarters (its first unit) and a second unit behind it.
    int MakeForce(int side, uint8_t hqStatus) {
        const int hq = MakeUnit(side, 1);
        gUnit[hq].status = hqStatus;
        const int other = MakeUnit(side, 1);
        gUnit[other].status = kStatusReady;
        return hq;
    }
    // The headquarters in a vehicle whose crew can bail out, and its crew.
    int MakeBailedCrew(int hq, uint8_t crewStatus) {
        const int crew = MakeUnit(gUnit[hq].side, 1);
        gUnit[hq].vehicle = 1;
        gUnit[hq].crewLink = int16_t(crew);
        gUnit[crew].crewLink = int16_t(hq);
        gUnit[crew].status = crewStatus;
        return crew;
    }
};

} // namespace

// Abandoned, destroyed and burning headquarters are lost; any other status
// keeps them, whatever becomes of the side's other units.
TEST_F(ForceHeadquartersTest, TheFirstUnitsStatusDecides) {
    const uint8_t lost[] = {kStatusAbandoned, kStatusDestroyed, kStatusBurning};
    for (uint8_t status = 0; status <= 9; ++status) {
        ClearBattleState();
        MakeForce(1, status);
        const int later = MakeUnit(1, 1);
        gUnit[later].status = kStatusDestroyed;
        const bool isLost = std::find(std::begin(lost), std::end(lost), status) != std::end(lost);
        EXPECT_EQ(IsForceHeadquartersLost(1), isLost ? 1 : 0) << "status " << int(status);
    }
}

// A headquarters vehicle knocked out lives on in its crew: while the crew
// that bailed out is in use and below "Abandoned" the headquarters stands.
TEST_F(ForceHeadquartersTest, ABailedCrewAliveSavesTheHeadquarters) {
    struct Case {
        const char* what;
        uint8_t hqStatus;
        int crewStatus; // -1 no crew
        bool bailFlag, crewInUse;
        int expected;
    };
    const Case cases[] = {
        {"destroyed, crew ready", kStatusDestroyed, kStatusReady, true, true, 0},
        {"burning, crew routed", kStatusBurning, kStatusRouted, true, true, 0},
        {"abandoned, crew pinned", kStatusAbandoned, kStatusPinned, true, true, 0},
        {"destroyed, crew abandoned", kStatusDestroyed, kStatusAbandoned, true, true, 1},
        {"destroyed, crew destroyed", kStatusDestroyed, kStatusDestroyed, true, true, 1},
        {"destroyed, crew slot freed", kStatusDestroyed, kStatusReady, true, false, 1},
        {"destroyed, no bail-out flag", kStatusDestroyed, kStatusReady, false, true, 1},
        {"destroyed, no crew", kStatusDestroyed, -1, true, true, 1},
    };
    for (const Case& c : cases) {
        ClearBattleState();
        const int hq = MakeForce(0, c.hqStatus);
        if (c.crewStatus >= 0) {
            const int crew = MakeBailedCrew(hq, uint8_t(c.crewStatus));
            gUnit[crew].inUse = c.crewInUse ? 1 : 0;
        } else {
            gUnit[hq].crewLink = -1;
        }
        gUnit[hq].vehicle = c.bailFlag ? 1 : 0;
        EXPECT_EQ(IsForceHeadquartersLost(0), c.expected) << c.what;
    }
}

// A side without a single unit reads no unit record and counts its
// headquarters as lost, so a campaign without a force ends.
TEST_F(ForceHeadquartersTest, ASideWithoutUnitsHasLostIt) {
    EXPECT_EQ(IsForceHeadquartersLost(0), 1);
    EXPECT_EQ(IsForceHeadquartersLost(1), 1);
    const int hq = MakeForce(0, kStatusReady);
    EXPECT_EQ(IsForceHeadquartersLost(0), 0);
    EXPECT_EQ(IsForceHeadquartersLost(1), 1);
    gUnit[hq].inUse = 0;
    EXPECT_EQ(IsForceHeadquartersLost(0), 0) << "the next unit leads";
}

// The core force's first points: Random(250) with 50 a year from 1937 on.
// Before 1937 the formula goes below 0, which the unsigned points would wrap
// to nearly 65,536; they stay at 0 instead.
TEST(FirstPurchasePoints, FiftyAYearFrom1937KeptAboveNothing) {
    struct Case {
        int year, draw;
        uint16_t points;
    };
    const Case cases[] = {
        {44, 0, 350}, {44, 249, 599}, {46, 0, 450}, {39, 100, 200}, {37, 0, 0},   {37, 249, 249},
        {36, 49, 0},  {36, 50, 0},    {36, 51, 1},  {30, 0, 0},     {30, 249, 0},
    };
    for (const Case& c : cases) {
        DrawScript script({{250, c.draw}});
        EXPECT_EQ(FirstPurchasePoints(c.year), c.points) << c.year << " draw " << c.draw;
    }
}
