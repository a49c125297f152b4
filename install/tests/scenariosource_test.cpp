/*
 * Checks how a scenario's text source is parsed and how the parsed sources are built into game
 * files. The parsing tests start from one good text and swap or insert lines, then compare the
 * fields read or the start of the error. The building tests parse the same text, run
 * BuildScenarios on a copy of the installation in a temporary folder, and look at what it leaves
 * there. The last one also loads the built scenario into a headless game and inspects the global
 * unit tables, so building, starting, reading and stopping must keep that order.
 */
#include "install/genscenarios.h"
#include "install/scenariosource.h"

#include "battle/rules/statechecker.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "data/gamefilekinds.h"
#include "data/maprecords.h"
#include "data/rules/gameload.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "shell/core/headlessgame.h"

#include <gtest/gtest.h>

namespace {

using starter::ParseScenarioSource;
using starter::ScenarioSource;

const char kGood[] = "# a comment\n"
                     "slot: 7\n"
                     "title: A Test Battle\n"
                     "nations: 12 16\n"
                     "date: 6 1944\n"
                     "missions: assault defend\n"
                     "region: 62\n"
                     "water: beach\n"
                     "size: 40 30\n"
                     "seed: 42\n"
                     "points: 900 800\n"
                     "unit: 1 4 10 12\n"
                     "briefing:\n"
                     "First line.\n"
                     "\n"
                     "Second: with a colon.\n";

// A bad line in place of a line of kGood, and the error it must give.
struct BadLine {
    const char* replace; // a line of kGood
    const char* with;
    // Compared only with the start of the message, so it may stop short of the full text, but it
    // must begin with the file name and line.
    const char* error;
};

// Swaps one line for one line, so all the others keep their numbers. The text to replace must be a
// complete line of kGood: if it is not found, the position is npos and replace throws.
std::string WithLine(const BadLine& c) {
    std::string text = kGood;
    const std::string line = std::string(c.replace) + "\n";
    text.replace(text.find(line), line.size(), std::string(c.with) + "\n");
    return text;
}

TEST(ScenarioSource, ReadsEveryKeyAndTheBriefingToTheEnd) {
    ScenarioSource s;
    std::string error;
    ASSERT_TRUE(ParseScenarioSource(kGood, "good.txt", s, error)) << error;
    EXPECT_EQ(s.slot, 7);
    EXPECT_EQ(s.title, "A Test Battle");
    EXPECT_EQ(s.nation[0], 12);
    EXPECT_EQ(s.nation[1], 16);
    EXPECT_EQ(s.month, 6);
    EXPECT_EQ(s.year, 1944);
    EXPECT_EQ(s.mission[0], 0);
    EXPECT_EQ(s.mission[1], 3);
    EXPECT_EQ(s.region, 62);
    // The source names a region and no map, and -1 stands for no map slot.
    EXPECT_EQ(s.mapSlot, -1);
    EXPECT_EQ(s.water, starter::ScenarioWater::kBeachLanding);
    EXPECT_EQ(s.width, 40);
    EXPECT_EQ(s.height, 30);
    EXPECT_EQ(s.seed, 42u);
    EXPECT_EQ(s.points[1], 800);
    ASSERT_EQ(s.units.size(), 1u);
    EXPECT_EQ(s.units[0].side, 1);
    EXPECT_EQ(s.units[0].type, 4);
    // The source line is kept with the unit, which lets an error found after parsing still point
    // to it.
    EXPECT_EQ(s.units[0].line, 12);
    // Line ends become CR LF, the blank line survives, and a colon after the "briefing:" line no
    // longer makes a key.
    EXPECT_EQ(s.briefing, "First line.\r\n\r\nSecond: with a colon.\r\n");
}

// Each bad line is named by the file and its line number.
TEST(ScenarioSource, RefusesABadRowWithTheFileAndLine) {
    const BadLine cases[] = {
        {"slot: 7", "slot: 0", "bad.txt:2: 0 is outside 1..998"},
        {"slot: 7", "slot: seven", "bad.txt:2: expected 1 numbers"},
        {"nations: 12 16", "nations: 12", "bad.txt:4: expected 2 numbers"},
        {"date: 6 1944", "date: 13 1944", "bad.txt:5: 13 is outside 1..12"},
        {"date: 6 1944", "date: 6 1950", "bad.txt:5: 1950 is outside 1939..1945"},
        {"missions: assault defend", "missions: attack defend", "bad.txt:6: two missions"},
        {"region: 62", "region: 300", "bad.txt:7: 300 is outside 0..250"},
        {"water: beach", "water: sea", "bad.txt:8: water is dry, river or beach"},
        {"size: 40 30", "size: 40 300", "bad.txt:9: 300 is outside 20..200"},
        {"seed: 42", "seed: 42 43", "bad.txt:10: unexpected \"43\""},
        {"seed: 42", "colour: red", "bad.txt:10: unknown key \"colour\""},
        {"seed: 42", "no colon here", "bad.txt:10: expected \"key: value\""},
        {"seed: 42", "slot: 8", "bad.txt:10: \"slot\" given twice"},
        {"unit: 1 4 10 12", "unit: 1 4 39 12", "bad.txt:12: the unit's hex lies outside"},
        {"unit: 1 4 10 12", "unit: 2 4 10 12", "bad.txt:12: the side is 0 or 1"},
        {"region: 62", "map: 3", "bad.txt:18: give either \"region\" or \"map\""},
        {"seed: 42", "# no seed", "bad.txt:17: no \"seed\""},
        {"briefing:", "briefing: now", "bad.txt:13: the briefing starts on the next line"},
        {"seed: 42", "season: spring", "bad.txt:10: season is desert, summer or winter"},
        {"seed: 42", "visibility: 0", "bad.txt:10: 0 is outside 1..103"},
        {"seed: 42", "location: A place with a name much too long", "bad.txt:10: a location of"},
    };
    for (const BadLine& c : cases) {
        std::string text = WithLine(c);
        if (std::string(c.with) == "map: 3") text.insert(text.find("water:"), "region: 62\n");
        ScenarioSource s;
        std::string error;
        EXPECT_FALSE(ParseScenarioSource(text, "bad.txt", s, error)) << c.with;
        // Searching backwards from position 0 can only match at the very start, so this is a test
        // for a prefix.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.with << " gave " << error;
    }
}

TEST(ScenarioSource, ReadsTheSeasonVisibilityAndLocationWhenGiven) {
    ScenarioSource s;
    std::string error;
    ASSERT_TRUE(ParseScenarioSource(kGood, "good.txt", s, error)) << error;
    // Without the keys the season is left to the region and the visibility is -1, a value outside
    // the 1 to 103 that a source may give.
    EXPECT_EQ(s.season, starter::kRegionSeason);
    EXPECT_EQ(s.visibility, -1);
    std::string text = kGood;
    text.insert(text.find("seed:"), "season: winter\nvisibility: 2\nlocation: Hill 112\n");
    ASSERT_TRUE(ParseScenarioSource(text, "good.txt", s, error)) << error;
    EXPECT_EQ(s.season, 2);
    EXPECT_EQ(s.visibility, 2);
    EXPECT_EQ(s.location, "Hill 112");
}

// A tournament takes slots up to 999 and has no briefing (no list shows one).
TEST(ScenarioSource, ATournamentHasNoBriefing) {
    ScenarioSource s;
    std::string error;
    EXPECT_FALSE(ParseScenarioSource(kGood, "t.txt", s, error, starter::SourceKind::kTournament));
    EXPECT_EQ(error, "t.txt:13: a tournament has no briefing");
    std::string text = kGood;
    text.replace(text.find("slot: 7"), 7, "slot: 999");
    text.erase(text.find("briefing:"));
    ASSERT_TRUE(ParseScenarioSource(text, "t.txt", s, error, starter::SourceKind::kTournament))
        << error;
    EXPECT_EQ(s.slot, 999);
    EXPECT_EQ(s.kind, starter::SourceKind::kTournament);
    EXPECT_FALSE(ParseScenarioSource(text, "s.txt", s, error));
    EXPECT_EQ(error, "s.txt:2: 999 is outside 1..998");
}

// The paged text viewer breaks a line only at "*": each paragraph's last
// line ends with one, and each blank line between paragraphs is one.
TEST(ScenarioSource, PagedBriefingMarksTheParagraphBreaks) {
    // The text's last paragraph gets no "*", and blank lines at the beginning and end are dropped.
    // Two blank lines between paragraphs give two lines of "*". A line of spaces counts as blank,
    // outer spaces are trimmed, and a bare LF comes out as CR LF.
    struct Case {
        const char* source;
        const char* paged;
    } cases[] = {
        {"One\r\n\r\nTwo\r\n", "One*\r\n*\r\nTwo\r\n"},
        {"One\r\nline two\r\n\r\nNext\r\n", "One\r\nline two*\r\n*\r\nNext\r\n"},
        {"\r\n\r\nOne\r\n\r\n\r\nTwo\r\n\r\n", "One*\r\n*\r\n*\r\nTwo\r\n"},
        {"  Indented  \r\n   \r\nNext\n", "Indented*\r\n*\r\nNext\r\n"},
        {"Single line\r\n", "Single line\r\n"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(starter::PagedBriefing(c.source), c.paged) << c.source;
}

// Both files are good by themselves and clash only in slot 7. The middle of the message is
// checked, so the test doesn't depend on which file is named.
TEST(ScenarioSource, RefusesTwoSourcesOfOneSlot) {
    zrtest::TempDir dir;
    dir.Write("a.txt", kGood);
    dir.Write("b.txt", kGood);
    std::vector<ScenarioSource> sources;
    std::string error;
    EXPECT_FALSE(starter::ReadScenarioSources(dir.path(), sources, error));
    EXPECT_NE(error.find("slot 7 is also"), std::string::npos) << error;
}

// A source the game cannot build fails with its file and line and leaves
// no scenario file behind, not even those of the sources before it.
TEST(ScenarioBuild, ABadSourceWritesNothing) {
    const BadLine cases[] = {
        {"nations: 12 16", "nations: 12 10", "second.txt:4: nation 10 has no order-of-battle file"},
        {"region: 62", "map: 42", "second.txt:7: map slot 42 (maps/zrmap42.dat) is missing"},
        {"unit: 1 4 10 12", "unit: 1 999 10 12", "second.txt:12: nation 16 has no unit type 999"},
        {"nations: 12 16", "nations: 12 8", "second.txt:5: nation 8 does not fight in 6/1944"},
        {"title: A Test Battle", "title: WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
         "second.txt:3: the title is wider than the list's row"},
    };
    for (const BadLine& c : cases) {
        zrtest::TempDir dir;
        const auto game = dir.path() / "game";
        std::filesystem::copy(zrtest::GameDir(), game, std::filesystem::copy_options::recursive);
        // The folder is emptied before the build, so any file found in it afterwards was left by
        // the failed build.
        std::filesystem::remove_all(game / "scenarios");
        std::filesystem::create_directories(game / "scenarios");
        std::vector<ScenarioSource> sources(2);
        std::string error;
        ASSERT_TRUE(ParseScenarioSource(kGood, "first.txt", sources[0], error)) << error;
        std::string text = WithLine(c);
        // The second source moves to slot 8 so that it doesn't share slot 7 with the first, and
        // the case's own fault is the one reported.
        text.replace(text.find("slot: 7"), 7, "slot: 8");
        ASSERT_TRUE(ParseScenarioSource(text, "second.txt", sources[1], error)) << error;
        EXPECT_FALSE(starter::BuildScenarios(sources, game, error));
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.with << " gave " << error;
        EXPECT_TRUE(std::filesystem::is_empty(game / "scenarios")) << c.with;
        // Nothing of this name may remain beside the game folder either.
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "game.scenarios"));
    }
}

} // namespace

