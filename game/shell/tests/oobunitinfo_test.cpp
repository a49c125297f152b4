// The unit type information page read through the texts it prints: the
// weapon and ammunition rows, the armour by kind of unit, the speed line,
// and the photograph and description boxes.
#include "shell/screens/oobunitinfo.h"

#include "common/oobfile.h"
#include "data/oobcache.h"
#include "platform/mapview/tests/golden.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Together these name the description file the page looks for, et016012.txt: nation first, then
// type, three digits each.
constexpr int kNation = 16;
constexpr int kType = 12;

// Keeps only the column and the string. The row is dropped, so tests tell texts apart by exact
// wording and x.
struct Printed {
    int x;
    std::string text;
};
// Global because the text hook is a plain function and cannot carry a pointer to the fixture.
std::vector<Printed> gPrinted;

// Null and empty strings are skipped here, so a test can't detect a text that was printed blank.
void Collect(const GfxPane*, int32_t x, int32_t, const uint8_t*, const char* text) {
    if (text && *text) gPrinted.push_back({int(x), text});
}

class OobUnitInfoPage : public zrtest::FixtureScreenTest {
  protected:
    void SetUp() override {
        FixtureScreenTest::SetUp();
        // A zeroed image means no weapon or type records are left from another test; each test
        // writes just the records it needs.
        std::memset(gOobImage, 0, sizeof gOobImage);
        gOobNation = kNation;
        gPrinted.clear();
        SetTextHook(Collect);
    }
    void TearDown() override {
        // The hook goes first, so nothing printed during the rest of the teardown reaches
        // gPrinted. Fixed pitch needs resetting because drawing the page leaves it at 1.
        SetTextHook(nullptr);
        gFixedPitch = 0;
        std::memset(gOobImage, 0, sizeof gOobImage);
        gOobNation = -1;
        FixtureScreenTest::TearDown();
    }
    // Everything not set here is zero, which makes all four weapon slots empty. The memcpy brings
    // the nine letters without a terminator and relies on those zeros to end the name.
    static zr::OobUnitType Type(int unitClass) {
        zr::OobUnitType u{};
        std::memcpy(u.name, "Test Type", 9);
        u.unitClass = uint8_t(unitClass);
        u.speed = 9;
        u.crew = 4;
        return u;
    }
    // Writes one weapon record into the image; a type then refers to it by number through its
    // weapon slots. Penetrations are stored as bytes, so values must stay within 0 to 255.
    static void Weapon(int number, const char* name, int weaponClass, int hePen, int apPen) {
        zr::OobWeapon w{};
        std::snprintf(w.name, sizeof w.name, "%s", name);
        w.weaponClass = uint8_t(weaponClass);
        w.pen[0] = uint8_t(hePen);
        w.pen[1] = uint8_t(apPen);
        zr::WriteOobWeapon(gOobImage, number, w);
    }
    // Stores the type before drawing, since the page is given only numbers and not the struct.
    // Clearing the list lets a test draw several times and count just the last page's texts.
    static void Draw(const zr::OobUnitType& u) {
        zr::WriteOobUnitType(gOobImage, kType, u);
        gPrinted.clear();
        DrawOobUnitInfoPage(kType, kNation);
    }
    // Compares the whole string, padding included, so a changed column width fails the count. A
    // negative x accepts the text in any column.
    static int Count(const std::string& text, int x = -1) {
        int n = 0;
        for (const Printed& p : gPrinted)
            if (p.text == text && (x < 0 || p.x == x)) ++n;
        return n;
    }
    // Searches within one printed string at a time; words split over two print calls are not
    // found.
    static bool Shows(const std::string& part) {
        for (const Printed& p : gPrinted)
            if (p.text.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(OobUnitInfoPage, ATypeWithoutWeaponsShowsADashInEveryWeaponAndAmmunitionRow) {
    Draw(Type(1));
    // Eight is the four weapon slots counted twice, once in the weapon table and once in the
    // ammunition table.
    EXPECT_EQ(Count("  -  ", 50), 8);
    EXPECT_TRUE(Shows("Test Type"));
    EXPECT_EQ(+gFixedPitch, 1);
}

TEST_F(OobUnitInfoPage, PenetrationOfWeaponsWithoutArmourPiercing) {
    struct Case {
        int hePen, apPen;
        const char* shown;
    } cases[] = {{3, 222, "  3:0 "}, {3, 255, "  3:0 "}, {3, 221, "  3:221 "}, {40, 7, " 40:7   "}};
    // From 222 upwards the armour-piercing value means none and is shown as 0, while 221 is still
    // a real figure. Real figures are padded to four characters ("7   "), but the 0 is followed by
    // a single space, so the two forms are distinct strings.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Weapon(5, "Panzerschreck", 2, c.hePen, c.apPen);
        zr::OobUnitType u = Type(1);
        u.weapon[0] = 5;
        Draw(u);
        EXPECT_EQ(Count(c.shown, 292), 1);
    }
}

// Weapons in all four slots; the first carries sabot and HEAT rounds.
TEST_F(OobUnitInfoPage, StrikeAircraftAmmunitionRows) {
    Weapon(1, "Bomb", 2, 60, 10);
    Weapon(2, "MG 17", 19, 2, 1);
    struct Case {
        int unitClass;
        bool guns;      // the "#Guns" header
        bool firstFour; // the first row with four values
    } cases[] = {{62, true, true}, {44, true, false}, {243, true, true}, {13, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitClass);
        zr::OobUnitType u = Type(c.unitClass);
        for (int s = 0; s < 4; ++s) {
            // Slot 0 holds the bomb and the others the machine gun. The first count is 10 + s, so
            // the three MG 17 rows read 11, 12 and 13 and each can be counted on its own.
            u.weapon[s] = uint8_t(s == 0 ? 1 : 2);
            u.rounds[s][0] = uint8_t(10 + s);
            u.rounds[s][1] = uint8_t(2);
        }
        // Sabot and HEAT counts belong to the type, not to a weapon slot. The page shows them in
        // the first row alone, and class 44 omits them even there.
        u.sabotRounds = 7;
        u.heatRounds = 8;
        Draw(u);
        EXPECT_EQ(Count("Weapon            HE  #Guns", 50), c.guns ? 1 : 0);
        EXPECT_EQ(Count("Weapon            HE   AP  SABOT HEAT   NOTES", 50), c.guns ? 0 : 1);
        EXPECT_EQ(Count("Bomb              10    2    7     8 ", 50), c.firstFour ? 1 : 0);
        // The match is on the full string, so the short row is not also counted when the
        // four-value row is printed.
        EXPECT_EQ(Count("Bomb              10    2", 50), c.firstFour ? 0 : 1);
        for (int s = 1; s < 4; ++s)
            EXPECT_EQ(
                Count("MG 17             1" + std::to_string(s) + "    2               AUTOCANNON",
                      50),
                1);
    }
}

TEST_F(OobUnitInfoPage, ArmourLinesByKindOfUnit) {
    struct Case {
        int unitClass;
        const char* name;
        bool table, air;
    } cases[] = {
        {1, "infantry", false, false},       {254, "bunker", true, false},
        {0, "fortification", true, false},   {13, "tank", true, false},
        {44, "fighter-bomber", false, true}, {62, "level bomber", false, true},
        {26, "truck", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zr::OobUnitType u = Type(c.unitClass);
        // Each value gives away its index: 20 is entry 0 and 33 is entry 13. The line "20 21 22"
        // therefore proves entries 0 to 2 are used, and "30 31 32 33" entries 10 to 13.
        for (int k = 0; k < 14; ++k)
            u.armour[k] = uint8_t(20 + k);
        Draw(u);
        EXPECT_EQ(Count("Armour Hull (Steel)", 50), c.table ? 1 : 0);
        EXPECT_EQ(Count("Armour Turret (HEAT)", 50), c.table ? 1 : 0);
        if (c.table) {
            EXPECT_EQ(Count("  20  21  22 ", 204), 1);
            EXPECT_EQ(Count("  30  31  32  33 ", 204), 1);
        }
        EXPECT_EQ(Count("Durability", 50), c.air ? 1 : 0);
        EXPECT_EQ(Count("Armour", 50), c.air ? 1 : 0);
        // Aircraft reuse the first two armour entries as their durability and armour figures, in
        // place of the hull and turret table.
        if (c.air) {
            EXPECT_EQ(Count(" 20 ", 180), 1);
            EXPECT_EQ(Count(" 21 ", 180), 1);
        }
        EXPECT_EQ(Count("Survivability ", 50), c.air ? 0 : 1);
    }
}

TEST_F(OobUnitInfoPage, SpeedLineOfAmphibiousAndOtherTypes) {
    zr::OobUnitType u = Type(33);
    u.speed = 20;
    u.swimSpeed = 3;
    Draw(u);
    EXPECT_TRUE(Shows("Amphibious"));
    EXPECT_EQ(Count(" 20:  ", 180), 1);
    EXPECT_EQ(Count("    3"), 1);
    EXPECT_EQ(Count("Speed", 50), 0);

    // The class stays 33, so the swimming speed alone decides between the amphibious line and the
    // plain one.
    u.swimSpeed = 0;
    Draw(u);
    EXPECT_FALSE(Shows("Amphibious"));
    EXPECT_EQ(Count("Speed", 50), 1);
    EXPECT_EQ(Count(" 20", 180), 1);
}

TEST_F(OobUnitInfoPage, RatingsShownByKindOfUnit) {
    struct Case {
        int unitClass;
        bool sights, lift;
    } cases[] = {{1, false, true},
                 {13, true, true},
                 {44, false, false},
                 {62, true, false},
                 {243, true, false}};
    // Sights and lift vary independently: infantry has only lift, the level bomber only sights,
    // the tank both and the fighter-bomber neither. Cost and smoke shots are expected for all
    // five.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitClass);
        zr::OobUnitType u = Type(c.unitClass);
        u.cost = 1234;
        u.smokeDischarger = 2;
        Draw(u);
        EXPECT_EQ(Count("Stabiliser ", 50), c.sights ? 1 : 0);
        EXPECT_EQ(Count("Fire Control ", 50), c.sights ? 1 : 0);
        EXPECT_EQ(Count("Range Finder", 50), c.sights ? 1 : 0);
        EXPECT_EQ(Count("Lift Capacity ", 50), c.lift ? 1 : 0);
        EXPECT_EQ(Count("1234", 180), 1);
        EXPECT_EQ(Count("Smoke Discharger shots 2 ", 50), 1);
    }
}

TEST_F(OobUnitInfoPage, TheDescriptionTextIsNamedByNationAndType) {
    char path[64];
    // The arguments are type, then nation, but the file name puts the nation first: type 5 of
    // nation 16 gives et016005.
    OobUnitTextPath(5, 16, path, sizeof path);
    EXPECT_STREQ(path, "game data/text/et016005.txt");
    OobUnitTextPath(123, 7, path, sizeof path);
    EXPECT_STREQ(path, "game data/text/et007123.txt");
}

// The photograph's box at (430, 140) and the text box from (220, 250).
TEST_F(OobUnitInfoPage, PhotographAndTextFillTheirBoxesOrLeaveThemEmpty) {
    const std::filesystem::path text = dir_->path() / "game data/text/et016012.txt";
    std::filesystem::create_directories(text.parent_path());
    zr::OobUnitType u = Type(13);
    u.picture = 9876; // no such photograph
    // Removing a file that does not exist is no error, so this works whether or not one was left
    // there.
    std::filesystem::remove(text);
    Draw(u);
    // Taken before the second draw overwrites the back buffer; it is the baseline for the box
    // comparisons below.
    const zr::IndexedImage empty = zrtest::BackBufferPicture(0, 0, 640, 480);
    EXPECT_FALSE(Shows("crew of five"));

    { std::ofstream(text) << "A test tank with a crew of five."; }
    u.picture = 20428; // the starter's photograph of the PzKpfw IV H
    Draw(u);
    const zr::IndexedImage full = zrtest::BackBufferPicture(0, 0, 640, 480);
    EXPECT_TRUE(Shows("crew of five"));
    std::filesystem::remove(text);

    // Reports whether any pixel differs between the two pages. The right and bottom edges are
    // exclusive, and 640 is the width of a row.
    auto boxDiffers = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (empty.pixels[std::size_t(y) * 640 + x] != full.pixels[std::size_t(y) * 640 + x])
                    return true;
        return false;
    };
    EXPECT_TRUE(boxDiffers(430, 140, 590, 220)) << "the photograph";
    EXPECT_TRUE(boxDiffers(220, 250, 590, 450)) << "the text";
    // Outside the two boxes the page is the same.
    EXPECT_FALSE(boxDiffers(0, 0, 220, 240));
}

// A tank's whole page with its photograph and description, as a picture
// (ZR_UPDATE_GOLDEN=1 rewrites it).
TEST_F(OobUnitInfoPage, ATanksPageAsAPicture) {
    Weapon(3, "7.5cm KwK 40", 1, 12, 110);
    Weapon(4, "MG 34", 2, 3, 1);
    zr::OobUnitType u = Type(13);
    u.weapon[0] = 3;
    u.weapon[1] = 4;
    u.rounds[0][0] = 41;
    u.rounds[0][1] = 46;
    u.rounds[1][0] = 150;
    u.sabotRounds = 5;
    // The same seven figures twice over, filling all fourteen entries.
    const uint8_t armour[14] = {80, 30, 20, 50, 30, 30, 10, 80, 30, 20, 50, 30, 30, 10};
    std::copy(armour, armour + 14, u.armour);
    u.smokeDischarger = 6;
    u.survivability = 4;
    u.speed = 11;
    u.crew = 5;
    u.cost = 160;
    u.picture = 20428;
    const std::filesystem::path text = dir_->path() / "game data/text/et016012.txt";
    std::filesystem::create_directories(text.parent_path());
    {
        std::ofstream(text) << "The main battle tank of the middle years of the war, with a long "
                               "gun in a three-man turret and skirts against anti-tank rifles.";
    }
    Draw(u);
    // The page is already in the back buffer, so deleting the text here does not affect the
    // picture compared next.
    std::filesystem::remove(text);
    zrtest::ExpectGoldenPicture(zrtest::BackBufferPicture(0, 0, 640, 480),
                                zrtest::SourceDir() / "game/shell/tests/golden/oob_unit_page.png");
}

} // namespace
