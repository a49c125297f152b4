/*
 * Checks the infantry casualty rules stage by stage: the cover a hex gives, the chances per man
 * left after cover, and the losses ComputeCasualties draws from a kill value and hits counted in
 * hundredths. The first two stages run through tables of cases. The losses run on a DrawScript of
 * {n, answer} pairs, which fixes the number and order of draws as well as their answers. A man is
 * lost when his draw in 1200 is below his chance, so the answers sit right beside a threshold.
 * Squad, hex and preferences are global records that the tests change in place.
 */
#include "combat/rules/casualties.h"
#include "combat/tests/combattestsupport.h"
#include "combat/tests/drawscript.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/unitrecord.h"

#include <gtest/gtest.h>

using zrtest::DrawScript;

namespace {

constexpr uint32_t kTrench = 0x100000;

class CasualtiesTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        // At 100 per cent the scaled kill value K' equals the K passed in, so the expected numbers
        // follow straight from the arguments.
        gPref[kPrefInfTough0] = gPref[kPrefInfTough0 + 1] = 100;
        squad = Unit(1, 1, 20, 20, 0);
        gUnit[squad].men = 10;
    }
    // Replaces the whole flag word, so terrain set by one case is gone in the next. The map is
    // indexed column by column, and x and y must lie on it.
    static void SetFlags(int x, int y, uint32_t flags) { gBlock[x * kMapMaxY + y].flags = flags; }

    int squad = -1;
};

struct CoverCase {
    const char* name;
    int dugIn, hasFired, warhead;
    uint32_t flags;
    int cover;
};

TEST_F(CasualtiesTest, CoverOfTheHexAgainstTheWarhead) {
    const CoverCase cases[] = {
        {"dug in", 1, 0, 0, 0, 80},
        {"stone building", 0, 0, 0, kHexStoneBuilding, 80},
        {"trees", 0, 0, 0, kHexTrees, 40},
        {"open", 0, 0, 0, 0, 0},
        {"dug in after firing", 1, 1, 0, 0, 40},
        {"trench on open ground", 0, 0, 0, kTrench, 20},
        {"warhead 1 in a stone building", 0, 0, 1, kHexStoneBuilding, 79},
        {"warhead 4 in trees after firing", 0, 1, 4, kHexTrees, 10},
        {"warhead 13 cancels a dug-in position", 1, 0, 13, 0, 0},
    };
    // All three inputs are written on every pass, so a case cannot inherit the one before. Having
    // fired halves the dug-in cover, 80 to 40.
    for (const CoverCase& c : cases) {
        gUnit[squad].dugIn = uint8_t(c.dugIn);
        gUnit[squad].hasFired = uint8_t(c.hasFired);
        SetFlags(20, 20, c.flags);
        EXPECT_EQ(CasualtyCover(squad, c.warhead), c.cover) << c.name;
    }
}

TEST_F(CasualtiesTest, AnOwnVehicleOnTheHexGivesCover) {
    const int truck = Unit(1, 27, 20, 20);
    ASSERT_TRUE(gUnit[truck].motorised);
    EXPECT_EQ(CasualtyCover(squad, 0), 40);
    // Only the side changes, so the drop from 40 to 0 shows that the other side's vehicle gives no
    // cover.
    gUnit[truck].side = 0;
    EXPECT_EQ(CasualtyCover(squad, 0), 0);
}

struct ChanceCase {
    const char* name;
    int kill, warhead, dugIn, experience;
    uint32_t flags;
    CasualtyChances expected;
};

// The warhead acts only through the cover passed in. In the open K' 300 would give 300 x 30 x 25 /
// 200 = 1125, held at 750; being dug in lowers that cap to 500 although warhead 13 leaves no
// cover. Cover 79 leaves 21 per cent of the moving chances, 300 to 63 and 450 to 94, while the
// standing chance may go below zero.
TEST_F(CasualtiesTest, ChancesPerManAndTheirCaps) {
    const ChanceCase cases[] = {
        {"K' 10 in the open", 10, 0, 0, 0, 0, {37, 300, 450}},
        {"K' 100 in the open", 100, 0, 0, 0, 0, {375, 800, 900}},
        {"K' 300, warhead 13, in the open", 300, 13, 0, 0, 0, {750, 800, 900}},
        {"K' 300, warhead 13, dug in", 300, 13, 1, 0, 0, {500, 800, 900}},
        {"K' 300, warhead 13, experience 90", 300, 13, 0, 90, 0, {625, 800, 900}},
        {"K' 300, warhead 13, stone building", 300, 13, 0, 0, kHexStoneBuilding, {200, 800, 900}},
        {"warhead 1 in a stone building", 10, 1, 0, 0, kHexStoneBuilding, {-61, 63, 94}},
    };
    for (const ChanceCase& c : cases) {
        gUnit[squad].dugIn = uint8_t(c.dugIn);
        gUnit[squad].experience = uint8_t(c.experience);
        SetFlags(20, 20, c.flags);
        const CasualtyChances got =
            CasualtyChancesFor(squad, c.kill, CasualtyCover(squad, c.warhead));
        EXPECT_EQ(got.standing, c.expected.standing) << c.name;
        EXPECT_EQ(got.movedOne, c.expected.movedOne) << c.name;
        EXPECT_EQ(got.movedMore, c.expected.movedMore) << c.name;
    }
}

