// The starter scenarios built twice in one process, the second time in the
// reverse order, come out byte for byte the same: each build starts from
// the idle game, and nothing a build leaves in the tables reaches the next.
#include "install/genscenarios.h"
#include "install/scenariosource.h"

#include "common/savecontainer.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "data/savechunks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every file of the scenario folder by name, after a build of `sources`
// into a copy of the installation without scenarios.
std::map<std::string, std::string> BuildInto(const fs::path& game,
                                             const std::vector<starter::ScenarioSource>& sources) {
    fs::copy(zrtest::GameDir(), game, fs::copy_options::recursive);
    fs::remove_all(game / "scenarios");
    fs::create_directories(game / "scenarios");
    std::string error;
    EXPECT_TRUE(starter::BuildScenarios(sources, game, error)) << error;
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(game / "scenarios"))
        files[entry.path().filename().string()] = zrtest::ReadText(entry.path());
    return files;
}

// Where two scenario files differ: the first chunk and byte, by name.
std::string FirstDifference(const std::string& a, const std::string& b) {
    auto stage = [](const std::string& bytes, std::vector<StagedChunk>& out) {
        const std::vector<uint8_t> image(bytes.begin(), bytes.end());
        return StageGameFileImage(image, gSaveChunkTable, DefaultChunkList(), out) ==
               GameFileReadError::None;
    };
    std::vector<StagedChunk> first, second;
    if (!stage(a, first) || !stage(b, second)) return "a file does not read";
    for (const StagedChunk& c : first) {
        const StagedChunk* d = FindStagedChunk(second, c.id);
        if (!d) return "chunk " + std::to_string(c.id) + " is missing";
        const auto at =
            std::mismatch(c.bytes.begin(), c.bytes.end(), d->bytes.begin(), d->bytes.end());
        if (at.first != c.bytes.end() || c.produced != d->produced)
            return "chunk " + std::to_string(c.id) + " (" +
                   gSaveChunkTable[FindSaveChunk(int(c.id))].name + ") from byte " +
                   std::to_string(at.first - c.bytes.begin());
    }
    return "the chunks agree";
}

TEST(StarterScenarioBuilds, TwoBuildsInOneProcessInEitherOrderGiveTheSameBytes) {
    std::vector<starter::ScenarioSource> sources;
    std::string error;
    ASSERT_TRUE(
        starter::ReadScenarioSources(zrtest::SourceDir() / "install" / "scenarios", sources, error))
        << error;
    ASSERT_GE(sources.size(), 2u);
    zrtest::TempDir dir;
    const auto first = BuildInto(dir.path() / "first", sources);
    std::reverse(sources.begin(), sources.end());
    const auto second = BuildInto(dir.path() / "second", sources);
    // Each scenario's data, title and briefing.
    EXPECT_EQ(first.size(), 3 * sources.size());
    for (const auto& [name, bytes] : first) {
        const auto other = second.find(name);
        ASSERT_NE(other, second.end()) << name;
        EXPECT_TRUE(other->second == bytes)
            << name << " differs between the builds: " << FirstDifference(bytes, other->second);
    }
    EXPECT_EQ(second.size(), first.size());
}

} // namespace
