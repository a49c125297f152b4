// A starter scenario started from the main menu of the scripted game, as a
// new player starts it: SCENARIOS lists the installation's titles, a row
// shows its briefing in the description pane, START with the player-control
// screen and the start-of-turn menu opens the first turn's map; EXIT GAME
// there, confirmed, goes back to the menu. The frames show the list, the
// briefing and the map.
#include "common/pngfile.h"
#include "common/testsupport/goldenpicture.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "tests/scriptedrun.h"

#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int kSlot = 2; // the small 40 x 40 skirmish: Germany against the USA
constexpr std::array kShots{"scenario_menu_list.png", "scenario_menu_briefing.png",
                            "scenario_menu_map.png"};

// The part of a frame from (x0, y0) to (x1, y1), its palette kept.
zr::IndexedImage Part(const zr::IndexedImage& image, int x0, int y0, int x1, int y1) {
    zr::IndexedImage part{x1 - x0, y1 - y0, {}, image.palette};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            part.pixels.push_back(image.pixels[std::size_t(y) * std::size_t(image.width) + x]);
    return part;
}

std::string Script(const zrtest::TempDir& dir) {
    const auto shot = [&](const char* name) {
        return zrtest::Pause(2) + "shot " + (dir.path() / name).string() + "\n";
    };
    return "press SCENARIOS\n" + shot(kShots[0]) + "press #50" + std::to_string(kSlot) + "\n" +
           shot(kShots[1]) + "press START\nawait Continue\npress Continue\nawait START TURN\n" +
           "press START TURN\n" + zrtest::Pause(20) + shot(kShots[2]) + "key /\n" +
           zrtest::Pause(5) + "key y\n" + zrtest::Pause(300) + "key Space\n" + zrtest::Pause(20) +
           "press EXIT\n";
}

} // namespace

TEST(ScenarioMenuRun, AStarterScenarioIsListedBriefedAndStartedAtItsFirstTurn) {
    zrtest::TempDir dir;
    const zrtest::RunResult r = zrtest::RunScripted(dir, Script(dir), "--seed 5");
    zrtest::KeepShots(dir, r, "scenario_menu_log.txt", kShots);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const std::string& log = r.log;
    char name[32];
    std::snprintf(name, sizeof name, "scenarios/zrscn%3.3d.", kSlot);
    const std::string title = zrtest::ReadText(zrtest::GameDir() / (std::string(name) + "cmt"));
    const std::string briefing = zrtest::ReadText(zrtest::GameDir() / (std::string(name) + "txt"));
    ASSERT_GT(title.size(), 20u);
    ASSERT_GT(briefing.size(), 20u);
    // The list's row shows the title; its briefing's first words follow the
    // choice; START leads through the player control to player 1's first
    // turn of the scenario's length on the map, and back to the menu.
    const auto list = log.find("input press SCENARIOS");
    ASSERT_NE(list, std::string::npos);
    EXPECT_NE(log.find("SCENARIO LIST", list), std::string::npos);
    const auto row = log.find(title.substr(0, 20), list);
    const auto chosen = log.find("input press #50", list);
    ASSERT_NE(chosen, std::string::npos);
    EXPECT_LT(row, chosen);
    const auto start = log.find("input press START\n", chosen);
    ASSERT_NE(start, std::string::npos);
    const auto words = log.find(briefing.substr(0, 20), chosen);
    EXPECT_LT(words, start) << "the briefing shows before START";
    for (const char* text : {"SET PLAYER CONTROL", "battle enters phase 3 turn 0",
                             "input press START TURN", " Turn 1 ", " Length 18 ", "Closing Down"})
        EXPECT_NE(log.find(text, start), std::string::npos) << text;

    for (const char* shot : kShots)
        ASSERT_TRUE(zr::ReadPng(dir.path() / shot).has_value()) << shot;
    // NEXT under the list stands clear of the list panel's frame, which runs
    // unbroken along the panel's foot.
    EXPECT_EQ(zrtest::BreaksInLine(*zr::ReadPng(dir.path() / kShots[0]), 340, 344, 90, 320), "");
    // The list's first five rows (the empty slot 0 and the starter titles)
    // and the description pane with the briefing.
    const auto golden = zrtest::SourceDir() / "game/tests/golden";
    zrtest::ExpectGoldenPicture(Part(*zr::ReadPng(dir.path() / kShots[0]), 80, 46, 334, 118),
                                golden / "scenario_menu_list.png");
    zrtest::ExpectGoldenPicture(Part(*zr::ReadPng(dir.path() / kShots[1]), 338, 44, 586, 342),
                                golden / "scenario_menu_briefing.png");
}
