#include "install/genscenarios.h"
#include "install/scenariosource.h"

#include "battle/rules/saveroundtrip.h"
#include "battle/rules/statechecker.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "data/battlestate.h"
#include "data/commentfile.h"
#include "data/gamefilekinds.h"
#include "data/maprecords.h"
#include "data/playercontrol.h"
#include "data/rules/gameload.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/unitslots.h"
#include "mapgen/rules/mapinvariants.h"
#include "mapgen/rules/regiontables.h"
#include "platform/text.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/textviewer.h"
#include "shell/core/headlessgame.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>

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

std::vector<starter::ScenarioSource> StarterTournaments() {
    std::vector<starter::ScenarioSource> sources;
    std::string error;
    EXPECT_TRUE(starter::ReadScenarioSources(zrtest::SourceDir() / "install" / "tournaments",
                                             sources, error, starter::SourceKind::kTournament))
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
        EXPECT_EQ(zrtest::ReadText(zrtest::GameDir() / SlotFile(s.slot, "txt")),
                  starter::PagedBriefing(s.briefing));
    }
}

// The lines the paged text viewer draws, caught through the text hook.
std::vector<std::string> gShownLines;
void CatchLine(const GfxPane*, int32_t, int32_t, const uint8_t*, const char* text) {
    gShownLines.emplace_back(text ? text : "");
}

// The first word of each paragraph of a briefing source.
std::set<std::string> ParagraphStarts(const std::string& briefing) {
    std::set<std::string> starts;
    std::istringstream in(briefing);
    std::string line;
    bool blank = true;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string first;
        if (!(words >> first)) {
            blank = true;
            continue;
        }
        if (blank) starts.insert(first);
        blank = false;
    }
    return starts;
}

// Each saved map loads as the load-map screen reads it, at its size, and
// the screen's row shows its title.
TEST(StarterScenarios, EachSavedMapLoadsWithItsTitle) {
    std::vector<starter::MapSource> maps;
    std::string error;
    ASSERT_TRUE(starter::ReadMapSources(zrtest::SourceDir() / "install" / "maps", maps, error))
        << error;
    EXPECT_GE(maps.size(), 4u);
    zrtest::TempDir dir;
    fs::copy(zrtest::GameDir(), dir.path(), fs::copy_options::recursive);
    ASSERT_TRUE(StartHeadlessGame(dir.path(), "map test"));
    for (const starter::MapSource& m : maps) {
        const SaveChunkList list = MapLoadChunkList();
        ASSERT_EQ(ReadGameFile(kSaveKindMap, m.slot, 0, &list), 1) << m.file;
        EXPECT_EQ(gMaxX, m.width) << m.file;
        EXPECT_EQ(gMaxY, m.height) << m.file;
        ReadMapComment(m.slot);
        EXPECT_EQ(gMapComment, m.title) << m.file;
    }
    StopHeadlessGame();
}

// Every saved map, scenario and tournament of the installation keeps the
// map's invariants as the game loads it, but for the faults still known.
TEST(StarterScenarios, EachMapKeepsTheMapInvariants) {
    std::vector<starter::MapSource> maps;
    std::string error;
    ASSERT_TRUE(starter::ReadMapSources(zrtest::SourceDir() / "install" / "maps", maps, error))
        << error;
    struct File {
        int kind, slot;
        std::string name;
    };
    std::vector<File> files;
    for (const starter::MapSource& m : maps)
        files.push_back({kSaveKindMap, m.slot, m.file});
    for (const starter::ScenarioSource& s : StarterSources())
        files.push_back({kSaveKindScenario, s.slot, s.file});
    for (const starter::ScenarioSource& s : StarterTournaments())
        files.push_back({kSaveKindTournament, s.slot, s.file});
    zrtest::TempDir dir;
    fs::copy(zrtest::GameDir(), dir.path(), fs::copy_options::recursive);
    MapFaultCounts total{};
    for (const File& f : files) {
        ASSERT_TRUE(StartHeadlessGame(dir.path(), "map check"));
        const SaveChunkList list = MapLoadChunkList();
        ASSERT_EQ(ReadGameFile(f.kind, f.slot, 0, f.kind == kSaveKindMap ? &list : nullptr), 1)
            << f.name;
        // A map file carries no objectives: those of the battle that loads it count.
        if (f.kind == kSaveKindMap)
            for (int k = 0; k < kObjectiveCount; ++k)
                gScenario.objectiveX[k] = gScenario.objectiveY[k] = 222;
        const std::vector<MapFault> faults = CheckMapInvariants();
        const MapFaultCounts counts = CountMapFaults(faults);
        for (int k = 0; k < kMapFaultKinds; ++k)
            total[k] += counts[k];
        if (!faults.empty())
            std::printf("%s: %s; first at %d, %d: %s\n", f.name.c_str(),
                        MapFaultSummary(counts).c_str(), faults.front().x, faults.front().y,
                        faults.front().what.c_str());
        StopHeadlessGame();
    }
    std::printf("map faults of the starter files: %s\n", MapFaultSummary(total).c_str());
    // The arms are counted on the maps the battle location pickers give the
    // starter files' pairs.
    for (int k = 0; k < kMapFaultKinds; ++k)
        EXPECT_EQ(total[k], 0) << MapFaultName(MapFaultKind(k));
}

