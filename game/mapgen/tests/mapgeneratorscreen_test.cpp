// The MAP GENERATOR screen run as a player would, on the scripted back end:
// its buttons and list, the prompts of its variables, generating as often
// as wanted, and what it leaves behind.
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "common/pngfile.h"
#include "common/testsupport/goldenpicture.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "data/battleoptions.h"
#include "data/scenario.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/regiontables.h"
#include "mapgen/screens/mapgeneratorscreen.h"
#include "mapgen/tests/mapgentestsupport.h"
#include "mapgen/tests/mapscreentestsupport.h"
#include "platform/filehelpers.h"
#include "platform/gamefolder.h"
#include "platform/mapview/mapview.h"

namespace {

using MapGeneratorScreen = MapScreens;

// The last line of the log that starts with `prefix`.
std::string LastLine(const std::string& log, const std::string& prefix) {
    std::string found;
    std::size_t at = 0;
    while ((at = log.find("\n" + prefix, at)) != std::string::npos) {
        ++at;
        found = log.substr(at, log.find('\n', at) - at);
    }
    return found;
}

// The caption of value button `id` as the screen last showed it.
std::string ShownValue(const std::string& log, int id) {
    const std::string line = LastLine(log, "button " + std::to_string(id) + " ");
    return line.empty() ? "" : line.substr(line.rfind(' ') + 1);
}

TEST_F(MapGeneratorScreen, ShowsItsButtonsAndTheTwentyTwoVariables) {
    const auto shot = ShotPath("generator.png");
    Start("shot " + shot.string() + "\npress #5\n", 137);
    RunMapGeneratorScreen();
    const std::string log = Log();
    struct Button {
        int id;
        const char* hotkey;
        const char* help;
    } buttons[] = {
        {2, "+", "Zoom the Map"},
        {3, "-", "Unzoom the Map"},
        {5, "q", "Quit and return to Map Editor [q]"},
        {6, "s", "Save Map to Disc [s]"},
        {7, "g", "Generate a Random Map using these variables [g]"},
        {4, "?", "Goto the Help Screen [?]"},
        {9, "-", "Set Road Code variable"},
        {24, "-", "Set Terrain Modifier variable"},
        {29, "-", "Set Season (Desert,Summer,Winter)"},
    };
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.id);
        const std::string line = LastLine(log, "button " + std::to_string(b.id) + " ");
        ASSERT_FALSE(line.empty()) << log;
        EXPECT_NE(line.find(std::string(" ") + b.hotkey + " "), std::string::npos) << line;
        EXPECT_NE(log.find("help " + std::to_string(b.id) + " " + b.help), std::string::npos);
    }
    for (int id = 8; id <= 29; ++id)
        EXPECT_NE(LastLine(log, "button " + std::to_string(id) + " "), "") << id;
    // The region's own values, three digits each.
    EXPECT_EQ(ShownValue(log, 14), "009"); // Forest River's tree level
    EXPECT_EQ(ShownValue(log, 29), "001");
    EXPECT_TRUE(LogHasText(log, "MAP GENERATOR"));
    EXPECT_TRUE(LogHasText(log, "Ter Mod Code"));
    EXPECT_EQ(log.find("\nlayout "), std::string::npos) << log.substr(log.find("\nlayout "), 300);
    const auto picture = zr::ReadPng(shot);
    ASSERT_TRUE(picture.has_value());
    zrtest::ExpectGoldenPicture(*picture,
                                zrtest::SourceDir() / "game/mapgen/tests/golden/mapgenerator.png");
}

TEST_F(MapGeneratorScreen, TypedAnswersGoThroughTheirRules) {
    Start("press #9\n" + TypeLine("300") +   // road code
          "press #24\n" + TypeLine("-2") +   // terrain modifier
          "press #13\n" + CancelLine() +     // hill base: an empty answer
          "press #17\n" + TypeLine("-40") +  // rough keeps a negative answer
          "press #25\n" + TypeLine("1200") + // lakes
          "press #28\n" + TypeLine("1") +    // savannah
          "press #27\n" + TypeLine("1") +    // arid turns savannah off
          "press #5\n");
    RunMapGeneratorScreen();
    const std::string log = Log();
    EXPECT_EQ(gRoadCode, 255);
    EXPECT_EQ(gTerrainModCode, 7);
    EXPECT_EQ(gLakeLevel, 999);
    EXPECT_EQ(ShownValue(log, 13), "001");
    EXPECT_EQ(ShownValue(log, 17), "-040");
    EXPECT_EQ(ShownValue(log, 27), "001");
    EXPECT_EQ(ShownValue(log, 28), "000");
    EXPECT_EQ(gArid, 1) << "the flags go to the generator when the screen closes";
    EXPECT_EQ(gSavannah, 0);
    EXPECT_TRUE(LogHasText(log, "Enter new Road Code : "));
    EXPECT_EQ(log.find("\nlayout "), std::string::npos) << log.substr(log.find("\nlayout "), 300);
}