TEST_F(CasualtiesTest, ToughnessScalesTheKillValueAndSoTheMenAtRisk) {
    // 10 men, no hits: K' / 2 men are drawn for (9 / 2 = 4 at 100 per cent,
    // 6 / 2 = 3 at 150); the standing chance 6 x 30 x 25 / 200 = 22 spares 1199.
    for (const auto& [toughness, draws] : {std::pair{100, 4}, std::pair{150, 3}}) {
        gPref[kPrefInfTough0 + 1] = int16_t(toughness);
        // A braced list cannot be an operand of ?:, so both scripts are named first. One draw too
        // many or too few fails the test.
        std::initializer_list<zrtest::ScriptedDraw> four = {
            {1200, 1199}, {1200, 1199}, {1200, 1199}, {1200, 1199}};
        std::initializer_list<zrtest::ScriptedDraw> three = {
            {1200, 1199}, {1200, 1199}, {1200, 1199}};
        DrawScript script(draws == 4 ? four : three);
        EXPECT_EQ(ComputeCasualties(squad, 1, 9, 0), 0) << toughness;
    }
}

TEST_F(CasualtiesTest, CountedHitsKillWithoutFurtherDraws) {
    gUnit[squad].men = 6;
    // 600 is six whole hits, yet only five draws are made, and once the squad is gone no man is
    // drawn for on the kill value.
    DrawScript script({{100, 0}, {100, 0}, {100, 0}, {100, 0}, {100, 0}});
    EXPECT_EQ(ComputeCasualties(squad, 1, 20, 600), 6);
    EXPECT_EQ(script.Taken(), 5u);
}

TEST_F(CasualtiesTest, ADugInVeteranDodgesTheSecondHit) {
    gUnit[squad].dugIn = 1;
    gUnit[squad].experience = 70;
    gUnit[squad].men = 9;
    // 200 is two hits and K' 1 puts 1 / 2 = 0 men at risk, so the single draw settles the second
    // hit: 69 is below the experience of 70 and saves the man.
    for (const auto& [draw, lost] : {std::pair{69, 1}, std::pair{70, 2}}) {
        DrawScript script({{100, draw}});
        EXPECT_EQ(ComputeCasualties(squad, 1, 1, 200), lost) << draw;
    }
}

TEST_F(CasualtiesTest, LessThanAHitStillKillsThroughTheChancePerMan) {
    // K 4: two men drawn for, standing chance 4 x 30 x 25 / 200 = 15.
    gUnit[squad].men = 5;
    DrawScript script({{1200, 14}, {100, 0}, {1200, 15}});
    EXPECT_EQ(ComputeCasualties(squad, 1, 4, 50), 1);
}

TEST_F(CasualtiesTest, MenWhoGoToGroundUseTheStandingChance) {
    // Moved 2 hexes: 450 in 1200 until a loss sends the men to ground (a
    // small warhead), then the standing 37.
    UnitRecord& u = gUnit[squad];
    u.men = 3;
    u.experience = 60;
    u.hexesMoved = 2;
    u.hasFired = 1;
    // K' 10 puts 10 / 2 = 5 men at risk, limited to the 3 present. The 29 after the first loss
    // sends them to ground; 37 would have killed at 450 but spares at 37, and 36 kills.
    DrawScript script({{1200, 449}, {100, 29}, {1200, 37}, {1200, 36}, {100, 30}});
    EXPECT_EQ(ComputeCasualties(squad, 1, 10, 0), 2);
    EXPECT_EQ(u.hexesMoved, 0);
    EXPECT_EQ(u.hasFired, 0);
}

TEST_F(CasualtiesTest, VeteransGoToGroundBeforeTheDraws) {
    UnitRecord& u = gUnit[squad];
    u.experience = 90;
    for (const auto& [draw, moved] : {std::pair{29, 0}, std::pair{30, 2}}) {
        u.hexesMoved = 2;
        u.hasFired = 1;
        // With no kill value and no hits the only draw is the one for going to ground: 29 succeeds
        // and clears both moves and firing, 30 leaves both.
        DrawScript script({{100, draw}});
        EXPECT_EQ(ComputeCasualties(squad, 1, 0, 0), 0);
        EXPECT_EQ(u.hexesMoved, moved) << draw;
        EXPECT_EQ(u.hasFired, moved ? 1 : 0) << draw;
    }
}

TEST_F(CasualtiesTest, UnitsOutsideTheTableLoseNothingAndDrawNothing) {
    DrawScript script({});
    EXPECT_EQ(ComputeCasualties(-1, 1, 20, 300), 0);
    // gUnitCount is the first index past the units in use, so this and -1 test both ends of the
    // range.
    EXPECT_EQ(ComputeCasualties(gUnitCount, 1, 20, 300), 0);
}

TEST_F(CasualtiesTest, AToughnessOfZeroCountsAsOnePerCent) {
    gPref[kPrefInfTough0 + 1] = 0;
    gUnit[squad].men = 2;
    // K' = 1 x 100 / 1: both men are drawn for at the standing 375.
    DrawScript script({{1200, 374}, {100, 0}, {1200, 375}});
    EXPECT_EQ(ComputeCasualties(squad, 1, 1, 0), 1);
}

} // namespace
