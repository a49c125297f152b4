// The headless campaign's rules: its command line, the set-up fields it
// writes as CONTINUE writes them, and the rebuild rule that repairs the
// dearest damage first while the points last.
#include "campaign/rules/headlesscampaign.h"
#include "campaign/rules/rebuildrule.h"

#include "common/testsupport/byvalue.h"
#include "common/testsupport/testpaths.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/maprecords.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/gamefolder.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Splits at spaces and drops empty pieces, so a doubled or trailing space adds no word. There is
// no quoting: a value containing a space cannot be written in these tests.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    size_t from = 0;
    while (from < line.size()) {
        // For "a  b" the first pass stores "a" and goes on from 2; there the next space lies at 2
        // itself, so nothing is stored; from 3 no space is left and "b" is taken up to the end.
        // The last step puts `from` past the end, which the loop condition allows for.
        const size_t space = line.find(' ', from);
        const size_t end = space == std::string::npos ? line.size() : space;
        if (end > from) words.push_back(line.substr(from, end - from));
        from = end + 1;
    }
    return words;
}

// The line mixes the forms a value may take: nations by name and by number, a year of two digits
// and one of four, and a negative number that must not be mistaken for an option.
TEST(HeadlessCampaignCommand, ReadsEveryOption) {
    HeadlessCampaign c;
    ASSERT_EQ(ParseHeadlessCampaign(Words("--campaign generated --nations USA,Germany,16,Italy "
                                          "--dates 9/43-5/1945 --battles 7 --difficulty -2 "
                                          "--map 60x50 --seed 9 --save-dir d --out o.sav --check"),
                                    c),
              "");
    EXPECT_EQ(c.nation[0], 12);
    // "Germany" and the bare 16 after it must arrive at the same code.
    EXPECT_EQ(c.nation[1], 16);
    EXPECT_EQ(c.nation[2], 16);
    EXPECT_EQ(c.nation[3], 34);
    EXPECT_EQ(c.startMonth, 9);
    // 43 and 1945 are both stored as two digits, giving 43 and 45.
    EXPECT_EQ(c.startYear, 43);
    EXPECT_EQ(c.endMonth, 5);
    EXPECT_EQ(c.endYear, 45);
    EXPECT_EQ(c.battles, 7);
    EXPECT_EQ(c.difficulty, -2);
    EXPECT_EQ(c.width, 60);
    EXPECT_EQ(c.height, 50);
    EXPECT_EQ(c.seed, 9u);
    EXPECT_EQ(c.saveDir, "d");
    EXPECT_EQ(c.out, "o.sav");
    EXPECT_TRUE(c.check);
}

// A user campaign stops after 200 battles unless told otherwise: its links
// may lead round in a circle.
TEST(HeadlessCampaignCommand, ReadsAUserCampaignsSlotAndItsStop) {
    struct Case {
        const char* line;
        int stopAfter;
    } cases[] = {{"--campaign user --slot 7 --seed 3 --check", 200},
                 {"--campaign user --slot 7 --stop-after 5", 5}};
    // A new HeadlessCampaign for each line keeps the stop of one case from passing for the default
    // of the next.
    for (const Case& k : cases) {
        HeadlessCampaign c;
        ASSERT_EQ(ParseHeadlessCampaign(Words(k.line), c), "") << k.line;
        EXPECT_TRUE(c.userCampaign);
        EXPECT_FALSE(c.longCampaign);
        EXPECT_EQ(c.slot, 7);
        EXPECT_EQ(c.stopAfter, k.stopAfter) << k.line;
    }
}

