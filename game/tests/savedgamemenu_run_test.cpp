// A saved game chosen in the main menu's list of the scripted game: a click
// on the empty part of its row, right of its short title, chooses the row,
// and the description pane shows the game's slot and the title it was saved
// under in full, which the row cuts at the list's edge.
#include "common/pngfile.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "data/screens/saveloadscreens.h"
#include "tests/scriptedrun.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <string>

namespace {

constexpr const char* kShortTitle = "Arnhem";
constexpr const char* kLongTitle = "Bridge too far, Frost's last stand";

void WriteComment(const std::filesystem::path& folder, int slot, const std::string& title) {
    char name[40];
    std::snprintf(name, sizeof name, "saved games/ZrSv%3.3d.cmt", slot);
    std::filesystem::create_directories(folder / "saved games");
    std::ofstream(folder / name, std::ios::binary) << title << '\0';
}

// The y of a row's middle in the main menu's list.
std::string RowY(int slot) {
    return std::to_string(kMenuListTop + kMenuListRowSpacing * slot + kMenuListRowSpacing / 2);
}

} // namespace

TEST(SavedGameMenuRun, ARowClickedRightOfItsTitleShowsTheSavedGamesDescription) {
    zrtest::InstallationCopy install;
    WriteComment(install.folder.path(), 3, kShortTitle);
    WriteComment(install.folder.path(), 4, kLongTitle);
    zrtest::TempDir dir;
    const std::string shot = (dir.path() / "saved_game_description.png").string();
    const std::string script = "press SAVED GAMES\n" + zrtest::Pause(2) + "click 320 " + RowY(3) +
                               "\n" + zrtest::Pause(2) + "click 320 " + RowY(4) + "\n" +
                               zrtest::Pause(2) + "shot " + shot + "\npress EXIT\n";
    const zrtest::RunResult r = zrtest::RunScripted(dir, script, "", install.folder.path());
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto first = r.log.find("input click 320 " + RowY(3));
    const auto second = r.log.find("input click 320 " + RowY(4));
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    const std::string afterFirst = r.log.substr(first, second - first);
    EXPECT_NE(afterFirst.find("SAVED GAME 003"), std::string::npos) << afterFirst;
    EXPECT_TRUE(std::regex_search(
        afterFirst, std::regex(std::string("text 5 345 [0-9]+ ") + kShortTitle + "\n")))
        << afterFirst;
    // The long title in whole words over the lines of the pane.
    const std::string afterSecond = r.log.substr(second);
    EXPECT_NE(afterSecond.find("SAVED GAME 004"), std::string::npos);
    for (const char* word : {"Bridge", "Frost's", "stand"})
        EXPECT_NE(afterSecond.find(word), std::string::npos) << word;
    EXPECT_TRUE(zr::ReadPng(shot).has_value());
}
