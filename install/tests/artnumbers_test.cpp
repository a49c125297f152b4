// Icon and photograph numbers of the starter installation: every nation has
// archives of its own, and no number names two pictures across the files.
#include "common/oobfile.h"
#include "common/testsupport/testpaths.h"
#include "data/screens/saveloadscreens.h"
#include "install/oobsource.h"
#include "install/photoart.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;

// The nation codes of the rating table and the allies screen.
std::vector<int> GameNationCodes() {
    std::vector<int> codes;
    for (int c = 1; c <= 43; ++c)
        if (c != 10 && c != 17 && (c < 22 || c > 26)) codes.push_back(c);
    return codes;
}

TEST(IconNumbers, FillEachArchiveToFrame98ThenTheNext) {
    struct Case {
        std::vector<int> archives;
        int k;
        int icon;
    };
    const Case cases[] = {
        {{41}, 0, 4100},      {{41}, 98, 4198},      {{41}, 99, -1},
        {{57, 62}, 99, 6200}, {{57, 62}, 197, 6298}, {{57, 62}, 198, -1},
        {{83, 4}, 83, 8383},  {{83, 4}, 84, 400}, // the table ends at 8384
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(starter::IconNumberFor(c.archives, c.k), c.icon);
    }
}

TEST(IconNumbers, EveryNationCodeHasArchivesOfItsOwn) {
    std::map<int, std::vector<int>> table;
    std::string error;
    ASSERT_TRUE(starter::ReadIconArchives(zrtest::SourceDir() / "install", table, error)) << error;
    std::map<int, int> owner;
    for (int code : GameNationCodes()) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(table.count(code));
        for (int archive : table[code]) {
            EXPECT_FALSE(starter::IsReservedIconArchive(archive)) << archive;
            EXPECT_LT(archive * 100, starter::kIconNumberLimit);
            const auto [it, fresh] = owner.emplace(archive, code);
            EXPECT_TRUE(fresh) << "archive " << archive << " is also nation " << it->second << "'s";
        }
    }
}

// Every icon and photograph number of the installed files names one unit
// picture of one nation, and no photograph of the save and load lists.
TEST(IconNumbers, NoNumberNamesTwoPicturesAcrossTheFiles) {
    std::vector<starter::NationSource> nations;
    std::string error;
    ASSERT_TRUE(starter::ReadNationList(zrtest::SourceDir() / "install", nations, error)) << error;
    std::set<int> listPhotos;
    for (int set = 0; set < kListPhotoSets; ++set) {
        int32_t numbers[3];
        ListPhotoSet(set, numbers);
        listPhotos.insert(numbers, numbers + 3);
    }
    std::map<int, std::string> icons;
    std::map<int, std::string> photos;
    for (const auto& n : nations) {
        char name[64];
        std::snprintf(name, sizeof name, "game data/oobs/zrob%.3d.obf", n.code);
        auto file = zr::LoadOobFile(zrtest::GameDir() / name, &error);
        ASSERT_TRUE(file) << error;
        for (int t : starter::UnitTypesInUse(*file)) {
            const zr::OobUnitType& u = file->units[t];
            const std::string who = n.name + " type " + std::to_string(t);
            SCOPED_TRACE(who);
            EXPECT_LT(u.icon, starter::kIconNumberLimit);
            EXPECT_NE(u.icon % 100, 99);
            const auto [it, fresh] = icons.emplace(u.icon, who);
            EXPECT_TRUE(fresh) << "icon " << u.icon << " is also " << it->second << "'s";
            EXPECT_EQ(listPhotos.count(u.picture), 0u) << "photograph " << u.picture;
            const auto [p, first] = photos.emplace(u.picture, who);
            EXPECT_TRUE(first) << "photograph " << u.picture << " is also " << p->second << "'s";
        }
    }
    // Photograph numbers of every nation's unit types never meet, stay within
    // the picture number's 16 bits, and leave none for a type beyond them.
    std::set<int> numbers;
    for (int code : GameNationCodes()) {
        SCOPED_TRACE(code);
        for (int t = 0; t < starter::kPhotosPerNation; ++t) {
            const int number = starter::PhotoNumberFor(code, t);
            ASSERT_GE(number, 0) << t;
            EXPECT_LE(number, 32767);
            EXPECT_TRUE(numbers.insert(number).second) << number;
            EXPECT_EQ(listPhotos.count(number), 0u) << number;
        }
        EXPECT_EQ(starter::PhotoNumberFor(code, starter::kPhotosPerNation), -1);
    }
}

} // namespace
