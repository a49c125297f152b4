// The map commands run as the MAP EDIT screen runs them, on the scripted
// back end: the prompts of the region and hex keys (a cancelled prompt
// changes nothing), regeneration, the beach and river switches with the
// question of who assaults, and the SEASON menu.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "common/testsupport/byvalue.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "mapgen/rules/buildings.h"
#include "mapgen/rules/mapedits.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/screens/mapcommands.h"
#include "mapgen/tests/mapgentestsupport.h"
#include "mapgen/tests/mapscreentestsupport.h"
#include "platform/mapview/mapcursor.h"
#include "platform/toolkit/waits.h"

namespace {

using MapCommands = MapScreens;

int gUndoCopies = 0;
void CountUndoCopy() {
    ++gUndoCopies;
}

// A hex's number by name (the record is packed: never through a member
// pointer, whose field can lie at an odd address).
int16_t HexNumberOf(const HexRecord& h, HexNumber which) {
    return which == HexNumber::Height           ? h.height
           : which == HexNumber::ObstacleHeight ? h.obstacleHeight
                                                : h.density;
}

TEST_F(MapCommands, HexPromptsStoreWhatIsTypedAndACancelChangesNothing) {
    struct Case {
        int key;
        HexNumber field;
        const char* typed; // null: Esc
        int16_t stored;
        int undoCopies;
    } cases[] = {
        {'*', HexNumber::Height, "12", 12, 1},
        {'*', HexNumber::Height, nullptr, 5, 0},
        {'<', HexNumber::ObstacleHeight, "-3", -3, 0},
        {'<', HexNumber::ObstacleHeight, nullptr, 5, 0},
        {'>', HexNumber::Density, "40", 40, 0},
        {'>', HexNumber::Density, nullptr, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, char(c.key)) + (c.typed ? c.typed : " Esc"));
        Start(c.typed ? TypeLine(c.typed) : CancelLine());
        gCursorX = 20;
        gCursorY = 15;
        SetHexNumber(20, 15, c.field, 5);
        gUndoCopies = 0;
        MapEditKeep keep;
        keep.beforeMapChange = CountUndoCopy;
        EXPECT_TRUE(HandleMapEditKey(c.key, keep));
        EXPECT_EQ(HexNumberOf(MutableHex(20, 15), c.field), c.stored);
        EXPECT_EQ(gUndoCopies, c.undoCopies);
        Stop();
    }
}

TEST_F(MapCommands, TheRegionKeyCapsCancelsAndOpensTheGenerator) {
    struct Case {
        const char* typed;  // null: Esc at the prompt
        const char* answer; // to the generate question; null: none asked
        int location;
        bool mapChanged;
    } cases[] = {
        {"300", "n", 249, false},   // a new region, the map kept
        {"40000", "n", 249, false}, // above the last region, not a cancel
        {"137", "y", 137, true},    // a new map of the new region
        {"-5", nullptr, 3, false},  {nullptr, nullptr, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "Esc");
        Start((c.typed ? TypeLine(c.typed) : CancelLine()) + (c.answer ? AnswerKey(c.answer) : ""),
              3);
        // The message's timed wait returns at once (and draws no map): the
        // answer's key then reaches the question that follows it.
        gDisplayDelays = 0;
        const std::vector<uint8_t> before = MapTablesImage();
        MapEditKeep keep;
        EXPECT_EQ(RunRegionWithGeneratorCommand(keep), c.mapChanged);
        EXPECT_EQ(zrtest::ByValue(gScenario.location), c.location);
        EXPECT_EQ(MapTablesImage() != before, c.mapChanged);
        EXPECT_EQ(LogHasText(Log(), "Do you want to generate a new random map?  Y/N "),
                  c.answer != nullptr);
        Stop();
    }
}

TEST_F(MapCommands, FiveHundredAtTheRegionKeyOpensTheGenerator) {
    Start(TypeLine("500") + "press #5\n", 3);
    const std::vector<uint8_t> before = MapTablesImage();
    MapEditKeep keep;
    HandleMapEditKey(',', keep);
    EXPECT_EQ(zrtest::ByValue(gScenario.location), 3);
    EXPECT_TRUE(MapTablesImage() == before);
    EXPECT_TRUE(LogHasText(Log(), "MAP GENERATOR"));
}

TEST_F(MapCommands, TheGeneratorGetsTheKeptOptionsAndGivesBackWhatItLeft) {
    Start("key q\n");
    MapEditKeep keep;
    keep.options.urbanisation = 4;
    keep.options.arid = 1;
    keep.options.settlementOption = 255;
    EXPECT_TRUE(OpenMapGeneratorFromEdit(keep));
    // The screen spent the one-shot options and kept arid.
    EXPECT_EQ(keep.options.urbanisation, -1);
    EXPECT_EQ(keep.options.settlementOption, 0);
    EXPECT_EQ(keep.options.arid, gLastGeneration.arid);
}

