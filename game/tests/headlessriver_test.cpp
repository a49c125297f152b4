// The wide river of a headless battle on a map 50 or more hexes wide: the
// set-up asks the player for its width, and the run answers with the key
// of --river-width (2 when it is not given), as a player at the keyboard
// would. Once nobody answered, and every such river was one hex wide.
#include "battle/rules/battlepoints.h"
#include "battle/rules/headlessbattle.h"
#include "battle/rules/newbattlesetup.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitslots.h"
#include "gameservices.h"
#include "headlessbattlerun.h"
#include "tests/scriptedrun.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The widest run of water across the middle row of the map just made.
int gRiverRun = -1;

// Measures the river, then buys both forces as a new battle does.
void MeasureTheRiverAndBuy() {
    int run = 0;
    gRiverRun = 0;
    for (int x = 0; x < gMaxX; ++x) {
        run = IsWaterHex(x, gMaxY / 2) ? run + 1 : 0;
        gRiverRun = std::max(gRiverRun, run);
    }
    PlayerOnePoints();
    BuyForceByScript(0);
    gScenario.turn = 0;
    gScenario.phase = 6;
}

int RiverWithOptions(std::vector<std::string> options) {
    zrtest::InstallationCopy game;
    zrtest::InFolder in(game.folder.path());
    std::vector<std::string> args = {"--battle", "Germany,Russia", "--date", "7/43",   "--map",
                                     "60x20",    "--length",       "1",      "--seed", "4",
                                     "--water",  "river"};
    args.insert(args.end(), options.begin(), options.end());
    HeadlessBattle battle;
    EXPECT_EQ(ParseHeadlessBattle(args, battle), "");
    gRiverRun = -1;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(RunHeadlessBattle(battle, GameBattleResultShow(), MeasureTheRiverAndBuy), 0);
    ::testing::internal::GetCapturedStdout();
    return gRiverRun;
}

} // namespace

TEST(HeadlessRiver, TheWidthIsTheKeyOfTheCommandLine) {
    const int narrowest = RiverWithOptions({"--river-width", "0"});
    const int byDefault = RiverWithOptions({});
    const int widest = RiverWithOptions({"--river-width", "9"});
    EXPECT_EQ(RiverWithOptions({"--river-width", "2"}), byDefault);
    EXPECT_GE(narrowest, 1);
    EXPECT_GT(byDefault, narrowest);
    EXPECT_GT(widest, byDefault);
}

TEST(HeadlessRiver, AWidthPastTheKeysIsRefused) {
    HeadlessBattle battle;
    for (const char* width : {"10", "-1", "wide"})
        EXPECT_EQ(ParseHeadlessBattle({"--battle", "USA,Germany", "--river-width", width}, battle),
                  "--river-width wants the key a player answers, 0..9")
            << width;
}
