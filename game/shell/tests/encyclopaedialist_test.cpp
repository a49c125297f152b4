// The encyclopaedia's list on a fixture order of battle held in memory:
// which types are listed, the paging, the three sorts and the date filter.
#include "shell/core/encyclopaedialist.h"

#include "common/oobfile.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/unitclass.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int kListNation = 16;

struct TypeSpec {
    int number, unitClass;
    int firstMonth, firstYear, lastMonth, lastYear;
    int nation = kListNation;
};

class EncyclopaediaList_ : public ::testing::Test {
  protected:
    void SetUp() override {
        std::memset(gOobImage, 0, sizeof gOobImage);
        gOobNation = kListNation; // the image stands for the nation's file
        gEncSortMode = 0;
        gEncDateFilter = 0;
        gScenario.month = 6;
        gScenario.year = 44;
    }
    void TearDown() override {
        gEncSortMode = 0;
        gEncDateFilter = 0;
        std::memset(gOobImage, 0, sizeof gOobImage);
        gOobNation = -1;
    }
    static void Put(const TypeSpec& t) {
        zr::OobUnitType u{};
        char name[16];
        std::snprintf(name, sizeof name, "Type %d", t.number);
        std::memcpy(u.name, name, sizeof u.name);
        u.unitClass = uint8_t(t.unitClass);
        u.firstMonth = uint8_t(t.firstMonth);
        u.firstYear = uint8_t(t.firstYear);
        u.lastMonth = uint8_t(t.lastMonth);
        u.lastYear = uint8_t(t.lastYear);
        u.nation = uint8_t(t.nation);
        zr::WriteOobUnitType(gOobImage, t.number, u);
    }
    // Types 1..n of the nation, all of 1940 to 1945.
    static void PutPlain(int n) {
        for (int u = 1; u <= n; ++u)
            Put({u, 1, 1, 40, 12, 45});
    }
    static std::vector<int> Page(const EncyclopaediaList& l) {
        std::vector<int> rows;
        for (int r = 0; r < kEncPageRows; ++r)
            if (EncyclopaediaRowUnit(l, r) >= 0) rows.push_back(EncyclopaediaRowUnit(l, r));
        return rows;
    }
    static std::vector<int> Entries(const EncyclopaediaList& l) {
        return std::vector<int>(l.unit, l.unit + l.count);
    }
};

std::vector<int> Range(int first, int last) {
    std::vector<int> v;
    for (int k = first; k <= last; ++k)
        v.push_back(k);
    return v;
}

// With 70 types the list entries 0..69 hold types 1..70: the rows of a
// page are the entries top..end-1.
TEST_F(EncyclopaediaList_, PagingThroughSeventyTypesKeepsTheLastPageFull) {
    PutPlain(70);
    EncyclopaediaList l;
    BuildEncyclopaediaList(l, kListNation);
    ASSERT_EQ(+l.count, 70);
    struct Step {
        const char* press;
        int first, last; // list entries shown
        bool next, previous;
    } steps[] = {
        {"", 0, 28, true, false},         {"NEXT", 29, 57, true, true},
        {"NEXT", 41, 69, false, true},    {"PREVIOUS", 12, 40, true, true},
        {"PREVIOUS", 0, 28, true, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.press) + " " + std::to_string(s.first));
        if (std::string(s.press) == "NEXT") EncyclopaediaNextPage(l);
        if (std::string(s.press) == "PREVIOUS") EncyclopaediaPreviousPage(l);
        EXPECT_EQ(+l.top, s.first);
        EXPECT_EQ(+l.end, s.last + 1);
        EXPECT_EQ(Page(l), Range(s.first + 1, s.last + 1));
        EXPECT_EQ(EncyclopaediaHasNext(l), s.next);
        EXPECT_EQ(EncyclopaediaHasPrevious(l), s.previous);
    }
}

