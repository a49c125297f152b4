// Deployment on the scripted game: a saved game of player 1's deployment is
// started from the main menu, AUTO DEPLOY opens the deployment screen, two
// units are placed by clicks and a minefield is laid; the frames show the
// deployment line, the placed units and the minefield.
#include "common/pngfile.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "data/battlestate.h"
#include "data/commentfile.h"
#include "data/gamefilekinds.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/playercontrol.h"
#include "data/purchasetables.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "mapgen/rules/mapgenerator.h"
#include "platform/gamefolder.h"
#include "platform/mempool.h"
#include "platform/random.h"
#include "purchase/rules/formationbuy.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace {

constexpr const char* kTitle = "Deployment at Carentan";
constexpr int kSlot = 4;
constexpr int kHqFormation = 1; // the battalion headquarters of the order of battle

// A copy of the installation holding a saved game of player 1 (USA,
// defending from the low-x edge of a 40 x 30 map) at the start of his
// deployment, with his battalion headquarters bought and not yet placed.
struct DeploymentGame {
    zrtest::TempDir folder;
    DeploymentGame() {
        std::filesystem::copy(zrtest::GameDir(), folder.path(),
                              std::filesystem::copy_options::recursive);
        SetGameFolder(folder.path());
        if (!PoolExists()) PoolCreate(40000000);
        ClearBattleState();
        SetRandomSeed(11);
        gMaxX = 40;
        gMaxY = 30;
        gScenario.nation[0] = 12;
        gScenario.nation[1] = 16;
        gScenario.month = 6;
        gScenario.year = 44;
        gScenario.season = 1;
        gScenario.location = 0;
        gScenario.mission[0] = 3;
        gScenario.mission[1] = 0;
        gScenario.mapEdge[0] = 0;
        gScenario.mapEdge[1] = 1;
        gScenario.gameLength = 10;
        gScenario.visibility = 30;
        gScenario.phase = 2;
        gScenario.turn = 0;
        gMineBuy2[0] = 6;
        GenerateMapForRegion(0);
        EXPECT_NE(LoadNationOob(12), nullptr);
        gAllowed = 60000;
        FormationCost(kHqFormation, 0);
        BuyFormation(0, kHqFormation);
        for (int u = 0; u < gUnitCount; ++u)
            gLoc[u].x = gLoc[u].y = -1;
        const SaveChunkList list = SavedGameChunkList();
        EXPECT_EQ(WriteGameFile(kSaveKindSavedGame, kSlot, 0, &list), 1);
        std::memset(gSaveComment, 0, sizeof gSaveComment);
        std::strcpy(gSaveComment, kTitle);
        WriteSaveComment(kSlot, 0);
        ClearBattleState();
        PoolDestroy();
        SetGameFolder(".");
    }
};

std::string RunGame(const DeploymentGame& game, const zrtest::TempDir& dir, const std::string& script,
                int* exitCode) {
    auto scriptFile = dir.Write("script.txt", script);
    auto log = dir.path() / "log.txt";
    const std::string cmd = "cd '" + game.folder.path().string() + "' && '" +
                            zrtest::BinDir().string() + "/WinZrTevorScripted' --script '" +
                            scriptFile.string() + "' --log '" + log.string() + "' 2>/dev/null";
    const int status = std::system(cmd.c_str());
    *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return zrtest::ReadText(log);
}

} // namespace

TEST(DeploymentRun, AutoDeployThenTwoUnitsAndAMinefield) {
    DeploymentGame game;
    zrtest::TempDir dir;
    const std::string shots = dir.path().string();
    const char* keep = std::getenv("ZR_DEPLOY_SHOTS");
    const std::string out = keep ? keep : shots;
    const std::string script = std::string("press SAVED GAMES\npress ") + kTitle +
                               "\npress START\npress Continue\npress AUTO DEPLOY\n"
                               "shot " +
                               out +
                               "/deploy_line.png\n"
                               "click 150 200\nclick 180 240\n"
                               "shot " +
                               out +
                               "/deploy_units.png\n"
                               "press #15\nclick 120 300\npress #2\npress #2\npress #2\n"
                               "shot " +
                               out +
                               "/deploy_minefield.png\n"
                               "press #8\npress #21\npress EXIT GAME\nkey y\npress EXIT\n";
    int code = 0;
    const std::string log = RunGame(game, dir, script, &code);
    EXPECT_EQ(code, 0) << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
    EXPECT_NE(log.find("battle enters phase 2"), std::string::npos);
    EXPECT_NE(log.find("DEPLOY"), std::string::npos);
    EXPECT_NE(log.find("Build Points 3"), std::string::npos);
    for (const char* name : {"deploy_line.png", "deploy_units.png", "deploy_minefield.png"})
        EXPECT_TRUE(zr::ReadPng(std::filesystem::path(out) / name).has_value()) << name;
}
