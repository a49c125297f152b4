// The problem unit list and its text file.
#include "scenutil/core/problemlist.h"
#include "scenutil/core/unitreport.h"

#include "common/testsupport/tempdir.h"

#include <gtest/gtest.h>
#include <memory>

using namespace scurran;

namespace {

// Fills the row of a single unit, number 12, with one weapon fault and one ammo fault, so each
// test knows which faults the line must print.
std::unique_ptr<FixerState> ReportWithPanzer() {
    auto state = std::make_unique<FixerState>();
    ResetUnitReportGrid(*state);
    // Row 0 holds the headings, so unit 12 sits in row 13. The problem arrays are indexed by the
    // unit number itself, here 12.
    ReportRow& row = state->grid[13];
    row[kColName] = "Pz IVG";
    row[kColNation] = "16";
    row[kColNationName] = "Germany";
    row[kColOobIndex] = "123";
    row[kColProblem] = "Yes - Wpn + Ammo";
    // Slots count from 0 here and from 1 in the text: index 1 prints as "Weapon slot 2", ammo slot
    // 0 as "Slot 1".
    state->weaponProblem[12][1] = 45;
    state->ammoProblem[12][0][1] = 1;
    return state;
}

} // namespace

TEST(ProblemList, TheLineOfAProblemUnit) {
    auto state = ReportWithPanzer();
    EXPECT_EQ(ProblemLine(*state, 12),
              "012 - Pz IVG - OOB 16 Germany  (OOB Index 123) [Weapon slot 2 = 45] "
              "<Slot 1 bad AP Ammo>");
    // Slot 1's Sabot fault is set last yet expected before those of slot 4: the text follows slot
    // and ammo index, not the order of setting.
    state->ammoProblem[12][3][0] = 1;
    state->ammoProblem[12][3][3] = 1;
    state->ammoProblem[12][0][2] = 1;
    EXPECT_EQ(ProblemLine(*state, 12),
              "012 - Pz IVG - OOB 16 Germany  (OOB Index 123) [Weapon slot 2 = 45] "
              "<Slot 1 bad AP Ammo> <Slot 1 bad Sabot Ammo> <Slot 4 bad HE Ammo> "
              "<Slot 4 bad HEAT Ammo>");
}

TEST(ProblemList, HeadingThenTheUnitsMarkedYes) {
    auto state = ReportWithPanzer();
    state->grid[3][kColName] = "Empty Entry";
    state->grid[3][kColProblem] = "Yes"; // only its OOB entry has no name
    state->grid[4][kColProblem] = "No";
    const std::vector<std::string> lines = ProblemListLines(*state, "Kursk");
    // Three heading lines plus units 2 and 12; the row marked "No" adds none.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Kursk");
    EXPECT_EQ(lines[1], "===========================");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "002 - Empty Entry - OOB    (OOB Index )");
    EXPECT_EQ(lines[4].substr(0, 12), "012 - Pz IVG");

    FixerState none;
    ResetUnitReportGrid(none);
    const std::vector<std::string> empty = ProblemListLines(none, kNoneLoaded);
    EXPECT_EQ(empty, (std::vector<std::string>{"None Loaded", std::string(27, '='), ""}));
}

TEST(ProblemList, SavedAsTextLines) {
    zrtest::TempDir dir;
    EXPECT_EQ(WithTextExtension(dir.path() / "ProblemList"), dir.path() / "ProblemList.txt");
    EXPECT_EQ(WithTextExtension(dir.path() / "list.log"), dir.path() / "list.log");
    ASSERT_TRUE(SaveProblemList(dir.path() / "ProblemList.txt", {"A", "==", ""}));
    // Each line ends in CR LF, the empty last one included.
    EXPECT_EQ(zrtest::ReadText(dir.path() / "ProblemList.txt"), "A\r\n==\r\n\r\n");
    // A missing folder is not created: the save returns false.
    EXPECT_FALSE(SaveProblemList(dir.path() / "no folder" / "x.txt", {"A"}));
}