TEST_F(EncyclopaediaList_, AShortListShowsEveryTypeAndNeitherPageButton) {
    for (int n : {0, 1, 28, 29}) {
        SCOPED_TRACE(n);
        std::memset(gOobImage, 0, sizeof gOobImage);
        PutPlain(n);
        EncyclopaediaList l;
        BuildEncyclopaediaList(l, kListNation);
        EXPECT_EQ(Page(l), Range(1, n));
        EXPECT_FALSE(EncyclopaediaHasNext(l));
        EXPECT_FALSE(EncyclopaediaHasPrevious(l));
        // Pressing them anyway changes nothing.
        EncyclopaediaNextPage(l);
        EncyclopaediaPreviousPage(l);
        EXPECT_EQ(Page(l), Range(1, n));
    }
}

TEST_F(EncyclopaediaList_, OnlyTheNationsTypesOf1930To1951AreListed) {
    Put({1, 1, 1, 30, 12, 51});     // both ends inside
    Put({2, 1, 12, 29, 12, 45});    // from 1929
    Put({3, 1, 1, 40, 1, 52});      // until 1952
    Put({4, 1, 1, 40, 12, 45, 11}); // another nation's
    Put({999, 13, 6, 44, 5, 45});   // the last number
    for (uint8_t filter : {0, 1}) {
        SCOPED_TRACE(+filter);
        gEncDateFilter = filter;
        gScenario.year = filter ? 44 : 40;
        EncyclopaediaList l;
        BuildEncyclopaediaList(l, kListNation);
        EXPECT_EQ(Entries(l), (std::vector<int>{1, 999}));
        EXPECT_EQ(+l.unit[l.count], -1);
    }
}

