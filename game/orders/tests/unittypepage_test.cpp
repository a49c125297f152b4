// The unit type page read from the loaded order of battle: the service
// window, the panels by class, the aircraft page, and the page of a tank of
// the starter data as a picture.
#include "common/oobfile.h"
#include "common/testsupport/goldenpicture.h"
#include "common/testsupport/testpaths.h"
#include "data/oobcache.h"
#include "orders/screens/unittypepage.h"
#include "platform/mapview/tests/golden.h"
#include "platform/mapview/unitpanel.h"
#include "platform/text.h"
#include "platform/toolkit/startup.h"
#include "purchase/rules/nationratings.h"

#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int kType = 7;

std::vector<std::string> gTypePagePrinted;

void TypePageCollect(const GfxPane*, int32_t, int32_t, const uint8_t*, const char* text) {
    if (text && *text) gTypePagePrinted.emplace_back(text);
}

class UnitTypePage : public zrtest::FixtureScreenTest {
  protected:
    void SetUp() override {
        FixtureScreenTest::SetUp();
        std::memset(gOobImage, 0, sizeof gOobImage);
        gInEncyclopaedia = 1;
        gPageOriginX = 45;
        gPageOriginY = 70;
        gCurrentPane = kScreenPane;
        // Written where the file keeps each field: one byte a type per column.
        Byte(25080, 13); // class: Medium Tank
        Byte(41080, 9);  // speed
        Byte(28080, 5);  // men
        std::memcpy(gOobImage + 10080 + 15 * kType, "Test Tank", 9);
        gOobImage[29080 + 4 * kType] = 3; // slot 0: weapon 3
        std::memcpy(gOobImage + 80 + 15 * 3, "75mm KwK", 8);
        gOobImage[33080 + 8 * kType] = 40; // slot 0: HE, then AP
        gOobImage[33080 + 8 * kType + 1] = 30;
        gTypePagePrinted.clear();
        SetTextHook(TypePageCollect);
    }
    void TearDown() override {
        SetTextHook(nullptr);
        gInEncyclopaedia = 0;
        FixtureScreenTest::TearDown();
    }
    static void Byte(int column, int value) { gOobImage[column + kType] = uint8_t(value); }
    static void Dates(int m1, int y1, int m2, int y2) {
        Byte(93080, m1);
        Byte(70080, y1);
        Byte(94080, m2);
        Byte(71080, y2);
    }
    static bool Shows(const std::string& text) {
        for (const std::string& p : gTypePagePrinted)
            if (p.find(text) != std::string::npos) return true;
        return false;
    }
    // The texts printed after the last one that holds `text`.
    static size_t PrintedAfter(const std::string& text) {
        size_t last = gTypePagePrinted.size();
        for (size_t k = 0; k < gTypePagePrinted.size(); ++k)
            if (gTypePagePrinted[k].find(text) != std::string::npos) last = k;
        return last == gTypePagePrinted.size() ? 0 : gTypePagePrinted.size() - last - 1;
    }
};

TEST_F(UnitTypePage, ReadsTheTypeWhereTheFileKeepsIt) {
    WeaponEncyclopaediaPage(kType, -1, 0);
    EXPECT_TRUE(Shows("Test Tank"));
    EXPECT_TRUE(Shows("Medium Tank"));
    EXPECT_TRUE(Shows("75mm KwK"));
    EXPECT_TRUE(Shows("40"));
    EXPECT_TRUE(Shows("   9"));
}

// A line the page printed, where and how wide in the font it was drawn in.
struct Placed {
    int x, y, width;
    std::string text;
};
std::vector<Placed> gPlaced;

void Place(const GfxPane*, int32_t x, int32_t y, const uint8_t*, const char* text) {
    if (!text || !*text) return;
    std::string shown(text);
    while (!shown.empty() && (shown.back() == ' ' || shown.back() == '\n'))
        shown.pop_back();
    if (!shown.empty()) gPlaced.push_back({x, y, TextWidth(shown.c_str()), shown});
}

// Draws the page of kType in a pane of its own `width` pixels wide, in the
// value font, as the encyclopaedia or the buy list draws it, into gPlaced.
void PlacePageInPane(uint8_t encyclopaedia, int width) {
    const PaneRect& screen = gPaneRect[kScreenPane];
    gInEncyclopaedia = encyclopaedia;
    SetPane(6, int16_t(screen.x0 + 40), int16_t(screen.y0 + 40), int16_t(screen.x0 + 40 + width),
            int16_t(screen.y0 + 440));
    gCurrentPane = 6;
    gPageOriginX = gPageOriginY = 0;
    SetCurrentFont(gFontValue);
    gPlaced.clear();
    SetTextHook(Place);
    WeaponEncyclopaediaPage(kType, -1, encyclopaedia ? 0 : 1);
    SetTextHook(TypePageCollect);
    gCurrentPane = kScreenPane;
}

