// A battle plays out the same however it is shown: the same battle played
// with the rules shown on the map view and headless on the silent view
// leaves the same saved game, byte for byte, after every turn, the turn's
// recordings for the replay included; with the animations preference on and
// off it leaves the same saved game apart from the preference itself, which
// travels in the file.
#include "common/ini.h"
#include "common/testsupport/gamefilechunks.h"
#include "common/testsupport/tempdir.h"
#include "tests/headlessrun.h"
#include "tests/scriptedrun.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using Chunks = zrtest::GameFileChunks;
using zrtest::ChunksOf;

constexpr uint32_t kPrefChunk = 41;       // gPref, 100 slots of 16 bits
constexpr std::size_t kAnimationSlot = 6; // PREF_ANIMATION

// The ids of the chunks whose tables differ, or that only one file holds.
std::vector<uint32_t> DifferingChunks(const Chunks& a, const Chunks& b) {
    std::vector<uint32_t> ids;
    for (const auto& [id, bytes] : a) {
        const auto other = b.find(id);
        if (other == b.end() || other->second != bytes) ids.push_back(id);
    }
    for (const auto& [id, bytes] : b)
        if (!a.count(id)) ids.push_back(id);
    return ids;
}

std::vector<std::string> TurnFiles(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

constexpr uint32_t kRecordingChunks[] = {49, 50}; // each side's recorded turn

struct Played {
    zrtest::BattleRun run;
    std::filesystem::path turns;
};

// The battle in a copy of the installation whose animations preference is
// `animations`, its saved game after every turn in the copy's "turns";
// `options` adds to the battle's (--shown: the rules show on the map view).
Played Play(const zrtest::InstallationCopy& game, int animations, const std::string& battle,
            const std::string& options = "") {
    const auto prefs = game.folder.path() / "game data" / "Game Preferences.ini";
    EXPECT_TRUE(zr::IniWriteInt(prefs, "PREFERENCES", "PREF_ANIMATION", animations));
    EXPECT_EQ(zr::IniReadInt(prefs, "PREFERENCES", "PREF_ANIMATION", -1), animations);
    const auto turns = game.folder.path() / "turns";
    std::filesystem::create_directory(turns);
    return {zrtest::RunBattle(game, battle + " --save-dir turns --recordings " + options), turns};
}

// The animations draw their scatter from the view's generator, and a unit's
// action, a hex brought into view and a surrender's messages are recorded
// the same whichever view shows them; were it otherwise, the battle shown
// would take other numbers, or its recordings would hold what only the map
// view drew (its redraws at its own origin) or only what animations showed.
TEST(ViewIndependence, ShownSilentAndUnanimatedBattlesLeaveTheSameSavedGames) {
    const std::string battle =
        "--battle USA,Germany --missions A,D --date 6/44 --map 30x30 --length 2 --seed 2";
    zrtest::InstallationCopy shownGame, silentGame, unanimatedGame;
    const Played shown = Play(shownGame, 1, battle, "--shown");
    const Played silent = Play(silentGame, 1, battle);
    const Played unanimated = Play(unanimatedGame, 0, battle);
    for (const Played* p : {&shown, &silent, &unanimated})
        ASSERT_EQ(p->run.exitCode, 0) << p->run.errors;
    EXPECT_EQ(zrtest::WithoutTimes(shown.run.out), zrtest::WithoutTimes(silent.run.out));
    EXPECT_EQ(zrtest::WithoutTimes(silent.run.out), zrtest::WithoutTimes(unanimated.run.out));

    const std::vector<std::string> names = TurnFiles(silent.turns);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(TurnFiles(shown.turns), names);
    EXPECT_EQ(TurnFiles(unanimated.turns), names);
    for (const std::string& name : names) {
        Chunks a = ChunksOf(silent.turns / name), b = ChunksOf(unanimated.turns / name);
        // The saved game holds the turns' recordings, and they hold events.
        for (uint32_t id : kRecordingChunks)
            EXPECT_GT(a[id].size(), 1000u) << name << " chunk " << id;
        EXPECT_EQ(DifferingChunks(ChunksOf(shown.turns / name), a), std::vector<uint32_t>{})
            << name;
        EXPECT_TRUE(zrtest::ReadText(shown.turns / name) == zrtest::ReadText(silent.turns / name))
            << name;
        ASSERT_TRUE(a.count(kPrefChunk) && b.count(kPrefChunk)) << name;
        for (Chunks* chunks : {&a, &b}) {
            std::vector<uint8_t>& prefs = (*chunks)[kPrefChunk];
            ASSERT_GE(prefs.size(), 2 * kAnimationSlot + 2) << name;
            EXPECT_EQ(prefs[2 * kAnimationSlot + 1], 0) << name;
            prefs[2 * kAnimationSlot] = 0;
        }
        EXPECT_EQ(DifferingChunks(a, b), std::vector<uint32_t>{}) << name;
    }
}

} // namespace
