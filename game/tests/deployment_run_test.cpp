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
#include "platform/mapmodel/mapobjects.h"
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

constexpr const char* kDeploymentTitle = "Deployment at Carentan";
constexpr int kDeploymentSlot = 4;
constexpr int kDeploymentHqFormation = 1; // the battalion headquarters of the order of battle
constexpr int kTankSection = 4;           // two light tanks

// A copy of the installation holding a saved game of player 1 (USA,
// assaulting from the low-x edge of a 20 x 20 map) at the start of his
// deployment, with his battalion headquarters and a tank section bought and placed.
struct DeploymentGame {
    zrtest::TempDir folder;
    DeploymentGame() {
        std::filesystem::copy(zrtest::GameDir(), folder.path(),
                              std::filesystem::copy_options::recursive);
        SetGameFolder(folder.path());
        if (!PoolExists()) PoolCreate(40000000);
        ClearBattleState();
        SetRandomSeed(11);
        gMaxX = 20;
        gMaxY = 20;
        gScenario.nation[0] = 12;
        gScenario.nation[1] = 16;
        gScenario.month = 6;
        gScenario.year = 44;
        gScenario.season = 1;
        gScenario.location = 0;
        gScenario.mission[0] = 0; // assaults: the line stands at column 6
        gScenario.mission[1] = 3;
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
        FormationCost(kDeploymentHqFormation, 0);
        BuyFormation(0, kDeploymentHqFormation);
        FormationCost(kTankSection, 0);
        BuyFormation(0, kTankSection);
        // Where the automatic placement left them: the first two side by side.
        for (int u = 0; u < gUnitCount; ++u)
            gLoc[u].x = gLoc[u].y = -1;
        for (int u = 0, row = 3; u < gUnitCount; ++u)
            if (gUnit[u].inUse && gUnit[u].carrier < 0) {
                PlaceObject(u, 2, row);
                row += 2;
            }
        const SaveChunkList list = SavedGameChunkList();
        EXPECT_EQ(WriteGameFile(kSaveKindSavedGame, kDeploymentSlot, 0, &list), 1);
        std::memset(gSaveComment, 0, sizeof gSaveComment);
        std::strcpy(gSaveComment, kDeploymentTitle);
        WriteSaveComment(kDeploymentSlot, 0);
        ClearBattleState();
        PoolDestroy();
        SetGameFolder(".");
    }
};

std::string RunGame(const DeploymentGame& game, const zrtest::TempDir& dir,
                    const std::string& script, int* exitCode) {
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
    // ZR_DEPLOY_SHOTS names a folder that keeps the frames for a look.
    const char* keep = std::getenv("ZR_DEPLOY_SHOTS");
    const std::string out = keep ? keep : shots;
    // Each input waits for the frames of the screen's redraw before it. The
    // screen opens on the whole 20 x 20 map (the player's ground reaches
    // from the left edge to the line in column 6), whose hex (x, y) has its
    // middle at (81 + 23x + 12 (y odd), 102 + 18y). The clicks pick the tank
    // at (2, 5) and place it at (4, 3), then pick the tank at (2, 7) and
    // place it at (2, 5); in the build menu a click chooses the hex (1, 9)
    // of open ground near the left edge for three additions.
    auto pace = [](const std::string& line) {
        return "move 3 3\nmove 4 4\nmove 5 5\n" + line + "\n";
    };
    auto shot = [&](const char* name) { return pace("shot " + out + "/" + name); };
    const std::string script =
        std::string("press SAVED GAMES\npress ") + kDeploymentTitle +
        "\npress START\npress AUTO DEPLOY\n" + shot("deploy_line.png") + pace("click 139 192") +
        pace("click 185 156") + pace("click 139 228") + pace("click 139 192") +
        shot("deploy_units.png") + pace("press #15") + pace("click 116 264") + pace("press #2") +
        pace("press #2") + pace("press #2") + shot("deploy_minefield.png") + pace("press #8") +
        pace("press #21") + "press EXIT GAME\nkey y\npress EXIT\n";
    int code = 0;
    const std::string log = RunGame(game, dir, script, &code);
    EXPECT_EQ(code, 0) << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
    EXPECT_NE(log.find("battle enters phase 2"), std::string::npos);
    EXPECT_NE(log.find("DEPLOY"), std::string::npos);
    EXPECT_NE(log.find("Build Points 3"), std::string::npos);
    for (const char* name : {"deploy_line.png", "deploy_units.png", "deploy_minefield.png"})
        EXPECT_TRUE(zr::ReadPng(std::filesystem::path(out) / name).has_value()) << name;
}
