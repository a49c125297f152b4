// The saved maps' sources, the maps the builders make of them, and the
// scenarios and tournaments built on a saved map.
#include "install/genscenarios.h"
#include "install/mapsource.h"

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
#include "data/tilelayers.h"
#include "mapgen/rules/regiontables.h"
#include "shell/core/headlessgame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

namespace fs = std::filesystem;
using starter::MapSource;
using starter::MapTouchKind;
using starter::ParseMapSource;

// Checks the path from source text to playable files: text is parsed into map and battle sources,
// the builder writes them into a game folder, and a headless game reads them back. The parser
// tests need only text or a temporary folder, while the build tests each work on their own copy of
// the installation. Both base texts are valid, and the refusal tests change one line at a time, so
// the line order here fixes the line numbers in the expected errors. The order is build, start the
// game, then load, because the checks read the game's global state.
const char kMap[] = "# a map\n"
                    "slot: 3\n"
                    "title: A Test Map\n"
                    "region: 126\n"
                    "size: 40 30\n"
                    "season: winter\n"
                    "seed: 7\n"
                    "paved: 1 10 38 12\n"
                    "stream: 20 1 21 28\n"
                    "rivers: 2\n"
                    "town: 10 20 3\n";

// A battle on map slot 3 of kMap.
const char kBattle[] = "slot: 4\n"
                       "title: On the Test Map\n"
                       "nations: 12 16\n"
                       "date: 7 1944\n"
                       "missions: advance defend\n"
                       "map: 3\n"
                       "size: 40 30\n"
                       "seed: 11\n"
                       "points: 700 600\n"
                       "visibility: 5\n";

std::string Replaced(std::string text, const std::string& line, const std::string& with) {
    text.replace(text.find(line + "\n"), line.size() + 1, with.empty() ? "" : with + "\n");
    return text;
}

TEST(MapSource, ReadsEveryKeyAndTheTouchUpsInOrder) {
    MapSource m;
    std::string error;
    ASSERT_TRUE(ParseMapSource(kMap, "map.txt", m, error)) << error;
    EXPECT_EQ(m.slot, 3);
    EXPECT_EQ(m.title, "A Test Map");
    EXPECT_EQ(m.region, 126);
    EXPECT_EQ(m.width, 40);
    EXPECT_EQ(m.height, 30);
    // Winter is 2, counting from zero in the order desert, summer, winter.
    EXPECT_EQ(m.season, 2);
    EXPECT_EQ(m.seed, 7u);
    ASSERT_EQ(m.touches.size(), 4u);
    EXPECT_EQ(m.touches[0].kind, MapTouchKind::kPavedRoad);
    EXPECT_EQ(m.touches[0].x1, 38);
    EXPECT_EQ(m.touches[0].y1, 12);
    EXPECT_EQ(m.touches[0].line, 8);
    EXPECT_EQ(m.touches[1].kind, MapTouchKind::kStream);
    EXPECT_EQ(m.touches[2].kind, MapTouchKind::kRivers);
    EXPECT_EQ(m.touches[2].a, 2);
    EXPECT_EQ(m.touches[3].kind, MapTouchKind::kTown);
    EXPECT_EQ(m.touches[3].x0, 10);
    EXPECT_EQ(m.touches[3].a, 3);
}

// Each bad line is named by the file and its line number.
TEST(MapSource, RefusesABadRowWithTheFileAndLine) {
    const struct {
        const char* replace;
        const char* with;
        const char* error;
    } cases[] = {
        {"slot: 3", "slot: 100", "bad.txt:2: 100 is outside 1..99"},
        {"title: A Test Map", "title: A title longer than the list's row of a map",
         "bad.txt:3: a title of 1..32 letters"},
        {"region: 126", "region: 251", "bad.txt:4: 251 is outside 0..250"},
        {"size: 40 30", "size: 40 19", "bad.txt:5: 19 is outside 20..200"},
        {"season: winter", "season: spring", "bad.txt:6: season is desert, summer or winter"},
        {"seed: 7", "seed: 7\nslot: 4", "bad.txt:8: \"slot\" given twice"},
        {"seed: 7", "", "bad.txt:11: no \"seed\""},
        {"paved: 1 10 38 12", "paved: 1 10 40 12", "bad.txt:8: a hex lies outside the map"},
        {"paved: 1 10 38 12", "paved: 0 10 38 30", "bad.txt:8: a hex lies outside the map"},
        {"paved: 1 10 38 12", "track: 5 5 5 5", "bad.txt:8: the line starts where it ends"},
        {"paved: 1 10 38 12", "railway: 1 2 3", "bad.txt:8: expected 4 numbers"},
        {"rivers: 2", "rivers: 11", "bad.txt:10: 11 is outside 1..10"},
        {"town: 10 20 3", "town: 10 20 0", "bad.txt:11: 0 is outside 1..20"},
        {"town: 10 20 3", "town: 10 29 3", "bad.txt:11: a hex lies outside the map's inner"},
        {"town: 10 20 3", "bridge: 10 20", "bad.txt:11: unknown key \"bridge\""},
        {"town: 10 20 3", "no colon", "bad.txt:11: expected \"key: value\""},
        {"size: 40 30", "", "bad.txt:7: \"size\" comes before the touch-ups"},
    };
    for (const auto& c : cases) {
        MapSource m;
        std::string error;
        EXPECT_FALSE(ParseMapSource(Replaced(kMap, c.replace, c.with), "bad.txt", m, error))
            << c.with;
        // rfind from position 0 tests for a prefix, so a message may go on after the expected
        // text.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.with << " gave " << error;
    }
}

