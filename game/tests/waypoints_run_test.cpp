// A formation's route of way-points laid from the HQ menu by the scripted
// game, as a player would: three way-points by the cursor keys, "Clear All
// Way-Points", and one way-point again.
#include "common/pngfile.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/playercontrol.h"
#include "data/purchasetables.h"
#include "data/unitrecord.h"
#include "orders/tests/ordersbattle.h"
#include "platform/gamefolder.h"
#include "platform/mempool.h"
#include "tests/savedgameslot.h"
#include "tests/scriptedrun.h"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr const char* kWaypointTitle = "Way-points on the ridge";
constexpr int kWaypointSlot = 4;
constexpr const char* kWaypointShots[] = {"waypoints_rubber.png", "waypoints_three.png",
                                          "waypoints_cleared.png", "waypoints_again.png"};

// The battle of the orders tests in slot 4, side 1 played by the computer;
// side 0's squad is formation 0, and its tank a second formation that
// already has a route of its own.
struct SavedWayPointBattle {
    zrtest::InstallationCopy install;
    SavedWayPointBattle() {
        SetGameFolder(install.folder.path());
        if (!PoolExists()) PoolCreate(40000000);
        const OrdersBattle b = BuildOrdersBattle(6);
        gCompSide = 1;
        gEmail.compSide = 1;
        gEmail.sideIsComputer[1] = 1;
        gEmail.controlSet = 1;
        gCompDeploy[1] = 1;
        // Formation 0 is the squad's, 2 the tank's with a route of its own;
        // the enemy squads keep formation 1 under the first of them.
        const int formations[3][2] = {{0, b.squad}, {1, b.enemy}, {2, b.tank}};
        for (const auto& [f, hq] : formations) {
            gForm[f].inUse = 1;
            gForm[f].side = int16_t(gUnit[hq].side);
            gForm[f].number = int16_t(f);
            gForm[f].designatedHq = int16_t(hq);
            gForm[f].hq = int16_t(hq);
            for (WayPoint& w : gWay[f])
                w = {-1, -1};
        }
        gUnit[b.tank].formation = 2;
        gWay[2][0] = {int16_t(b.tankX + 2), int16_t(b.tankY + 4)};
        gWay[2][1] = {int16_t(b.tankX + 6), int16_t(b.tankY + 5)};
        zrtest::WriteSavedGameSlot(kWaypointSlot, kWaypointTitle);
    }
};

// Keys typed one by one: the screen draws itself again after each, and a
// key that came meanwhile would be dropped with the old menu.
std::string Keys(const std::string& keys) {
    std::string s;
    for (char k : keys)
        s += std::string("key ") + k + "\n" + zrtest::Pause(4);
    return s;
}

} // namespace

// SAVED GAMES, the slot, START, the player-control screen and the
// start-of-turn menu lead to the orders phase; h opens the HQ menu, whose
// way-point button of formation 0 (#1000) opens the way-point screen, whose
// map is zoomed out twice. The
// shots show the rubber line to the third way-point, the route of three,
// the cleared route and the route laid again, each with its prompt; the
// other formation's route shows beside them.
TEST(WayPointsRunner, ThreeWayPointsClearedAndOneLaidAgain) {
    SavedWayPointBattle saved;
    zrtest::TempDir dir;
    const auto shot = [&](const char* name) {
        return "shot " + (dir.path() / name).string() + "\n";
    };
    const std::string script =
        std::string("press SAVED GAMES\npress ") + kWaypointTitle +
        "\npress START\npress Continue\n" + "press START TURN\n" + zrtest::Pause(20) + "key h\n" +
        zrtest::Pause(5) + "press #1000\n" + zrtest::Pause(5) + "press #3\n" + zrtest::Pause(4) +
        "press #3\n" + zrtest::Pause(4) + Keys("666") + "key Enter\n" + zrtest::Pause(4) +
        Keys("33") + "key Enter\n" + zrtest::Pause(4) + Keys("669") + shot("waypoints_rubber.png") +
        "key Enter\n" + zrtest::Pause(4) + shot("waypoints_three.png") + "press #9\n" +
        zrtest::Pause(4) + shot("waypoints_cleared.png") + Keys("44") + "key Enter\n" +
        zrtest::Pause(4) + shot("waypoints_again.png") + "press #10\n" + zrtest::Pause(5) +
        "press EXIT\n" + zrtest::Pause(5) + "key /\n" + zrtest::Pause(5) + "key y\n" +
        zrtest::Pause(300) + "key Space\n" + zrtest::Pause(20) + "press EXIT\n";
    const zrtest::RunResult r = zrtest::RunScripted(dir, script, "", saved.install.folder.path());
    EXPECT_EQ(+r.exitCode, 0) << r.errors;
    zrtest::KeepShots(dir, r, "waypoints_log.txt", kWaypointShots);
    // The prompt counts the route: 1 on opening, 4 after three, 1 after
    // clearing, 2 after one again.
    std::size_t at = 0;
    for (int n : {1, 2, 3, 4, 1, 2}) {
        at = r.log.find("MOVE CURSOR TO WAY-POINT " + std::to_string(n), at);
        ASSERT_NE(at, std::string::npos) << n;
    }
    EXPECT_NE(r.log.find("Closing Down", at), std::string::npos);
    for (const char* name : kWaypointShots)
        EXPECT_TRUE(zr::ReadPng(dir.path() / name).has_value()) << name;
}
