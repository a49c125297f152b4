/*
 * Builds the installation that the scenario utility's tests run on: a copy of the starter files
 * with a headless game started in it. Scenarios are made in the game's global tables and then
 * written to a slot of the copy, so a test that wants the values a load gives back must load the
 * slot afterwards. The copy has to be complete before the game starts, and the game has to be
 * running before a scenario is written, because its unit types come from the nations' orders of
 * battle. The byte helpers let tests compare files and tables as a whole.
 */
#include "scenutil/tests/scurrantestinstall.h"

#include "common/testsupport/testpaths.h"
#include "data/commentfile.h"
#include "data/formation.h"
#include "data/gamefilekinds.h"
#include "data/leader.h"
#include "data/oobcache.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/gamefolder.h"
#include "purchase/rules/formationbuy.h"
#include "shell/core/headlessgame.h"

#include <cstring>
#include <fstream>
#include <sstream>

namespace scurrantest {

void CopyStarterInstallation(const std::filesystem::path& folder) {
    std::filesystem::copy(zrtest::GameDir(), folder,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
}

namespace {

// The first unit types of the nation's order of battle that have a name.
std::vector<int> NamedUnitTypes(int nation, int count) {
    std::vector<int> types;
    const uint8_t* image = LoadNationOob(nation);
    if (!image) return types;
    // Type 0 is left out. The result may hold fewer than `count` types, and is empty when the
    // order of battle cannot be loaded.
    for (int t = 1; t < 1000 && int(types.size()) < count; ++t)
        if (zr::ReadOobUnitType(image, t).name[0] != 0) types.push_back(t);
    return types;
}

} // namespace

bool WriteTestScenario(int slot, const std::string& title, int units) {
    gScenario.nation[0] = 16;
    gScenario.nation[1] = 12;
    gScenario.month = 6;
    gScenario.year = 44;
    gScenario.gameLength = 20;
    gScenario.turn = 0;
    // Units left from an earlier scenario would otherwise be saved along with the new ones.
    for (int u = 0; u < kMaxUnits; ++u)
        gUnit[u].inUse = 0;
    gUnitCount = static_cast<int16_t>(units);
    for (int u = 0; u < units; ++u) {
        // Even units go to side 0 and odd ones to side 1, so one unit alone would leave side 1
        // empty.
        const int side = u % 2;
        const std::vector<int> types = NamedUnitTypes(gScenario.nation[side], units);
        if (types.empty()) return false;
        // Each pair of units moves on to the next type: units 0 and 1 take the first type of their
        // own nation, units 2 and 3 the second. The remainder starts over when a nation has fewer
        // named types than needed.
        InitUnitFromOob(u, types[(u / 2) % types.size()], side, false);
        gUnit[u].side = static_cast<uint8_t>(side);
    }
    if (WriteGameFile(kSaveKindScenario, slot, 0, nullptr) != 1) return false;
    // Clearing first removes an earlier title, and copying one byte less than the size keeps the
    // terminator for a title that is too long.
    std::memset(gScenarioComment, 0, sizeof gScenarioComment);
    std::strncpy(gScenarioComment, title.c_str(), sizeof gScenarioComment - 1);
    return WriteCommentFile(kSaveKindScenario, slot, gScenarioComment, kCommentFileSize);
}

void WriteCommentBytes(int slot, const std::string& bytes) {
    std::string rel;
    if (MakeCommentFilePath(rel, kSaveKindScenario, slot))
        std::ofstream(GamePath(rel), std::ios::binary) << bytes;
}

std::vector<uint8_t> UnitTables() {
    std::vector<uint8_t> bytes;
    // Appends the raw bytes of one table, padding included, so two results are equal only if every
    // table is unchanged.
    auto add = [&](const void* p, std::size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        bytes.insert(bytes.end(), b, b + n);
    };
    add(gUnit, sizeof gUnit);
    add(gLeader, sizeof gLeader);
    add(gForm, sizeof gForm);
    add(&gScenario, sizeof gScenario);
    return bytes;
}

void ScurranInstallation::SetUp() {
    CopyStarterInstallation(dir_.path());
    ASSERT_TRUE(StartHeadlessGame(dir_.path(), "Scurran"));
}

void ScurranInstallation::TearDown() {
    StopHeadlessGame();
}

std::string ScurranInstallation::Bytes(const std::string& relative) const {
    std::ifstream in(Path(relative), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool ScurranInstallation::Exists(const std::string& relative) const {
    return std::filesystem::exists(Path(relative));
}

} // namespace scurrantest