// Season 3 is no season: nothing changes and nothing more is asked. Winter
// hides the arid and savannah rows and leaves the region table alone.
TEST_F(MapGeneratorScreen, TheSeasonPrompt) {
    uint8_t row[kRegionByteColumns];
    std::memcpy(row, RegionBytesOf(21), sizeof row);
    Start("press #29\n" + TypeLine("3") + "press #29\n" + TypeLine("2") + "key q\n", 21);
    RunMapGeneratorScreen();
    const std::string log = Log();
    EXPECT_FALSE(LogHasText(log, "Set Jungle (1) or not (0): "));
    EXPECT_EQ(gScenario.season, kSeasonWinter);
    EXPECT_EQ(gScenario.climate, 2);
    EXPECT_EQ(std::memcmp(row, RegionBytesOf(21), sizeof row), 0);
    const std::size_t lastMenu = log.rfind("button 5 ");
    EXPECT_EQ(log.find("button 27 ", lastMenu), std::string::npos);
    EXPECT_EQ(ShownValue(log, 29), "002");
}

TEST_F(MapGeneratorScreen, SummerAsksForTheJungle) {
    Start("press #29\n" + TypeLine("1") + TypeLine("1") + "key q\n");
    RunMapGeneratorScreen();
    EXPECT_TRUE(LogHasText(Log(), "Set Jungle (1) or not (0): "));
    EXPECT_EQ(gScenario.season, kSeasonSummer);
    EXPECT_EQ(gScenario.climate, kJungleTheatre);
    EXPECT_EQ(gJungleMap, 1);
}

// A battle location picker left urbanisation 0: the screen empties it to
// "none" on entry, so its first map is built with the listed urbanisation.
TEST_F(MapGeneratorScreen, TheFirstMapTakesTheListedUrbanisation) {
    Start("press #8\n" + TypeLine("7") + "key g\n" + Pace() + "press #5\n", 56);
    gUrbanisation = 0;
    gUrbanisationOverride = 3;
    RunMapGeneratorScreen();
    EXPECT_EQ(gLastGeneration.urbanisation, -1) << "no picked urbanisation stood in";
    EXPECT_EQ(gUrbanisation, -1);
    EXPECT_GE(gUrbanLevel, 7) << "the listed urbanisation built the map";
}

TEST_F(MapGeneratorScreen, GeneratesAsOftenAsWanted) {
    Start("key g\n" + AnswerKey("g") + AnswerKey("g") + Pace() + "press #5\n");
    const std::vector<uint8_t> before = MapTablesImage();
    RunMapGeneratorScreen();
    const std::string log = Log();
    std::size_t generations = 0;
    for (std::size_t at = 0; (at = log.find("Generating map", at)) != std::string::npos; ++at)
        ++generations;
    EXPECT_EQ(generations, 3u);
    EXPECT_FALSE(MapTablesImage() == before);
}

// The screen opens on the part of the map the screen that opened it showed:
// it puts the cursor on hex (50, 40) but does not move the view there.
TEST_F(MapGeneratorScreen, TheViewStaysWhereTheCallerLeftIt) {
    Start("press #5\n");
    gViewOriginX = 2;
    gViewOriginY = 4;
    RunMapGeneratorScreen();
    EXPECT_EQ(gViewOriginX, 2);
    EXPECT_EQ(gViewOriginY, 4);
}

TEST_F(MapGeneratorScreen, EscapeLeavesAndReentryBringsBackTheRegionsValues) {
    Start("press #15\n" + TypeLine("77") + AnswerKey("Esc") + "await #5\npress #5\n", 137);
    RunMapGeneratorScreen();
    EXPECT_EQ(gOrchardLevel, 77) << "a hand-set global stays after the screen";
    RunMapGeneratorScreen();
    EXPECT_EQ(gOrchardLevel, RegionBytesOf(137)[kRegionOrchards]);
}

// Without its button sheet the screen ends the game with the sheet's name and
// the exit code of a missing archive, before a screen without buttons shows.
TEST_F(MapGeneratorScreen, ASheetThatDoesNotLoadEndsTheGameWithItsName) {
    Start("press #5\n", 137);
    zrtest::TempDir empty;
    EXPECT_EXIT(
        {
            ReleaseButtonSheet();
            SetGameFolder(empty.path());
            RunMapGeneratorScreen();
        },
        ::testing::ExitedWithCode(4), "Shape file not loaded: newbut.shp");
}

} // namespace
