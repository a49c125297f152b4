// The nation table and the picker's list, filled from the order-of-battle
// editor's settings file.
#include "common/testsupport/tempdir.h"
#include "launcher/core/nationtable.h"

#include <gtest/gtest.h>

using namespace setwick;

namespace {

// A code from 1 to 99 is stored and returned as the result; below 1 the result is -123 and above
// 99 it is -321. The list's size shows that a refused call stores nothing.
TEST(SetNationEntry, FillsCodes1To99AndRefusesTheRest) {
    struct Case {
        int code;
        int result;
    };
    for (const Case c : {Case{0, -123}, Case{-5, -123}, Case{100, -321}, Case{250, -321},
                         Case{1, 1}, Case{99, 99}}) {
        // A new table for each case, so an item in the list can only come from this call.
        NationTable table;
        EXPECT_EQ(table.SetNationEntry(c.code, true, "Name", c.code), c.result) << c.code;
        std::vector<NationItem> items;
        table.FillNationList(items);
        EXPECT_EQ(items.size(), c.result > 0 ? 1u : 0u) << c.code;
    }
}

TEST(GetNationEntry, OnlyEntriesInUse) {
    NationTable table;
    table.SetNationEntry(7, true, "Britain", 7);
    table.SetNationEntry(8, false, "Hidden", 8);
    ASSERT_TRUE(table.GetNationEntry(7));
    EXPECT_EQ(table.GetNationEntry(7)->name, "Britain");
    // 8 was set but not marked in use, 9 and 91 are in range but were never set, and the rest lie
    // outside 1 to 99; all give the same empty result.
    for (int code : {8, 9, 0, -1, 100, 91})
        EXPECT_FALSE(table.GetNationEntry(code)) << code;
    table.ClearInUse();
    EXPECT_FALSE(table.GetNationEntry(7));
}

TEST(NationList, SameNamesBothListedAlphabeticallyWhateverTheirCodes) {
    zrtest::TempDir dir;
    // Of these seven keys five reach the list: the name "Unused" leaves code 5 out, and 91 is not
    // taken although the table itself accepts codes up to 99.
    const auto ini = dir.Write("qztevor.ini", "[NationNames]\nryq3=Poland\nryq4=italy\n"
                                              "ryq9=Britain\nryq2=Poland\nryq5=Unused\n"
                                              "ryq90=Australia\nryq91=Beyond\n");
    NationTable table;
    LoadNationNames(ini, table);
    std::vector<NationItem> items;
    EXPECT_EQ(table.FillNationList(items), 1);
    // In code order, each entry noting its position.
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].code, 2);
    // Positions count from 0 over the listed codes 2, 3, 4, 9, 90, so code 9 stands at 3.
    EXPECT_EQ(table.GetNationEntry(9)->listPosition, 3);
    SortNationItems(items);
    std::vector<std::pair<std::string, int>> shown;
    for (const NationItem& i : items)
        shown.emplace_back(i.name, i.code);
    // Case is ignored, or "italy" would follow "Poland"; the equal names stand in code order.
    EXPECT_EQ(shown,
              (std::vector<std::pair<std::string, int>>{
                  {"Australia", 90}, {"Britain", 9}, {"italy", 4}, {"Poland", 2}, {"Poland", 3}}));
}

TEST(NationList, MissingFileGivesNoNations) {
    zrtest::TempDir dir;
    NationTable table;
    LoadNationNames(dir.path() / "qztevor.ini", table);
    std::vector<NationItem> items;
    table.FillNationList(items);
    EXPECT_TRUE(items.empty());
}

} // namespace
