// The unit types' description texts: every type of the four nations with
// full orders of battle has its text in the starter installation, written
// so that the paged text viewer shows it as meant, and the writer's own
// parts (crew, armament, service years) follow the order of battle.
#include "install/genunittexts.h"

#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"

#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

std::string TypeName(const zr::OobUnitType& u) {
    return std::string(u.name, strnlen(u.name, sizeof u.name));
}

TEST(UnitTexts, EveryTypeOfTheFourNationsHasItsText) {
    for (int code : {16, 7, 11, 12}) {
        char oob[64];
        std::snprintf(oob, sizeof oob, "game data/oobs/zrob%.3d.obf", code);
        std::string error;
        auto file = zr::LoadOobFile(zrtest::GameDir() / oob, &error);
        ASSERT_TRUE(file) << error;
        const std::vector<int> types = starter::UnitTypesInUse(*file);
        ASSERT_GT(types.size(), 50u) << "nation " << code;
        for (int type : types) {
            char name[64];
            std::snprintf(name, sizeof name, "game data/text/et%-.3d%-.3d.txt", code, type);
            SCOPED_TRACE(name);
            const std::string text = zrtest::ReadText(zrtest::GameDir() / name);
            ASSERT_FALSE(text.empty());
            EXPECT_EQ(text.rfind(TypeName(file->units[type]) + "**", 0), 0u);
            // Our own lines run to a sentence or two between the name and
            // the generated lines.
            const auto own = text.find("**") + 2;
            EXPECT_GT(text.find("**", own) - own, 40u);
            EXPECT_NE(text.find("In service from "), std::string::npos);
            // "_" would show as a space inside a word and ".." as ". ".
            EXPECT_EQ(text.find('_'), std::string::npos);
            EXPECT_EQ(text.find(".."), std::string::npos);
        }
    }
}

TEST(UnitTexts, CrewArmamentAndYearsComeFromTheOrderOfBattle) {
    auto file = std::make_unique<zr::OobFile>();
    std::memset(file.get(), 0, sizeof *file);
    std::strcpy(file->weapons[3].name, "7.5cm KwK 40");
    std::strcpy(file->weapons[9].name, "MG34");
    zr::OobUnitType& tank = file->units[5];
    std::strcpy(tank.name, "PzKpfw IV H");
    tank.unitClass = 13; // a medium tank
    tank.crew = 5;
    tank.speed = 9;
    tank.armour[0] = 8;
    tank.weapon[0] = 3;
    tank.weapon[2] = 9; // an empty slot between
    tank.weapon[3] = 9;
    tank.firstMonth = 3;
    tank.firstYear = 42;
    tank.lastMonth = 5;
    tank.lastYear = 45;
    zr::OobUnitType& squad = file->units[6];
    std::strcpy(squad.name, "Gruppe");
    squad.unitClass = 1; // rifle infantry
    squad.crew = 10;
    squad.speed = 4;
    squad.weapon[0] = 9;
    squad.firstMonth = 9;
    squad.firstYear = 39;
    squad.lastMonth = 12;
    squad.lastYear = 46;
    std::strcpy(file->weapons[4].name, "2cm Flakvierl.");
    zr::OobUnitType& flak = file->units[8];
    std::strcpy(flak.name, "Flakvierling");
    flak.unitClass = 8;
    flak.crew = 6;
    flak.weapon[0] = 4;
    flak.firstMonth = 10;
    flak.firstYear = 40;
    flak.lastMonth = 5;
    flak.lastYear = 45;
    zr::OobUnitType& boat = file->units[7];
    std::strcpy(boat.name, "Flosssack");
    boat.speed = 3;
    boat.firstMonth = 1;
    boat.firstYear = 30;
    boat.lastMonth = 12;
    boat.lastYear = 46;
    const struct {
        int type;
        const char* text;
    } cases[] = {
        {5, "PzKpfw IV H**A tank.**Crew: 5. Armament: 7.5cm KwK 40, 2 x MG34.*"
            "In service from March 1942 to May 1945.*"},
        {6, "Gruppe**A tank.**Men: 10. Armament: MG34.*"
            "In service from September 1939 to December 1946.*"},
        {7, "Flosssack**A tank.**Armament: none.*In service from January 1930 to December 1946.*"},
        // A weapon name that ends in a full stop ends the sentence.
        {8, "Flakvierling**A tank.**Crew: 6. Armament: 2cm Flakvierl.*"
            "In service from October 1940 to May 1945.*"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(starter::UnitDescriptionText(*file, c.type, "A tank."), c.text);
}

TEST(UnitTexts, BadRowsAreRefusedWithTheirLine) {
    const struct {
        const char* row;
        bool good;
    } cases[] = {
        {"5,A light tank, fast and cheap.", true},
        {"5 A light tank", false},
        {"0,Nothing", false},
        {"1000,Too far", false},
        {"x,No number", false},
        {"5,", false},
        {"3,One\n3,Twice", false},
    };
    for (const auto& c : cases) {
        zrtest::TempDir dir;
        const fs::path file =
            dir.Write("descriptions.csv", std::string("# notes\nnum,text\n") + c.row + "\n");
        std::map<int, std::string> lines;
        std::string error;
        EXPECT_EQ(starter::ReadUnitDescriptions(file, lines, error), c.good) << c.row;
        if (c.good)
            EXPECT_EQ(lines[5], "A light tank, fast and cheap.");
        else
            EXPECT_NE(error.find("descriptions.csv:"), std::string::npos) << error;
    }
    // A nation without the file has no texts, and that is no fault.
    std::map<int, std::string> lines{{1, "old"}};
    std::string error;
    EXPECT_TRUE(starter::ReadUnitDescriptions("/nonexistent/descriptions.csv", lines, error));
    EXPECT_TRUE(lines.empty());
}

} // namespace