TEST_F(MapCommands, EqualsRegeneratesTheRegionAndRemovesTheObjectives) {
    Start("");
    for (int i = 0; i < kObjectiveCount; ++i) {
        gScenario.objectiveX[i] = uint8_t(10 + i);
        gScenario.objectiveY[i] = 10;
    }
    const std::vector<uint8_t> before = MapTablesImage();
    MapEditKeep keep;
    keep.options.savannah = 1;
    keep.options.urbanisation = 2;
    keep.options.climateCode = 5;
    EXPECT_TRUE(HandleMapEditKey('=', keep));
    EXPECT_FALSE(MapTablesImage() == before);
    EXPECT_EQ(gLastGeneration.savannah, 1) << "generated with the kept options";
    EXPECT_EQ(gLastGeneration.urbanisation, 2);
    for (int i = 0; i < kObjectiveCount; ++i) {
        EXPECT_EQ(gScenario.objectiveX[i], 222) << i;
        EXPECT_EQ(gScenario.objectiveY[i], 222) << i;
        EXPECT_EQ(zrtest::ByValue(gLoc[kObjectiveFlagBase + i].x), 0) << i;
    }
    // Only arid and savannah come back from the record.
    EXPECT_EQ(keep.options.savannah, 1);
    EXPECT_EQ(keep.options.urbanisation, 2);
    EXPECT_EQ(keep.options.climateCode, 5);
    EXPECT_NE(Log().find("using Zr Quill map location ID #0 -> Northern Europe"),
              std::string::npos);
}

TEST_F(MapCommands, BeachAndRiverSwitchesExcludeEachOtherAndAskWhoAssaults) {
    struct Case {
        int key;
        uint8_t beach, wideRiver, mission0, mission1;
        const char* script; // the keys answered, one by one
        uint8_t beachAfter, wideRiverAfter, mission0After, mission1After;
        const char* said;
    } cases[] = {
        // River crossing to beach; player 1 assaults, nothing more asked.
        {'$', 0, 1, 0, 3, "y", 1, 0, 0, 3, nullptr},
        // Beach to river crossing; neither side assaults, 1 makes player 2 assault.
        {'^', 1, 0, 1, 2, "y1", 0, 1, 3, 0, "will conduct a river crossing assault"},
        {'$', 0, 0, 2, 1, "y0", 1, 0, 0, 3, "will conduct an amphibious assault"},
        // Any other key warns and leaves the missions.
        {'$', 0, 0, 2, 1, "yx", 1, 0, 2, 1, "This MAY cause problems with your scenario design!"},
        // No: nothing flips, and a normal map asks nothing.
        {'^', 0, 0, 2, 1, "n", 0, 0, 2, 1, nullptr},
        // A beach map turned normal asks nothing either.
        {'$', 1, 0, 2, 1, "Y", 0, 0, 2, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, char(c.key)) + " " + c.script);
        std::string script;
        for (char key : std::string(c.script))
            script += AnswerKey(std::string(1, key));
        Start(script);
        gBeach = c.beach;
        gWideRiver = c.wideRiver;
        gScenario.mission[0] = c.mission0;
        gScenario.mission[1] = c.mission1;
        MapEditKeep keep;
        EXPECT_TRUE(HandleMapEditKey(c.key, keep));
        EXPECT_EQ(gBeach, c.beachAfter);
        EXPECT_EQ(gWideRiver, c.wideRiverAfter);
        EXPECT_EQ(gScenario.mission[0], c.mission0After);
        EXPECT_EQ(gScenario.mission[1], c.mission1After);
        const std::string log = Log();
        if (c.said)
            EXPECT_NE(log.find(c.said), std::string::npos) << log;
        else
            EXPECT_EQ(log.find("NEITHER side"), std::string::npos);
        Stop();
    }
}

TEST_F(MapCommands, TheHouseKeyLocksAndUnlocks) {
    Start("");
    gLastHouseType = -1;
    gLockedHouseType = -1;
    MapEditKeep keep;
    HandleMapEditKey(';', keep);
    gLastHouseType = 12;
    HandleMapEditKey(';', keep);
    EXPECT_EQ(gLockedHouseType, 12);
    HandleMapEditKey(';', keep);
    EXPECT_EQ(gLockedHouseType, -1);
    const std::string log = Log();
    EXPECT_NE(log.find("Houses UNLOCKED "), std::string::npos);
    EXPECT_NE(log.find("Locked house to type 12"), std::string::npos);
    gLastHouseType = -1;
}

TEST_F(MapCommands, EnterAndUnknownKeysAreLeftToTheScreen) {
    Start("");
    MapEditKeep keep;
    for (int key : {int('\r'), int('a'), int('M'), 0})
        EXPECT_FALSE(HandleMapEditKey(key, keep)) << key;
}

TEST_F(MapCommands, TheSeasonMenuIgnoresEscapeAndTakesASeason) {
    Start(AnswerKey("Esc") + "press #3\n");
    gScenario.season = kSeasonSummer;
    RunSeasonMenu();
    EXPECT_EQ(gScenario.season, kSeasonWinter);
    const std::string log = Log();
    EXPECT_NE(log.find("SEASON"), std::string::npos);
    EXPECT_NE(log.find("Desert"), std::string::npos);
}

} // namespace
