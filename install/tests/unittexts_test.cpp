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

// One unit type of the fixture: its name, class, crew, weapon slots and
// first and last month and year.
struct TypeRow {
    int number;
    const char* name;
    uint8_t unitClass, crew;
    uint8_t weapon[4];
    uint8_t from[2], to[2];
};

TEST(UnitTexts, CrewArmamentAndYearsComeFromTheOrderOfBattle) {
    auto file = std::make_unique<zr::OobFile>();
    std::memset(file.get(), 0, sizeof *file);
    std::strcpy(file->weapons[3].name, "7.5cm KwK 40");
    std::strcpy(file->weapons[4].name, "2cm Flakvierl.");
    std::strcpy(file->weapons[9].name, "MG34");
    const TypeRow rows[] = {
        // A medium tank with an empty slot between its machine guns.
        {5, "PzKpfw IV H", 13, 5, {3, 0, 9, 9}, {3, 42}, {5, 45}},
        {6, "Gruppe", 1, 10, {9, 0, 0, 0}, {9, 39}, {12, 46}}, // rifle infantry
        {7, "Flosssack", 42, 0, {0, 0, 0, 0}, {1, 30}, {12, 46}},
        {8, "Flakvierling", 8, 6, {4, 0, 0, 0}, {10, 40}, {5, 45}},
    };
    for (const TypeRow& r : rows) {
        zr::OobUnitType& u = file->units[r.number];
        std::strcpy(u.name, r.name);
        u.unitClass = r.unitClass;
        u.crew = r.crew;
        std::memcpy(u.weapon, r.weapon, sizeof u.weapon);
        u.firstMonth = r.from[0];
        u.firstYear = r.from[1];
        u.lastMonth = r.to[0];
        u.lastYear = r.to[1];
    }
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
