// The slot titles, the load and the unit report on scenarios written by the
// game's writer in a copy of the starter installation.
#include "data/nations.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "scenutil/core/slottitles.h"
#include "scenutil/core/unitreport.h"
#include "scenutil/tests/scurrantestinstall.h"

#include <cstring>

using namespace scurran;
using scurrantest::WriteCommentBytes;
using scurrantest::WriteTestScenario;

namespace {
class UnitReport : public scurrantest::ScurranInstallation {};
} // namespace

TEST_F(UnitReport, SlotTitlesComeFromTheFirstCommentLine) {
    // The comment field is 200 bytes with its closing zero, so a title has at most 199 characters.
    // It ends at the first line break after its first character, which is why a break at the very
    // start is kept. An empty title gives the same text as a missing file.
    struct Case {
        const char* what;
        std::string comment; // none: no comment file
        bool file;
        std::string want;
    } cases[] = {
        {"first line", std::string("Kursk\r\nsecond line"), true, "Kursk"},
        {"a leading line break stays", std::string("\nTitle\nmore"), true, "\nTitle"},
        {"a leading carriage return stays", std::string("\rTitle\rmore"), true, "\rTitle"},
        {"empty title", std::string("\0\0\0", 3), true, "7 - UNUSED - "},
        {"no comment file", "", false, "7 - UNUSED - "},
        {"200 bytes without a zero byte stay within the field", std::string(200, 'x'), true,
         std::string(199, 'x')},
        {"a longer file is read to its 200 bytes", std::string(300, 'y'), true,
         std::string(199, 'y')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The file of the case before would otherwise still be there when the case without a
        // comment file runs.
        std::filesystem::remove(Path("scenarios/zrscn007.cmt"));
        if (c.file) WriteCommentBytes(7, c.comment);
        EXPECT_EQ(ScenarioSlotTitle(7), c.want);
    }
    const std::vector<std::string> titles = ScenarioSlotTitles();
    ASSERT_EQ(titles.size(), 1000u);
    EXPECT_EQ(titles[0], "0 - UNUSED - ");
    EXPECT_EQ(titles[999], "999 - UNUSED - ");
    EXPECT_TRUE(IsUnusedTitle(titles[15]));
}

TEST_F(UnitReport, LoadFillsLabelsAndRows) {
    ASSERT_TRUE(WriteTestScenario(4, "Caen\nnotes"));
    const LoadedLabels labels = LoadSelectedScenario(*state_, 4, ScenarioSlotTitle(4));
    EXPECT_EQ(labels.loaded, "Caen");
    EXPECT_TRUE(labels.scenarioButtons);
    EXPECT_EQ(labels.nation1, "Germany");
    EXPECT_EQ(labels.nation2, "USA");
    EXPECT_EQ(labels.battleDate, "06/1944");
    EXPECT_EQ(labels.length, "Length: 20");
    EXPECT_EQ(state_->loadedSlot, 4);

    const ReportRow& titles = state_->grid[0];
    EXPECT_EQ(titles[kColName], "Name*");
    EXPECT_EQ(titles[kColFormLeader], "Form Leader? ");
    EXPECT_EQ(titles[kColProblem], "Problem?");
    // A unit's row is its number plus one, below the headings. The player cell counts from 0, so
    // player 2 reads "1".
    const ReportRow& row = state_->grid[2]; // unit 1, player 2
    const UnitRecord& u = gUnit[1];
    EXPECT_EQ(row[kColUnit], "1");
    // Bounded to 15 characters, so a name that fills its field is not read past it.
    EXPECT_EQ(row[kColName], std::string(u.name, strnlen(u.name, 15)));
    EXPECT_EQ(row[kColPlayer], "1");
    EXPECT_EQ(row[kColNation], "12");
    EXPECT_EQ(row[kColNationName], "USA");
    EXPECT_EQ(row[kColChanged], "No");
    // Icons are shown as unsigned 16-bit numbers: a stored -1 would read 65535.
    EXPECT_EQ(row[kColIcon], std::to_string(static_cast<uint16_t>(u.icon)));
    EXPECT_EQ(row[kColMorale], std::to_string(+u.morale));
    EXPECT_EQ(row[kColOobIndex], std::to_string(+u.oobType));
    // The remembered icons are indexed by unit number, without the extra heading row of the grid.
    EXPECT_EQ(state_->rememberedIcons[kIconDesert][1], static_cast<uint16_t>(u.desertIcon));
    // Whether this unit has a problem depends on the installation's data, so either answer passes.
    // rfind with position 0 checks only that the text begins with "Yes", since the reasons may
    // follow it.
    EXPECT_TRUE(row[kColProblem] == "No" || row[kColProblem].rfind("Yes", 0) == 0);

    // Inactive slots show their number and the mark only.
    const ReportRow& inactive = state_->grid[501];
    EXPECT_EQ(inactive[kColUnit], "500");
    EXPECT_EQ(inactive[kColName], kInactiveMark);
    for (int c = kColPlayer; c < kReportColumns; ++c)
        EXPECT_EQ(inactive[c], "") << c;
}

TEST_F(UnitReport, ANationCodeBeyondTheTableIsShownThenReset) {
    ASSERT_TRUE(WriteTestScenario(4, "Caen"));
    ASSERT_TRUE(LoadSelectedScenario(*state_, 4, "Caen").scenarioButtons);
    struct Case {
        int code, wantStored;
        const char* wantName;
    } cases[] = {{60, 0, gNationNames[0]}, {51, 0, gNationNames[0]}, {50, 50, gNationNames[50]}};
    // Codes 0 to 50 have a name. For 51 and above the cell still shows the code that was found,
    // while the name is that of nation 0 and the record is set to 0, so a second refresh would
    // show 0.
    for (const Case& c : cases) {
        gUnit[0].nation = static_cast<uint8_t>(c.code);
        RefreshUnitReport(*state_);
        EXPECT_EQ(state_->grid[1][kColNation], std::to_string(c.code));
        EXPECT_EQ(state_->grid[1][kColNationName], c.wantName);
        EXPECT_EQ(+gUnit[0].nation, c.wantStored);
    }
}

TEST(BattleDate, YearsFrom100AreOfThe2000s) {
    // The year counts from 1900: 99 gives 1999, 100 gives 2000 and 105 gives 2005. The month is
    // padded to two digits.
    EXPECT_EQ(BattleDateText(6, 99), "06/1999");
    EXPECT_EQ(BattleDateText(6, 100), "06/2000");
    EXPECT_EQ(BattleDateText(11, 44), "11/1944");
    EXPECT_EQ(BattleDateText(1, 105), "01/2005");
}

// A slot that does not load names why, and the scenario loaded before stays
// loaded: its tables, its report with an edited cell, its slot.
TEST_F(UnitReport, AFailedLoadKeepsTheLoadedScenario) {
    ASSERT_TRUE(WriteTestScenario(4, "Caen"));
    ASSERT_TRUE(LoadSelectedScenario(*state_, 4, "Caen").scenarioButtons);
    // This edit exists only in the grid, so it would be lost if the failed load refilled the rows.
    state_->grid[1][kColName] = "Edited";
    const std::vector<uint8_t> before = scurrantest::UnitTables();
    const LoadedLabels labels = LoadSelectedScenario(*state_, 19, "19 - UNUSED - ");
    EXPECT_FALSE(labels.error.empty());
    EXPECT_FALSE(labels.scenarioButtons);
    EXPECT_EQ(state_->loadedSlot, 4);
    EXPECT_EQ(state_->grid[1][kColName], "Edited");
    EXPECT_EQ(state_->grid[0][kColName], "Name*");
    // Compared inside EXPECT_TRUE, so a failure does not print the whole tables.
    EXPECT_TRUE(scurrantest::UnitTables() == before);
    // A run over other slots that cannot load its slot again leaves nothing
    // loaded, as the tables hold another scenario.
    std::filesystem::remove(Path("scenarios/zrscn004.dat"));
    // With its file removed, slot 4 cannot be read again. The slot becomes -1, which stands for
    // nothing loaded, and the rows are emptied, so no report is left that the tables do not match.
    ReloadFixerSlot(*state_, 4);
    EXPECT_EQ(state_->loadedSlot, -1);
    EXPECT_EQ(state_->grid[1][kColName], "");
}

TEST_F(UnitReport, NameSearchLooksAfterTheLastHitThenFromTheStart) {
    // Clears the heading row as well, so that only the three names below can match.
    for (ReportRow& row : state_->grid)
        row[kColName].clear();
    state_->grid[1][kColName] = "Tiger I";    // unit 0
    state_->grid[6][kColName] = "Sherman";    // unit 5
    state_->grid[301][kColName] = "TIGER II"; // unit 300
    struct Step {
        const char* text;
        int wantRow, wantLast;
    } steps[] = {
        {"  tiger ", 301, 300}, // units 1..999 come before unit 0
        {"tiger", 1, 0},        // then the search wraps
        {"tiger", 301, 300},    {"sherman", 6, 5},
        {"sherman", -1, 4}, // the only match is the last hit: no move
        {"panther", -1, 3},
    };
    // The search ignores case and outer blanks and matches part of a name. It starts one past
    // lastFoundUnit, wraps after 999 and stops before the unit it began from. From 5, "sherman"
    // looks at 6 to 999 and then 0 to 4, leaving 4; from 4, "panther" ends at 3. A further search
    // for "sherman" would therefore find unit 5 again.
    for (const Step& s : steps) {
        EXPECT_EQ(FindNextUnitName(*state_, s.text), s.wantRow) << s.text;
        EXPECT_EQ(state_->lastFoundUnit, s.wantLast) << s.text;
    }
    // Empty text finds nothing and leaves the search position where it was.
    EXPECT_EQ(FindNextUnitName(*state_, ""), -1);
    EXPECT_EQ(state_->lastFoundUnit, 3);
}

TEST_F(UnitReport, RatingColumnsFollowTheRecords) {
    ASSERT_TRUE(WriteTestScenario(4, "Caen"));
    ASSERT_TRUE(LoadSelectedScenario(*state_, 4, "Caen").scenarioButtons);
    gUnit[0].experience = 77;
    gUnit[0].morale = 66;
    // Row 600 belongs to a unit not in use: the refresh empties its rating cells instead of
    // leaving the old text.
    state_->grid[600][kColMorale] = "junk";
    RefreshRatingColumns(*state_);
    EXPECT_EQ(state_->grid[1][kColExperience], "77");
    EXPECT_EQ(state_->grid[1][kColMorale], "66");
    EXPECT_EQ(state_->grid[600][kColMorale], "");
}