// The main menu's description pane shows a briefing's paragraphs apart: an
// empty line between two paragraphs, and each paragraph on a line of its own.
TEST(StarterScenarios, TheBriefingShowsItsParagraphsApart) {
    zrtest::TempDir dir;
    fs::copy(zrtest::GameDir(), dir.path(), fs::copy_options::recursive);
    ASSERT_TRUE(StartHeadlessGame(dir.path(), "briefing test"));
    const TextHook saved = gTextHook;
    SetTextHook(CatchLine);
    SetCurrentFont(gFontValue);
    for (const starter::ScenarioSource& s : StarterSources()) {
        gShownLines.clear();
        // The description pane's rectangle.
        ShowTextFile(SlotFile(s.slot, "txt").c_str(), 345, 55, 580, 326, 0, 0);
        const std::set<std::string> starts = ParagraphStarts(s.briefing);
        int gaps = 0;
        for (size_t i = 0; i + 1 < gShownLines.size(); ++i) {
            if (!gShownLines[i].empty()) continue;
            ++gaps;
            const std::string next = gShownLines[i + 1].substr(0, gShownLines[i + 1].find(' '));
            EXPECT_TRUE(starts.count(next)) << s.file << ": \"" << gShownLines[i + 1] << "\"";
        }
        EXPECT_GE(gaps, 1) << s.file;
    }
    SetTextHook(saved);
    StopHeadlessGame();
}

// Each scenario and tournament loads as the game loads it, with both forces
// on the map, a sound battle state and a save that reads back to the same
// bytes.
TEST(StarterScenarios, EachLoadsSoundAndSavesTheSameBytes) {
    zrtest::TempDir dir;
    fs::copy(zrtest::GameDir(), dir.path(), fs::copy_options::recursive);
    std::vector<starter::ScenarioSource> sources = StarterSources();
    const std::vector<starter::ScenarioSource> tournaments = StarterTournaments();
    EXPECT_GE(tournaments.size(), 2u);
    sources.insert(sources.end(), tournaments.begin(), tournaments.end());
    for (const starter::ScenarioSource& s : sources) {
        ASSERT_TRUE(StartHeadlessGame(dir.path(), "scenario test"));
        const int kind =
            s.kind == starter::SourceKind::kTournament ? kSaveKindTournament : kSaveKindScenario;
        GameFileLoadError why{};
        ASSERT_EQ(ReadGameFile(kind, s.slot, 0, nullptr, &why), 1) << s.file;
        // A tournament's start counts the units the file holds.
        if (kind == kSaveKindTournament) CountUnits(-1);
        EXPECT_EQ(+gEmail.password[0][0], 0) << s.file;
        EXPECT_EQ(+gEmail.password[1][0], 0) << s.file;
        EXPECT_EQ(+gScenario.nation[0], s.nation[0]) << s.file;
        EXPECT_EQ(+gScenario.nation[1], s.nation[1]) << s.file;
        EXPECT_GE(FirstUnitOfSide(0), 0) << s.file;
        EXPECT_GE(FirstUnitOfSide(1), 0) << s.file;
        // The conditions are the source's, not those of a region picked for
        // the nations and the date.
        if (!s.location.empty()) {
            EXPECT_EQ(gScenario.locationName, s.location) << s.file;
        } else if (s.region >= 0) {
            EXPECT_STREQ(gScenario.locationName, RegionNameOf(s.region)) << s.file;
        }
        if (s.season >= 0) {
            EXPECT_EQ(+gScenario.season, s.season) << s.file;
        }
        if (s.visibility > 0) {
            EXPECT_EQ(+gScenario.visibility, s.visibility) << s.file;
        }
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

// The installation's maps, scenarios and tournaments come out byte for
// byte the same from every build: a second run of the installation's
// generator gives the same files.
TEST(StarterScenarios, TwoBuildsGiveTheSameBytes) {
    zrtest::TempDir dir;
    const fs::path game = dir.path() / "game";
    const fs::path generator = zrtest::BinDir().parent_path() / "tools" / "zr_mkinstall";
    const std::string command = "\"" + generator.string() + "\" \"" +
                                (zrtest::SourceDir() / "install").string() + "\" \"" +
                                game.string() + "\" 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const char* folders[] = {"maps", "scenarios", "Tournaments"};
    // The slot files of a folder; the scenario folder also holds the shell's texts.
    const auto slotFiles = [](const fs::path& folder) {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) {
            const std::string name = e.path().filename().string();
            for (const char* prefix : {"zrscn", "zrmap", "ZrTScn"})
                if (name.rfind(prefix, 0) == 0) names.insert(name);
        }
        return names;
    };
    for (const char* folder : folders) {
        const std::set<std::string> built = slotFiles(game / folder);
        const std::set<std::string> installed = slotFiles(zrtest::GameDir() / folder);
        EXPECT_EQ(built, installed) << folder;
        EXPECT_FALSE(built.empty()) << folder;
        for (const std::string& name : built) {
            const std::string bytes = zrtest::ReadText(game / folder / name);
            EXPECT_FALSE(bytes.empty()) << name;
            EXPECT_TRUE(bytes == zrtest::ReadText(zrtest::GameDir() / folder / name)) << name;
        }
    }
}

} // namespace
