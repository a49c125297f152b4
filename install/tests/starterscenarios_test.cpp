#include "install/genscenarios.h"
#include "install/scenariosource.h"

#include "battle/rules/saveroundtrip.h"
#include "battle/rules/statechecker.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "data/battlestate.h"
#include "data/commentfile.h"
#include "data/gamefilekinds.h"
#include "data/playercontrol.h"
#include "data/rules/gameload.h"
#include "data/scenario.h"
#include "data/unitslots.h"
#include "shell/core/headlessgame.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

namespace fs = std::filesystem;

std::vector<starter::ScenarioSource> StarterSources() {
    std::vector<starter::ScenarioSource> sources;
    std::string error;
    EXPECT_TRUE(
        starter::ReadScenarioSources(zrtest::SourceDir() / "install" / "scenarios", sources, error))
        << error;
    return sources;
}

std::string SlotFile(int slot, const char* extension) {
    char name[32];
    std::snprintf(name, sizeof name, "scenarios/zrscn%3.3d.%s", slot, extension);
    return name;
}

TEST(StarterScenarios, EachHasItsFilesTitleAndBriefing) {
    const auto sources = StarterSources();
    ASSERT_GE(sources.size(), 3u);
    for (const starter::ScenarioSource& s : sources) {
        EXPECT_TRUE(fs::exists(zrtest::GameDir() / SlotFile(s.slot, "dat"))) << s.file;
        const std::string title = zrtest::ReadText(zrtest::GameDir() / SlotFile(s.slot, "cmt"));
        EXPECT_EQ(title.size(), size_t(kCommentFileSize)) << s.file;
        EXPECT_STREQ(title.c_str(), s.title.c_str());
        EXPECT_EQ(zrtest::ReadText(zrtest::GameDir() / SlotFile(s.slot, "txt")), s.briefing);
    }
}

// Each scenario loads as the game loads it, with both forces on the map,
// a sound battle state and a save that reads back to the same bytes.
TEST(StarterScenarios, EachLoadsSoundAndSavesTheSameBytes) {
    zrtest::TempDir dir;
    fs::copy(zrtest::GameDir(), dir.path(), fs::copy_options::recursive);
    for (const starter::ScenarioSource& s : StarterSources()) {
        ASSERT_TRUE(StartHeadlessGame(dir.path(), "scenario test"));
        GameFileLoadError why{};
        ASSERT_EQ(ReadGameFile(kSaveKindScenario, s.slot, 0, nullptr, &why), 1) << s.file;
        EXPECT_EQ(+gScenario.nation[0], s.nation[0]) << s.file;
        EXPECT_EQ(+gScenario.nation[1], s.nation[1]) << s.file;
        EXPECT_GE(FirstUnitOfSide(0), 0) << s.file;
        EXPECT_GE(FirstUnitOfSide(1), 0) << s.file;
        const std::vector<std::string> faults = CheckBattleState();
        EXPECT_TRUE(faults.empty()) << s.file << ": " << faults.front();
        // The main menu's START with the computer playing both sides.
        gCompSide = 3;
        gSideIsComputer[0] = gSideIsComputer[1] = 1;
        gEmail.compSide = 3;
        gEmail.sideIsComputer[0] = gEmail.sideIsComputer[1] = 1;
        gEmail.controlSet = 1;
        const SaveRoundTrip trip = CheckSaveRoundTrip();
        EXPECT_TRUE(trip.Sound()) << s.file << ": " << trip.loadError
                                  << (trip.differences.empty() ? "" : trip.differences.front());
        StopHeadlessGame();
    }
}

// The installation's scenarios come out byte for byte the same from every
// build.
TEST(StarterScenarios, TwoBuildsGiveTheSameBytes) {
    zrtest::TempDir dir;
    const fs::path game = dir.path() / "game";
    fs::copy(zrtest::GameDir(), game, fs::copy_options::recursive);
    fs::remove_all(game / "scenarios");
    fs::create_directories(game / "scenarios");
    const auto sources = StarterSources();
    std::string error;
    ASSERT_TRUE(starter::BuildScenarios(sources, game, error)) << error;
    for (const starter::ScenarioSource& s : sources)
        for (const char* extension : {"dat", "cmt", "txt"}) {
            const std::string built = zrtest::ReadText(game / SlotFile(s.slot, extension));
            EXPECT_FALSE(built.empty()) << s.file << " " << extension;
            EXPECT_TRUE(built == zrtest::ReadText(zrtest::GameDir() / SlotFile(s.slot, extension)))
                << s.file << " " << extension;
        }
}

} // namespace