namespace {

// A fixed force stands on its hexes; the side without one is bought by its
// nation's script and deployed on the map.
TEST(ScenarioBuild, FixedUnitsStandOnTheirHexesBesideABoughtForce) {
    zrtest::TempDir dir;
    const auto game = dir.path() / "game";
    std::filesystem::copy(zrtest::GameDir(), game, std::filesystem::copy_options::recursive);
    std::vector<ScenarioSource> sources(1);
    std::string error;
    ASSERT_TRUE(ParseScenarioSource(kGood, "fixed.txt", sources[0], error)) << error;
    ASSERT_TRUE(starter::BuildScenarios(sources, game, error)) << error;
    ASSERT_TRUE(StartHeadlessGame(game, "fixed force"));
    // Slot 7 is the one kGood names. The checks below read the global tables that this call fills,
    // so it must succeed first.
    ASSERT_EQ(ReadGameFile(kSaveKindScenario, 7, 0, nullptr), 1);
    int onMap[2] = {};
    for (int u = 0; u < gUnitCount; ++u) {
        if (!gUnit[u].inUse) continue;
        // Only units with both coordinates above zero count as on the map. The mask keeps the
        // index within the two sides.
        if (gLoc[u].x > 0 && gLoc[u].y > 0) ++onMap[gUnit[u].side & 1];
        if (gUnit[u].side == 1) {
            // The hex comes from "unit: 1 4 10 12", whose last two numbers are column 10 and row
            // 12. The plus sign promotes the value to int, so a failure prints it as a number even
            // if the field is a character type.
            EXPECT_EQ(+gLoc[u].x, 10);
            EXPECT_EQ(+gLoc[u].y, 12);
        }
    }
    // Side 0 has no unit line, so its units come from the bought force, while side 1 must have
    // exactly its one fixed unit.
    EXPECT_GT(onMap[0], 1);
    EXPECT_EQ(onMap[1], 1);
    EXPECT_TRUE(CheckBattleState().empty());
    StopHeadlessGame();
}

} // namespace