// The page in a pane of its own as wide as the encyclopaedia's and the buy
// list's: every line keeps inside it, and each ammunition count stands
// under its heading's word, right of the weapon's name.
TEST_F(UnitTypePage, TheAmmunitionCountsStandUnderTheirHeadingsInsideThePage) {
    std::memcpy(gOobImage + 80 + 15 * 3, "7.5cm KwK L/48 ", 15);
    gOobImage[33080 + 8 * kType] = 200; // four-figure rounds would be wider still
    struct Case {
        const char* name;
        uint8_t encyclopaedia;
        int width;
    } cases[] = {{"encyclopaedia", 1, 220}, {"buy list", 0, 203}, {"hover", 0, 235}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlacePageInPane(c.encyclopaedia, c.width);
        auto find = [](const std::string& text) {
            for (const Placed& p : gPlaced)
                if (p.text.find(text) != std::string::npos) return p;
            return Placed{-1, -1, 0, ""};
        };
        for (const Placed& p : gPlaced) {
            EXPECT_GE(p.x, 0) << p.text;
            EXPECT_LE(p.x + p.width, c.width) << p.text;
        }
        const Placed heading = find("SABOT");
        ASSERT_GE(heading.x, 0);
        const Placed weapon = find("7.5cm");
        std::vector<Placed> counts;
        for (const Placed& p : gPlaced)
            if (p.y == weapon.y && p.x > weapon.x) counts.push_back(p);
        ASSERT_EQ(counts.size(), 4u);
        EXPECT_EQ(counts[0].text, "200");
        EXPECT_LT(weapon.x + weapon.width, counts[0].x);
        const char* words[4] = {"HE", "AP", "SABOT", "HEAT"};
        for (int k = 0; k < 4; ++k) {
            const std::string before = heading.text.substr(0, heading.text.find(words[k]));
            EXPECT_EQ(counts[std::size_t(k)].x, heading.x + TextWidth(before.c_str())) << k;
        }
    }
}

// A weapon's name shows whole in every kind of page, the ammunition
// heading moving right as little as it needs; a name too long for any room
// the page has is cut only at the letter that would reach the first count.
TEST_F(UnitTypePage, WeaponNamesShowWholeWhereThePageHasRoom) {
    struct Case {
        const char* page;
        uint8_t encyclopaedia;
        int width;
        const char* name;
        bool whole;
    } cases[] = {
        {"encyclopaedia", 1, 220, "105mm Battery", true},
        {"buy list", 0, 203, "105mm Battery", true},
        {"hover", 0, 235, "105mm Battery", true},
        {"buy list", 0, 203, "7.5cm KwK L/48", true},
        {"narrow", 0, 150, "105mm Battery", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.name);
        char padded[16];
        std::snprintf(padded, sizeof padded, "%-15s", c.name);
        std::memcpy(gOobImage + 80 + 15 * 3, padded, 15);
        PlacePageInPane(c.encyclopaedia, c.width);
        const std::string start(c.name, 4);
        Placed weapon{-1, -1, 0, ""}, count{-1, -1, 0, ""};
        for (const Placed& p : gPlaced)
            if (p.text.rfind(start, 0) == 0) weapon = p;
        ASSERT_GE(weapon.x, 0);
        for (const Placed& p : gPlaced)
            if (p.y == weapon.y && p.x > weapon.x && (count.x < 0 || p.x < count.x)) count = p;
        ASSERT_EQ(count.text, "40");
        EXPECT_LT(weapon.x + weapon.width, count.x);
        if (c.whole) {
            EXPECT_EQ(weapon.text, c.name);
        } else {
            // Cut, but one letter more would reach the count.
            ASSERT_LT(weapon.text.size(), std::strlen(c.name));
            EXPECT_EQ(std::string(c.name).substr(0, weapon.text.size()), weapon.text);
            const std::string longer(c.name, weapon.text.size() + 1);
            EXPECT_GT(weapon.x + TextWidth(longer.c_str()) + TextWidth(" "), count.x);
        }
    }
}

