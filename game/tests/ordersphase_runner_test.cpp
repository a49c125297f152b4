// A saved battle played through the orders phase by the scripted game, as
// a player would: select a unit, move it, fire at an enemy, end the turn,
// then leave the game.
#include "common/pngfile.h"
#include "data/battlestate.h"
#include "data/commentfile.h"
#include "data/gamefilekinds.h"
#include "data/maprecords.h"
#include "data/playercontrol.h"
#include "data/purchasetables.h"
#include "data/rules/gameload.h"
#include "data/savechunks.h"
#include "orders/tests/ordersbattle.h"
#include "platform/gamefolder.h"
#include "platform/mapview/mapview.h"
#include "platform/mempool.h"
#include "platform/text.h"
#include "tests/scriptedrun.h"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr const char* kOrdersPhaseTitle = "Orders on the ridge, turn 1";
constexpr int kOrdersPhaseSlot = 3;
constexpr const char* kOrdersPhaseShots[] = {"orders_selected.png", "orders_moved.png",
                                             "orders_fired.png", "orders_end_turn.png"};

struct Point {
    int x, y;
};

// The battle of the orders tests saved in slot 3 of the installation, side
// 1 played by the computer; the screen points of the hexes the script
// clicks, as the orders phase centres the map on its first unit, the squad.
struct SavedOrdersBattle {
    zrtest::InstallationCopy install;
    OrdersBattle battle{};
    Point tank{}, goal{}, enemy{};
    int goalX = 0, goalY = 0;

    SavedOrdersBattle() {
        SetGameFolder(install.folder.path());
        if (!PoolExists()) PoolCreate(40000000);
        // The enemy two hexes east of the squad, in reach of the moved tank.
        battle = BuildOrdersBattle(2);
        gCompSide = 1;
        gEmail.compSide = 1;
        gEmail.sideIsComputer[1] = 1;
        gEmail.controlSet = 1;
        gCompDeploy[1] = 1;
        goalX = battle.tankX + 3;
        goalY = battle.tankY;
        // The 640 x 480 layout's map pane at the full-size zoom, centred on
        // the squad; the tank's move ends near the centre, so the view
        // stays.
        gPaneRect[0] = {0, 18, 534, 438};
        SetZoom(kFullSizeZoom);
        CentreMapOn(gLoc[battle.squad].x, gLoc[battle.squad].y, 0, 0);
        tank = At(battle.tankX, battle.tankY);
        goal = At(goalX, goalY);
        enemy = At(gLoc[battle.enemy].x, gLoc[battle.enemy].y);
        const SaveChunkList list = SavedGameChunkList();
        EXPECT_EQ(WriteGameFile(kSaveKindSavedGame, kOrdersPhaseSlot, 0, &list), 1);
        std::memset(gSaveComment, 0, sizeof gSaveComment);
        std::strcpy(gSaveComment, kOrdersPhaseTitle);
        WriteSaveComment(kOrdersPhaseSlot, 0);
        ClearBattleState();
        PoolDestroy();
        SetGameFolder(".");
    }
    static Point At(int x, int y) {
        int px, py;
        HexCentreToScreen(x - gViewOriginX, y - gViewOriginY, &px, &py);
        return {px + gPaneRect[0].x0, py + gPaneRect[0].y0};
    }
};

std::string Click(Point p) {
    return "click " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n" + zrtest::Pause(300);
}

} // namespace

// SAVED GAMES, the slot, START, the player-control screen and the
// start-of-turn menu lead to the orders phase; the tank is clicked, moved
// three hexes and fires at the enemy it sees; END TURN and, in the next
// turn, EXIT GAME are confirmed; a key closes the notice after the battle and
// the main menu's EXIT ends the run with 0.
// The shots show the tank selected with its reach, after the move, after
// the shot and at the END TURN question.
TEST(OrdersPhaseRunner, ATankMovesFiresAndTheTurnEnds) {
    SavedOrdersBattle saved;
    zrtest::TempDir dir;
    const auto shot = [&](const char* name) {
        return "shot " + (dir.path() / name).string() + "\n";
    };
    const std::string script = std::string("press SAVED GAMES\npress ") + kOrdersPhaseTitle +
                               "\npress START\npress Continue\n" + "press START TURN\n" +
                               zrtest::Pause(20) + Click(saved.tank) + shot("orders_selected.png") +
                               Click(saved.goal) + shot("orders_moved.png") + Click(saved.enemy) +
                               shot("orders_fired.png") + "key q\n" + zrtest::Pause(5) +
                               shot("orders_end_turn.png") + "key y\n" + zrtest::Pause(2000) +
                               "key /\n" + zrtest::Pause(5) + "key y\n" + zrtest::Pause(300) +
                               "key Space\n" + zrtest::Pause(20) + "press EXIT\n";
    const zrtest::RunResult r = zrtest::RunScripted(dir, script, "", saved.install.folder.path());
    EXPECT_EQ(+r.exitCode, 0) << r.errors;
    zrtest::KeepShots(dir, r, "orders_log.txt", kOrdersPhaseShots);
    const std::string tank = std::to_string(saved.battle.tank);
    // The tank steps along its path as far as its moves take it.
    const auto first =
        r.log.find("orders move " + tank + " " + std::to_string(saved.battle.tankX + 1) + " ");
    EXPECT_NE(first, std::string::npos);
    const auto moved = r.log.find(
        "orders move " + tank + " " + std::to_string(saved.battle.tankX + 2) + " ", first);
    EXPECT_NE(moved, std::string::npos);
    const auto fire =
        r.log.find("orders fire " + tank + " at " + std::to_string(saved.battle.enemy));
    ASSERT_NE(fire, std::string::npos);
    EXPECT_LT(moved, fire);
    EXPECT_NE(r.log.find("orders reaction " + tank, fire), std::string::npos);
    EXPECT_NE(r.log.find("Do you want to end your turn now? Y/N", fire), std::string::npos);
    EXPECT_NE(r.log.find("Do you really want to end the game  Y/N ", fire), std::string::npos);
    EXPECT_NE(r.log.find("Closing Down"), std::string::npos);
    for (const char* name : kOrdersPhaseShots)
        EXPECT_TRUE(zr::ReadPng(dir.path() / name).has_value()) << name;
}