// Several lines break more than one rule, so the table also fixes which complaint comes first:
// "--campaign user --nations ..." has no slot either, yet must be refused for the option that does
// not belong to it.
TEST(HeadlessCampaignCommand, RefusesBadInputWithItsReason) {
    struct Case {
        const char* line;
        // A piece of the message, not the whole. Short ones such as "--battles" only make sure
        // that the right option is named, so wording around them can change freely.
        const char* error;
    } cases[] = {
        {"--nations USA,Germany,Germany,Germany", "--campaign generated, long or user is missing"},
        {"--campaign pbem --nations USA,Germany,Germany,Germany", "--campaign wants"},
        {"--campaign user --nations USA,Germany,Germany,Germany",
         "--nations is an option of a generated campaign"},
        {"--campaign user", "--slot N is missing"},
        {"--campaign user --slot 1001", "--slot wants a user campaign slot, 0..1000"},
        {"--campaign generated --slot 3", "--slot is an option of a user campaign"},
        {"--campaign user --slot 3 --battles 4", "--battles is not an option of a user campaign"},
        {"--campaign user --resume a.sav --slot 2", "--resume plays on"},
        {"--campaign long --nations USA,Germany,Germany,Germany",
         "--nations is an option of a generated campaign"},
        {"--campaign generated --nation USA", "--nation is an option of a long campaign"},
        {"--campaign long --nation USA --start 11/42-5/45", "--start wants MONTH/YEAR"},
        {"--campaign long --resume a.sav --nation USA", "--resume plays on"},
        {"--campaign generated", "--nations PLAYER1"},
        {"--campaign generated --nations USA,Germany", "--nations wants four nations"},
        {"--campaign generated --nations USA,Germany,Germany,Narnia", "unknown nation \"Narnia\""},
        {"--campaign generated --nations USA,Germany,Germany,Germany --battles 0", "--battles"},
        {"--campaign generated --nations USA,Germany,Germany,Germany --battles 201", "--battles"},
        {"--campaign generated --nations USA,Germany,Germany,Germany --difficulty 4",
         "--difficulty"},
        {"--campaign generated --nations USA,Germany,Germany,Germany --dates 6/44", "--dates"},
        {"--campaign generated --nations USA,Germany,Germany,Germany --dates 13/44-3/45",
         "--dates wants MONTH/YEAR"},
        {"--campaign generated --nations USA,Germany,Germany,Germany --seed", "wants a value"},
        {"--campaign generated --resume a.sav --battles 3", "--resume plays on"},
        {"--campaign generated --nations USA,Germany,Germany,Germany --length 3", "unknown option"},
    };
    for (const Case& k : cases) {
        HeadlessCampaign c;
        const std::string error = ParseHeadlessCampaign(Words(k.line), c);
        // An accepted line returns an empty message, in which none of these pieces can be found,
        // so wrongly accepted input fails here too.
        EXPECT_NE(error.find(k.error), std::string::npos) << k.line << " -> " << error;
    }
}

// Against the starter installation's orders of battle and service dates.
TEST(HeadlessCampaignCommand, DatesMustLieInTheWindowTheNationsShare) {
    // Must come before the first CheckHeadlessCampaign, whose answers depend on the installation's
    // data.
    SetGameFolder(zrtest::GameDir());
    struct Case {
        const char* dates;
        const char* error; // empty: accepted
    } cases[] = {
        {"6/44-3/45", ""},
        {"6/44-6/44", ""},
        {"3/45-6/44", "ends (6/44) before it starts (3/45)"},
        {"6/29-3/45", "does not fight in 6/29"},
        {"6/44-1/47", "does not fight in 1/47"},
    };
    // Two stages are kept apart: the parser must accept each of these ranges, even the one that
    // ends before it starts, and only the check that follows may refuse it. A month of 13, by
    // contrast, is already turned down by the parser.
    for (const Case& k : cases) {
        HeadlessCampaign c;
        ASSERT_EQ(ParseHeadlessCampaign(Words(std::string("--campaign generated --nations "
                                                          "USA,Germany,Germany,Germany --dates ") +
                                              k.dates),
                                        c),
                  "");
        const std::string error = CheckHeadlessCampaign(c);
        // The empty case needs its own branch because every string contains the empty string: find
        // would return 0 and any refusal would pass as accepted.
        if (*k.error == 0)
            EXPECT_EQ(error, "") << k.dates;
        else
            EXPECT_NE(error.find(k.error), std::string::npos) << k.dates << " -> " << error;
    }
}

// The final tallies name the last battle's date; a run that scored no
// battle (a finished campaign loaded again) names none.
TEST(HeadlessCampaignTallies, NameTheLastBattlesDateOrNone) {
    // Clears what earlier tests in the same process may have left in the shared battle state.
    ClearBattleState();
    // Month 0 and year 0 stand for no battle and must print a dash. The newline in the expected
    // text makes sure that nothing follows the date.
    struct Case {
        int month, year;
        const char* line;
    } cases[] = {{6, 44, "Last battle's date         6/44\n"},
                 {0, 0, "Last battle's date         -\n"}};
    for (const Case& k : cases) {
        const std::string t = ::CampaignTallies(k.month, k.year);
        EXPECT_NE(t.find(k.line), std::string::npos) << t;
    }
}