TEST_F(UnitTypePage, ServiceWindowByYears) {
    struct Case {
        const char* name;
        int m1, y1, m2, y2;
        const char* shown;
    } cases[] = {
        {"wartime", 3, 43, 5, 46, "Available March 1943 to May 1946"},
        {"year 0 is 1910", 1, 0, 12, 45, "Available Jan 1910 to Dec 1945"},
        {"past 1999", 9, 44, 2, 101, "Available Sept 1944 to Feb 2001"},
        {"both past 1999", 6, 100, 7, 102, "Available June 2000 to July 2002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dates(c.m1, c.y1, c.m2, c.y2);
        gTypePagePrinted.clear();
        WeaponEncyclopaediaPage(kType, -1, 0);
        EXPECT_TRUE(Shows(c.shown));
    }
    // Without both months no window is shown; outside the encyclopaedia neither.
    Dates(0, 43, 5, 46);
    gTypePagePrinted.clear();
    WeaponEncyclopaediaPage(kType, -1, 0);
    EXPECT_FALSE(Shows("Available"));
    Dates(3, 43, 5, 46);
    gInEncyclopaedia = 0;
    gTypePagePrinted.clear();
    WeaponEncyclopaediaPage(kType, -1, 0);
    EXPECT_FALSE(Shows("Available"));
}

TEST_F(UnitTypePage, PanelForVehiclesAndFortificationsButNotInfantry) {
    struct Case {
        const char* name;
        int unitClass;
        int moveKind; // the type's own movement kind + 1, 0 the class's
        bool panel;
    } cases[] = {{"infantry", 1, 0, false},
                 {"fortification", 0, 0, true},
                 {"tank", 13, 0, true},
                 // The type's own movement kind wins over its class's.
                 {"infantry class on tracks", 1, 4, true},
                 {"tank class on foot", 13, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Byte(25080, c.unitClass);
        Byte(91080, c.moveKind);
        gTypePagePrinted.clear();
        WeaponEncyclopaediaPage(kType, -1, 0);
        // The panel prints the armour figures after the cost line.
        EXPECT_EQ(PrintedAfter("Cost ") > 1, c.panel);
    }
}

TEST_F(UnitTypePage, AircraftOutsideTheEncyclopaediaGetTheShortPage) {
    Byte(25080, 44); // Fighter-Bomber
    Byte(84080, 7);  // EW
    gInEncyclopaedia = 0;
    WeaponEncyclopaediaPage(kType, -1, 0);
    EXPECT_TRUE(Shows("EW  7"));
    EXPECT_FALSE(Shows("SABOT"));
    gTypePagePrinted.clear();
    gInEncyclopaedia = 1;
    WeaponEncyclopaediaPage(kType, -1, 0);
    EXPECT_TRUE(Shows("SABOT"));
}

// The aircraft page's icon panel stands 330 rows below the page's top: a
// page pane too short for it (the buy list's, 216 rows) leaves it out
// rather than print its figures below the pane and the screen.
TEST_F(UnitTypePage, AnAircraftPanelIsLeftOutOfAPageTooShortForIt) {
    Byte(25080, 44); // Fighter-Bomber
    gInEncyclopaedia = 0;
    gPageOriginX = gPageOriginY = 0;
    struct Case {
        const char* name;
        int16_t height;
        bool panel;
    } cases[] = {{"the whole screen", 480, true}, {"the buy list's page", 216, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPane(6, 0, 0, 300, c.height);
        gCurrentPane = 6;
        gTypePagePrinted.clear();
        AircraftDataPage(kType);
        EXPECT_EQ(PrintedAfter("EW") > 0, c.panel);
    }
    gCurrentPane = kScreenPane;
}

TEST_F(UnitTypePage, CostIsTheListCostOrTheSidesCost) {
    gOobImage[72080 + 2 * kType] = 0x2c; // 300, low byte first
    gOobImage[72080 + 2 * kType + 1] = 0x01;
    WeaponEncyclopaediaPage(kType, -1, 0);
    EXPECT_TRUE(Shows(" 300 "));
    gTypePagePrinted.clear();
    WeaponEncyclopaediaPage(kType, 1, 0);
    char cost[16];
    std::snprintf(cost, sizeof cost, " %3d ", UnitCostForSide(300, 1, 0, 0));
    EXPECT_TRUE(Shows(cost));
}

TEST_F(UnitTypePage, TypeOutsideTheFileDrawsNothing) {
    for (int type : {0, -1, zr::kOobUnitTypes}) {
        WeaponEncyclopaediaPage(type, -1, 0);
        AircraftDataPage(type);
    }
    EXPECT_TRUE(gTypePagePrinted.empty());
}

TEST_F(UnitTypePage, StarterTankPicture) {
    ASSERT_NE(LoadNationOob(16), nullptr) << OobLoadError();
    int tank = 0;
    for (int t = 1; t < zr::kOobUnitTypes && !tank; ++t) {
        const zr::OobUnitType u = zr::ReadOobUnitType(gOobImage, t);
        if (u.unitClass == 13 && u.firstMonth && u.lastMonth) tank = t;
    }
    ASSERT_NE(tank, 0);
    // As the status line's hover preview draws it: the value font, ink 11.
    const PaneRect& screen = gPaneRect[kScreenPane];
    GfxFill(gPaneTable[kScreenPane], 0);
    SetCurrentFont(gFontValue);
    gTextColourTables[0][9] = 11;
    gTextBackground = -1;
    gInEncyclopaedia = 0;
    WeaponEncyclopaediaPage(tank, -1, 0);
    zrtest::ExpectGoldenPicture(
        zrtest::BackBufferPicture(screen.x0 + 40, screen.y0 + 70, screen.x0 + 300, screen.y0 + 400),
        zrtest::SourceDir() / "game/orders/tests/golden/type_page_tank.png");
}

} // namespace
