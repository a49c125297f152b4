// Icon search and replace on a small scenario loaded from a copy of the
// starter installation.
#include "data/unitrecord.h"
#include "scenutil/core/iconsearch.h"
#include "scenutil/core/unitreport.h"
#include "scenutil/tests/scurrantestinstall.h"

#include <cstring>

namespace {

using SearchLines = std::vector<std::string>;

// The fixture loads a four-unit scenario and gives its units known names and icons, so the tests
// can compare whole result lines. Searching reads the unit records; replacing changes them and
// must bring the report grid in the state along. Unit 5 carries the icon searched for but is out
// of use, which shows that both pass over such units. Reload restores the starting icons, and the
// replace test calls it before each case because a replacement changes the shared tables.
class IconSearch : public scurrantest::ScurranInstallation {
  protected:
    void SetUp() override {
        ScurranInstallation::SetUp();
        ASSERT_TRUE(scurrantest::WriteTestScenario(900, "Icons", 4));
        Reload();
    }
    void Reload() {
        ASSERT_TRUE(scurran::LoadSelectedScenario(*state_, 900, "Icons").scenarioButtons);
        // Standard, desert, winter icon of units 0..3 and of unit 5, out of use.
        const int icons[6][3] = {{120, 120, 120}, {120, 5, 0}, {7, 8, 120},
                                 {0, 0, 0},       {1, 1, 1},   {120, 120, 120}};
        for (int u = 0; u < 6; ++u) {
            gUnit[u].icon = static_cast<int16_t>(icons[u][0]);
            gUnit[u].desertIcon = static_cast<int16_t>(icons[u][1]);
            gUnit[u].winterIcon = static_cast<int16_t>(icons[u][2]);
            // Clearing the whole field ends the name after its fifth character, "UnitA" for unit
            // 0, and removes what the scenario had there.
            std::memset(gUnit[u].name, 0, sizeof gUnit[u].name);
            std::memcpy(gUnit[u].name, "Unit", 4);
            gUnit[u].name[4] = static_cast<char>('A' + u);
        }
        // The icons were written straight into the records, so the report has to be rebuilt before
        // its cells can be compared with them.
        scurran::RefreshUnitReport(*state_);
    }
};

TEST_F(IconSearch, SearchListsUnitsInUseWithTheIcon) {
    EXPECT_EQ(scurran::IconNumberOfText("12a"), 0);
    EXPECT_EQ(scurran::IconNumberOfText(" 120 "), 120);
    // One matching kind is enough: unit 2 is listed for its winter icon alone. Unit 5 has 120 in
    // all three kinds and is missing because it is out of use.
    EXPECT_EQ(scurran::SearchIcons(120),
              (SearchLines{"000 - UnitA  - i120 d120 w120 -", "001 - UnitB  - i120 d5 w0 -",
                           "002 - UnitC  - i7 d8 w120 -"}));
    EXPECT_EQ(scurran::SearchIcons(0),
              (SearchLines{"001 - UnitB  - i120 d5 w0 -", "003 - UnitD  - i0 d0 w0 -"}));
    // As an unsigned 16-bit value, -1 is 65535, which is both the number searched for and the
    // number shown.
    gUnit[3].icon = -1; // icons compare as 16-bit values
    EXPECT_EQ(scurran::SearchIcons(65535), (SearchLines{"003 - UnitD  - i65535 d0 w0 -"}));
}

TEST_F(IconSearch, ReplaceChangesOnlyTheCheckedKinds) {
    struct Case {
        const char* what;
        int target, replacement;
        // The order is standard, desert, winter, as in the icon arrays below.
        bool kinds[3];
        SearchLines lines;
        int unit0[3], unit1[3], unit2[3];
    };
    // "Changed" counts units, not icons: with all kinds checked, five icons change in units 0, 1
    // and 2, and the last line says 3. The replacement 65536 + 121 is 65657, whose low 16 bits are
    // 121, and the lines must show that stored value.
    const Case cases[] = {
        {"winter only",
         120,
         121,
         {false, false, true},
         {"000 - UnitA  - i120 d120 w121 -", "002 - UnitC  - i7 d8 w121 -", "Changed 2"},
         {120, 120, 121},
         {120, 5, 0},
         {7, 8, 121}},
        {"all kinds",
         120,
         121,
         {true, true, true},
         {"000 - UnitA  - i121 d121 w121 -", "001 - UnitB  - i121 d5 w0 -",
          "002 - UnitC  - i7 d8 w121 -", "Changed 3"},
         {121, 121, 121},
         {121, 5, 0},
         {7, 8, 121}},
        {"a replacement past 16 bits is kept as the 16-bit value stored",
         120,
         65536 + 121,
         {true, false, false},
         {"000 - UnitA  - i121 d120 w120 -", "001 - UnitB  - i121 d5 w0 -", "Changed 2"},
         {121, 120, 120},
         {121, 5, 0},
         {7, 8, 120}},
        {"an icon nobody uses",
         999,
         1,
         {true, true, true},
         {"Changed 0"},
         {120, 120, 120},
         {120, 5, 0},
         {7, 8, 120}},
    };
    for (const Case& c : cases) {
        Reload();
        EXPECT_EQ(scurran::ReplaceIcons(*state_, c.target, c.replacement, c.kinds), c.lines)
            << c.what;
        const int* want[3] = {c.unit0, c.unit1, c.unit2};
        for (int u = 0; u < 3; ++u) {
            EXPECT_EQ(+gUnit[u].icon, want[u][0]) << c.what << ", unit " << u;
            EXPECT_EQ(+gUnit[u].desertIcon, want[u][1]) << c.what << ", unit " << u;
            EXPECT_EQ(+gUnit[u].winterIcon, want[u][2]) << c.what << ", unit " << u;
        }
        // All icons of unit 5 start at 120, the target in three of the cases, so a replace that
        // ignored inUse would change this one.
        EXPECT_EQ(+gUnit[5].icon, 120) << c.what; // out of use
        // The report's icon cells follow the records.
        EXPECT_EQ(state_->grid[1][scurran::kColWinterIcon], std::to_string(c.unit0[2])) << c.what;
        // Row 0 of the grid holds the headings, so unit 0 is in row 1 and unit 1 in row 2.
        EXPECT_EQ(state_->grid[2][scurran::kColIcon], std::to_string(c.unit1[0])) << c.what;
    }
}

} // namespace
