// The scenario data dialog's values and the briefing file, on a scenario
// loaded from a copy of the starter installation.
#include "common/safefile.h"
#include "data/scenario.h"
#include "scenutil/core/scenariodata.h"
#include "scenutil/core/unitreport.h"
#include "scenutil/tests/scurrantestinstall.h"

#include <cerrno>
#include <cstring>

namespace {

using scurran::ScenarioDataValues;

// Every test gets a fresh installation with scenario 901 written to disk and loaded back through
// the utility's loader. Its two units put one on each side, and gScenario holds the loaded header,
// which the tests then change directly.
class ScenarioData : public scurrantest::ScurranInstallation {
  protected:
    void SetUp() override {
        ScurranInstallation::SetUp();
        ASSERT_TRUE(scurrantest::WriteTestScenario(901, "Data", 2));
        ASSERT_TRUE(scurran::LoadSelectedScenario(*state_, 901, "Data").scenarioButtons);
    }
};

TEST_F(ScenarioData, ShownValuesSitInsideTheControlsRanges) {
    gScenario.year = 52;
    gScenario.month = 0;
    gScenario.mapEdge[0] = 3;
    gScenario.mapEdge[1] = 0;
    std::strcpy(gScenario.locationName, "Arnhem Bridge");
    const ScenarioDataValues v = scurran::ReadScenarioData();
    // Values beyond a control's range come back at its nearest end: year 52 as 49, month 0 as 1,
    // map side 3 as 1. The unary plus turns a byte-sized value into an int, so that a failure
    // prints a number and not a character.
    EXPECT_EQ(+v.year, 49);
    EXPECT_EQ(+v.month, 1);
    EXPECT_EQ(+v.p1Side, 1);
    EXPECT_EQ(v.location, "Arnhem Bridge");
    // Closing stores what the dialog showed.
    EXPECT_EQ(scurran::StoreScenarioData(v), "");
    // The header itself now holds the limited values, so closing the dialog without an edit can
    // still change a scenario that was out of range.
    EXPECT_EQ(+gScenario.year, 49);
    EXPECT_EQ(+gScenario.month, 1);
    EXPECT_EQ(+gScenario.mapEdge[0], 1);
}

TEST_F(ScenarioData, StoredValuesFollowTheirRules) {
    struct Case {
        const char* what;
        const char* location;
        const char* length;
        int storedLength;
        const char* storedLocation;
    };
    const Case cases[] = {
        {"length 0 stores 1", "Kursk", "0", 1, "Kursk"},
        {"length 200 stores 90", "Kursk", "200", 90, "Kursk"},
        {"length not a number keeps the old one", "Kursk", "12a", 20, "Kursk"},
        {"length with blanks", "Kursk", " 35 ", 35, "Kursk"},
        {"30 characters keep their first 15", "Prokhorovka Station and Hills", "20", 20,
         "Prokhorovka Sta"},
        {"empty location", "", "20", 20, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset for each case: the case before "12a" stores 90, and only a fresh 20 shows that the
        // old length was kept.
        gScenario.gameLength = 20;
        // No terminator is left in the field, so the string comparison below passes only if
        // storing writes one, even for the empty location.
        std::memset(gScenario.locationName, 'x', sizeof gScenario.locationName);
        ScenarioDataValues v = scurran::ReadScenarioData();
        v.location = c.location;
        v.length = c.length;
        // The two sides must differ, or the store is refused and none of the rules for length and
        // location is reached.
        v.p1Side = 0;
        v.p2Side = 1;
        EXPECT_EQ(scurran::StoreScenarioData(v), "");
        EXPECT_EQ(+gScenario.gameLength, +c.storedLength);
        EXPECT_STREQ(gScenario.locationName, c.storedLocation);
    }
}

TEST_F(ScenarioData, EqualMapSidesAreRefusedUntilChanged) {
    gScenario.mapEdge[0] = gScenario.mapEdge[1] = 1;
    gScenario.gameLength = 20;
    ScenarioDataValues v = scurran::ReadScenarioData();
    v.length = "40";
    EXPECT_EQ(scurran::StoreScenarioData(v), "Map sides are the same - cannot close!");
    // The new length 40 was not stored, so the sides are checked before the length is written.
    EXPECT_EQ(+gScenario.gameLength, 20);
    v.p1Side = 0;
    // The same values with only one side changed are accepted, and the 40 typed before the refusal
    // is stored with them.
    EXPECT_EQ(scurran::StoreScenarioData(v), "");
    EXPECT_EQ(+gScenario.gameLength, 40);
    EXPECT_EQ(+gScenario.mapEdge[0], 0);
    EXPECT_EQ(+gScenario.mapEdge[1], 1);
}

TEST_F(ScenarioData, BriefingIsCreatedReadBackAndReplacedWhole) {
    // A slot without a briefing file reads as no lines.
    EXPECT_TRUE(scurran::LoadBriefing(901).empty());
    ASSERT_TRUE(scurran::SaveBriefing(901, {"Hold the bridge.", "", "Relief comes at dawn."}));
    // Each line ends in CR LF, the last one too, and the empty middle line stays as a bare CR LF.
    EXPECT_EQ(Bytes("scenarios/zrscn901.txt"), "Hold the bridge.\r\n\r\nRelief comes at dawn.\r\n");
    EXPECT_EQ(scurran::LoadBriefing(901),
              (std::vector<std::string>{"Hold the bridge.", "", "Relief comes at dawn."}));
    // A failed write keeps the old briefing whole.
    zr::SimulateWriteError(ENOSPC);
    EXPECT_FALSE(scurran::SaveBriefing(901, {"Lost"}));
    // The simulated error stays set until it is cleared with 0.
    zr::SimulateWriteError(0);
    EXPECT_EQ(scurran::LoadBriefing(901).size(), 3u);
}

} // namespace