// Each file is valid alone; the clash shows only when the folder is read as a whole.
TEST(MapSource, RefusesTwoSourcesOfOneSlot) {
    zrtest::TempDir dir;
    dir.Write("a.txt", kMap);
    dir.Write("b.txt", kMap);
    std::vector<MapSource> maps;
    std::string error;
    EXPECT_FALSE(starter::ReadMapSources(dir.path(), maps, error));
    EXPECT_NE(error.find("slot 3 is also"), std::string::npos) << error;
}

// An installation copy without maps, scenarios or tournaments.
class MapBuild : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::copy(zrtest::GameDir(), game_, fs::copy_options::recursive);
        for (const char* folder : {"maps", "scenarios", "Tournaments"}) {
            // Emptied and then made again, so whatever a test finds here came from its own build,
            // and is_empty has an existing folder to look at.
            fs::remove_all(game_ / folder);
            fs::create_directories(game_ / folder);
        }
    }
    // Tests of a refused build never start the game, hence the flag. The game stops here, before
    // the members are destroyed and the temporary folder with them.
    void TearDown() override {
        if (started_) StopHeadlessGame();
    }
    // The map is always kMap in slot 3; an empty string leaves out the scenario or the tournament.
    // The names "battle.txt" and "t.txt" return in the build errors that the tests expect.
    starter::StarterContent Content(const std::string& battle, const std::string& tournament) {
        starter::StarterContent c;
        std::string error;
        c.maps.resize(1);
        EXPECT_TRUE(ParseMapSource(kMap, "map.txt", c.maps[0], error)) << error;
        if (!battle.empty()) {
            c.scenarios.resize(1);
            EXPECT_TRUE(starter::ParseScenarioSource(battle, "battle.txt", c.scenarios[0], error))
                << error;
        }
        if (!tournament.empty()) {
            c.tournaments.resize(1);
            EXPECT_TRUE(starter::ParseScenarioSource(tournament, "t.txt", c.tournaments[0], error,
                                                     starter::SourceKind::kTournament))
                << error;
        }
        return c;
    }
    // A failed assertion here leaves only this helper, with started_ still false, so TearDown does
    // not stop a game that never started.
    void Start() {
        ASSERT_TRUE(StartHeadlessGame(game_, "map build"));
        started_ = true;
    }
    bool LoadMap() {
        const SaveChunkList list = MapLoadChunkList();
        return ReadGameFile(kSaveKindMap, 3, 0, &list) == 1;
    }
    zrtest::TempDir dir_;
    // Declared after dir_ because its initializer uses dir_.path(), and members are initialized in
    // order of declaration.
    fs::path game_ = dir_.path() / "game";
    bool started_ = false;
};