// The step is the months of the span times 100 over the battles; a span
// under a month (or none) gives no step.
TEST(HeadlessCampaignSetUp, WritesTheFieldsContinueWrites) {
    // The division drops the remainder: 6/44 to 3/45 is 9 months, 900 / 10 = 90; 1/42 to 12/45 is
    // 47 months, 4700 / 7 = 671; 11/44 to 2/45 is 3 months, 300 / 200 = 1.
    struct Case {
        int m0, y0, m1, y1, battles, step;
    } cases[] = {{6, 44, 3, 45, 10, 90},
                 {6, 44, 6, 44, 5, 0},
                 {1, 42, 12, 45, 7, 671},
                 {11, 44, 2, 45, 200, 1}};
    for (const Case& k : cases) {
        HeadlessCampaign c;
        c.nation[0] = 7;
        c.nation[1] = c.nation[2] = c.nation[3] = 16;
        c.startMonth = k.m0;
        c.startYear = k.y0;
        c.endMonth = k.m1;
        c.endYear = k.y1;
        c.battles = k.battles;
        c.difficulty = 2;
        // A value other than 0 is planted first, so the 0 expected below proves that the
        // accumulator is reset and not merely untouched.
        gScenario.dateAccumulator = 55;
        WriteCampaignChoices(c);
        EXPECT_EQ(zrtest::ByValue(gScenario.dateStep), k.step)
            << k.m0 << "/" << k.y0 << "-" << k.m1 << "/" << k.y1;
        EXPECT_EQ(zrtest::ByValue(gScenario.dateAccumulator), 0);
        EXPECT_EQ(zrtest::ByValue(gScenario.month), k.m0);
        EXPECT_EQ(zrtest::ByValue(gScenario.year), k.y0);
        EXPECT_EQ(zrtest::ByValue(gScenario.campaignBattles), k.battles);
        EXPECT_EQ(zrtest::ByValue(gScenario.campaignChoice[0]), 7);
        EXPECT_EQ(zrtest::ByValue(gScenario.campaignChoice[3]), 16);
        EXPECT_EQ(zrtest::ByValue(gScenario.fixedLocationChoice), 999);
        EXPECT_EQ(gScenario.difficulty, 2);
    }
}

// The rule works on global state, so the fixture resets the globals and then fills single unit
// slots by hand.
class RebuildRule : public ::testing::Test {
  protected:
    // Also called directly by the test between its cases, so it has to undo everything a case
    // leaves behind: units, their count and the money.
    void SetUp() override {
        ClearBattleState();
        gMoney = 0;
        gSpent = 0;
        gCampNum = 1;
        gSpecialBattle = 0;
    }
    // A core unit of the side whose repair costs half its damage.
    void Unit(int slot, int side, int damage, bool core = true) {
        // The record is zeroed first so that nothing of an earlier unit survives. Zero is itself a
        // valid index, though, so the links to other records are set to -1 afterwards to mean
        // none.
        UnitRecord& u = gUnit[slot];
        std::memset(&u, 0, sizeof u);
        u.inUse = 1;
        u.coreUnit = core ? 1 : 0;
        u.side = uint8_t(side);
        u.cost = 1000;
        u.damage = int16_t(damage);
        u.men = 5;
        u.templateSlot = -1;
        u.crewLink = -1;
        u.passenger = -1;
        u.carrier = -1;
        u.status = kStatusPinned;
        for (int s = 0; s < kWeaponSlots; ++s)
            u.weapon[s] = -1;
        // The count is one past the highest slot filled and never shrinks here, so slots may be
        // filled in any order; with slot 6 in use it is 7.
        if (slot >= gUnitCount) gUnitCount = int16_t(slot + 1);
    }
};

// Repairs cost 50, 100, 100 and 30 points (slots 1 to 4); slot 5 is player
// 2's, slot 6 not of the core force.
TEST_F(RebuildRule, RepairsTheDearestFirstWhileThePointsLast) {
    // With 180 points, slot 2 takes 100 and leaves 80; slot 3 would need 100 and is passed over;
    // slot 1 takes 50 and slot 4 the last 30. Passing over a repair does not end the search.
    struct Case {
        int money;
        // In the order the repairs are made, not by slot: of the equal slots 2 and 3, the lower
        // comes first.
        std::vector<int> repaired;
        int left;
    } cases[] = {
        {0, {}, 0},
        {100, {2}, 0},           // the first of two equal repairs
        {129, {2}, 29},          // 50 and 30 passed over
        {130, {2, 4}, 0},        // 100 and 50 passed over, 30 fits
        {180, {2, 1, 4}, 0},     // the second 100 passed over
        {250, {2, 3, 1}, 0},     // 30 passed over
        {300, {2, 3, 1, 4}, 20}, // every repair, points left
    };
    for (const Case& k : cases) {
        // The framework calls SetUp once per test, not per case. Without this call the units
        // repaired in one case would enter the next with their damage already gone.
        SetUp();
        Unit(1, 0, 100);
        Unit(2, 0, 200);
        Unit(3, 0, 200);
        Unit(4, 0, 60);
        // At 400 damage, slots 5 and 6 would be the dearest repairs of all at 200 points each.
        // With 250 or 300 points they could be paid for, so a rule that overlooked the side or the
        // core flag would pick them first and fail the case.
        Unit(5, 1, 400);
        Unit(6, 0, 400, false);
        gMoney = k.money;
        EXPECT_EQ(RepairDearestFirst(0), k.repaired) << k.money;
        EXPECT_EQ(gMoney, k.left) << k.money;
        // Checked besides the returned list, so that a repair made without being reported is
        // noticed as well.
        EXPECT_EQ(zrtest::ByValue(gUnit[5].damage), 400);
        EXPECT_EQ(zrtest::ByValue(gUnit[6].damage), 400);
    }
}

} // namespace