TEST_F(EncyclopaediaList_, TheDateFilterKeepsTheWindowBothEndsIncluded) {
    Put({1, 1, 6, 44, 5, 45});  // from the battle's month
    Put({2, 1, 7, 44, 5, 45});  // a month later
    Put({3, 1, 1, 40, 6, 44});  // ends in the battle's month
    Put({4, 1, 1, 40, 5, 44});  // ended a month before
    Put({5, 1, 1, 43, 12, 46}); // around it
    gEncDateFilter = 1;
    EncyclopaediaList l;
    BuildEncyclopaediaList(l, kListNation);
    EXPECT_EQ(Entries(l), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(+l.end, 3);
    EXPECT_TRUE(std::all_of(l.unit + 3, l.unit + kEncListSize, [](int16_t u) { return u == -1; }));
}

TEST_F(EncyclopaediaList_, TheFilterShortensALongListsFirstPage) {
    // 40 types, of which only the even ones serve at 6/44.
    for (int u = 1; u <= 40; ++u)
        Put({u, 1, u % 2 ? 7 : 1, 44, 12, 45});
    gEncDateFilter = 1;
    EncyclopaediaList l;
    BuildEncyclopaediaList(l, kListNation);
    EXPECT_EQ(+l.count, 20);
    EXPECT_EQ(+l.end, 20);
    EXPECT_FALSE(EncyclopaediaHasNext(l));
}

// Classes: 13 armour (category 1), 23 carrier (2), 5 gun (3), 1 infantry (4).
TEST_F(EncyclopaediaList_, SortsAreStableAndAscending) {
    const TypeSpec types[] = {
        {1, 1, 1, 42, 1, 45},  {2, 13, 3, 41, 1, 45}, {3, 5, 1, 41, 1, 45},  {4, 1, 2, 40, 1, 45},
        {5, 23, 3, 41, 1, 45}, {6, 13, 1, 39, 1, 45}, {7, 5, 12, 40, 1, 45}, {8, 12, 3, 41, 1, 45},
    };
    for (const TypeSpec& t : types)
        Put(t);
    struct Case {
        int mode;
        std::vector<int> order;
    } cases[] = {
        {0, {1, 2, 3, 4, 5, 6, 7, 8}},
        {1, {1, 4, 3, 7, 8, 2, 6, 5}}, // class 1, 5, 12, 13, 23
        {2, {8, 2, 6, 5, 3, 7, 1, 4}}, // category 1 (12, 13), 2, 3, 4
        {3, {6, 4, 7, 3, 2, 5, 8, 1}}, // 1/39, 2/40, 12/40, 1/41, 3/41 x3, 1/42
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        gEncSortMode = int16_t(c.mode);
        EncyclopaediaList l;
        BuildEncyclopaediaList(l, kListNation);
        EXPECT_EQ(Entries(l), c.order);
    }
}

TEST_F(EncyclopaediaList_, SortingByTypeThenByClassKeepsEqualClassesInFileOrder) {
    for (int u = 1; u <= 9; ++u)
        Put({u, u % 3 == 0 ? 13 : 1, 1, 40, 1, 45});
    int16_t list[9];
    for (int k = 0; k < 9; ++k)
        list[k] = int16_t(k + 1);
    SortUnitsByCategory(list, 9);
    SortUnitsByClass(list, 9);
    EXPECT_EQ(std::vector<int>(list, list + 9), (std::vector<int>{1, 2, 4, 5, 7, 8, 3, 6, 9}));
}

// A class outside categories 1..9 was dropped while the count stayed, so
// the tail repeated stale numbers: such entries now follow in list order.
TEST_F(EncyclopaediaList_, ClassesOutsideTheCategoriesAreKeptLast) {
    uint8_t categories[kUnitClasses];
    std::copy(UnitClassCategory, UnitClassCategory + kUnitClasses, categories);
    categories[200] = 0;
    categories[201] = 12;
    Put({1, 200, 1, 40, 1, 45});
    Put({2, 1, 1, 40, 1, 45});
    Put({3, 201, 1, 40, 1, 45});
    Put({4, 13, 1, 40, 1, 45});
    Put({5, 200, 1, 40, 1, 45});
    int16_t list[6] = {1, 2, 3, 4, 5, -1};
    SortUnitsByCategory(list, 5, categories);
    // By category: 13 (1), 1 (4); then the others, category 0 before 12 by
    // the first pass, each group in list order.
    EXPECT_EQ(std::vector<int>(list, list + 6), (std::vector<int>{4, 2, 1, 5, 3, -1}));
}

TEST_F(EncyclopaediaList_, NothingOutsideTheTablesIsReadOrWritten) {
    PutPlain(30); // type 7 serves at the battle date
    EncyclopaediaList l;
    BuildEncyclopaediaList(l, kListNation);
    for (int row : {-1, kEncPageRows, 97, 30000})
        EXPECT_EQ(EncyclopaediaRowUnit(l, row), -1) << row;
    // A count beyond the table sorts and filters only the table.
    std::vector<int16_t> big(kEncListSize + 8, int16_t(7));
    big[kEncListSize] = 1234;
    SortUnitsByClass(big.data(), int16_t(kEncListSize + 8));
    SortUnitsByCategory(big.data(), int16_t(kEncListSize + 8));
    SortUnitsByDate(big.data(), int16_t(kEncListSize + 8));
    EXPECT_EQ(FilterUnitsByDate(big.data(), int16_t(kEncListSize + 8)), kEncListSize);
    EXPECT_EQ(+big[kEncListSize], 1234);
    EXPECT_EQ(FilterUnitsByDate(big.data(), -5), 0);
}

TEST_F(EncyclopaediaList_, ANationWithoutItsFileGetsAnEmptyList) {
    PutPlain(5); // still held for nation 16
    EncyclopaediaList l;
    BuildEncyclopaediaList(l, 47); // no file in the test's folder
    EXPECT_EQ(+l.count, 0);
    EXPECT_EQ(+l.end, 0);
    EXPECT_EQ(EncyclopaediaRowUnit(l, 0), -1);
    EXPECT_EQ(+gOobNation, kListNation);
}

} // namespace