// The map comes back as the load-map screen reads it, with its title, and
// the builders' touch-ups on it: the paved road from the west edge to the
// east, the river, and the town's houses.
TEST_F(MapBuild, TheMapLoadsWithItsTitleAndTouchUps) {
    std::string error;
    ASSERT_TRUE(starter::BuildStarterContent(Content("", ""), game_, error)) << error;
    Start();
    ASSERT_TRUE(LoadMap());
    EXPECT_EQ(gMaxX, 40);
    EXPECT_EQ(gMaxY, 30);
    ReadMapComment(3);
    EXPECT_STREQ(gMapComment, "A Test Map");
    EXPECT_TRUE(HexAt(1, 10).flags & kHexPavedRoad);
    EXPECT_TRUE(HexAt(38, 12).flags & kHexPavedRoad);
    int water = 0, houses = 0, bridges = 0;
    // Only the inner hexes are counted, x 1..38 and y 1..28.
    for (int x = 1; x < 39; ++x)
        for (int y = 1; y < 29; ++y) {
            const uint32_t f = HexAt(x, y).flags;
            // The stream runs from x = 20 to x = 21; three columns of slack on both sides give
            // 17..24.
            if (x >= 17 && x <= 24 && (f & kHexWater)) ++water;
            // The box around the town's centre at 10,20 spans x 7..13 and y 17..23.
            if (std::abs(x - 10) <= 3 && std::abs(y - 20) <= 3 &&
                (f & (kHexStoneBuilding | kHexWoodenBuilding)))
                ++houses;
            if (f & (kHexWoodenBridge | kHexStoneBridge)) ++bridges;
        }
    // Rows 1 to 28 with one water hex each make 28.
    EXPECT_GE(water, 28); // a river at least a hex wide, top to bottom
    EXPECT_GT(houses, 0);
    EXPECT_GT(bridges, 0); // the paved road crosses the river
}

// A scenario and a tournament on the saved map play on its ground, in its
// region and season; the tournament carries no password.
TEST_F(MapBuild, BattlesOnTheMapPlayOnItsGround) {
    std::string tournament = kBattle;
    tournament.replace(tournament.find("slot: 4"), 7, "slot: 12");
    std::string error;
    ASSERT_TRUE(starter::BuildStarterContent(Content(kBattle, tournament), game_, error)) << error;
    Start();
    ASSERT_TRUE(LoadMap());
    // A copy, because reading the battles below fills the same gTerrain.
    std::vector<int16_t> terrain(gTerrain, gTerrain + kMapHexes);
    for (const int kind : {kSaveKindScenario, kSaveKindTournament}) {
        SCOPED_TRACE(kind);
        const int slot = kind == kSaveKindScenario ? 4 : 12;
        ASSERT_EQ(ReadGameFile(kind, slot, 0, nullptr), 1);
        EXPECT_TRUE(std::equal(terrain.begin(), terrain.end(), gTerrain));
        EXPECT_STREQ(gScenario.locationName, RegionNameOf(126));
        // The battle text names no region or season; both values come from the map, while the
        // visibility of 5 is the battle's own.
        EXPECT_EQ(+gScenario.season, 2);
        EXPECT_EQ(+gScenario.visibility, 5);
        EXPECT_EQ(+gEmail.password[0][0], 0);
        EXPECT_EQ(+gEmail.password[1][0], 0);
    }
    ReadTournamentComment(12);
    EXPECT_STREQ(gTournamentComment, "On the Test Map");
    EXPECT_FALSE(fs::exists(game_ / "Tournaments" / "ZrTScn012.txt"));
}

// A battle on a saved map has the map's size.
TEST_F(MapBuild, ABattleOfAnotherSizeThanItsMapIsRefused) {
    std::string battle = kBattle;
    battle.replace(battle.find("size: 40 30"), 11, "size: 40 40");
    std::string error;
    EXPECT_FALSE(starter::BuildStarterContent(Content(battle, ""), game_, error));
    EXPECT_EQ(error, "battle.txt:6: map slot 3 is 40 x 30, not 40 x 40");
    EXPECT_TRUE(fs::is_empty(game_ / "maps"));
}

// A source that cannot be built, even the last one, leaves no map,
// scenario or tournament file behind.
TEST_F(MapBuild, ABadTournamentWritesNoMapOrScenario) {
    // Nation 10 passes the parser and fails in the build, where the map and scenario beside it are
    // valid. Their folders must stay empty all the same.
    std::string tournament = kBattle;
    tournament.replace(tournament.find("nations: 12 16"), 14, "nations: 12 10");
    std::string error;
    EXPECT_FALSE(starter::BuildStarterContent(Content(kBattle, tournament), game_, error));
    EXPECT_EQ(error, "t.txt:3: nation 10 has no order-of-battle file");
    for (const char* folder : {"maps", "scenarios", "Tournaments"})
        EXPECT_TRUE(fs::is_empty(game_ / folder)) << folder;
    // This path lies beside the game folder, not inside it, so the loop above does not cover it.
    EXPECT_FALSE(fs::exists(dir_.path() / "game.scenarios"));
}

} // namespace
