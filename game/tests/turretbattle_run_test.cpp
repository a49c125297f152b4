// A whole headless battle of the starter installation: the game file of
// every turn gives each vehicle of a turreted type its turret sprite and
// every turretless one none, and a turreted tank of the battle fires over
// its hull's arc with its turret alone.
#include "combat/rules/combatflags.h"
#include "combat/rules/firecommand.h"
#include "combat/rules/sight.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "data/gamefilekinds.h"
#include "data/maprecords.h"
#include "data/rules/gameload.h"
#include "data/unitclass.h"
#include "data/uniticons.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "shell/core/headlessgame.h"
#include "tests/headlessrun.h"
#include "tests/scriptedrun.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A German tank of the loaded battle (a type with a turret) and the hex
// off its hull's arc (90 to 150 degrees away) two to four hexes off where an
// American unit, moved there, is seen by it.
struct Shot {
    int tank = -1, enemy = -1, bearing = 0;
};
Shot PlaceTargetOffTheHull() {
    int enemy = -1;
    for (int u = 0; u < gUnitCount && enemy < 0; ++u)
        if (gUnit[u].inUse && gUnit[u].side == 0 && gUnit[u].status < kStatusAbandoned &&
            gLoc[u].x >= 0)
            enemy = u;
    for (int tank = 0; tank < gUnitCount && enemy >= 0; ++tank) {
        const UnitRecord& t = gUnit[tank];
        const ObjectLocation& at = gLoc[tank];
        if (!t.inUse || t.side != 1 || t.status != 0 || at.x < 0 ||
            gIconSlotTable[SeasonIconOf(tank)][1] == -1 || at.sprite[1] == -1)
            continue;
        for (int x = at.x - 4; x <= at.x + 4; ++x)
            for (int y = at.y - 4; y <= at.y + 4; ++y) {
                const int d = HexDistance(at.x, at.y, x, y);
                if (d < 2 || d > 4 || IsOffMap(x, y)) continue;
                const int b = BearingBetweenHexes(at.x, at.y, x, y);
                const int off = AngleDifference(t.hullFacing, b);
                if (off < 90 || off > 150) continue;
                PlaceObject(enemy, x, y);
                if (CanSee(tank, enemy, 0) == d) return {tank, enemy, b};
            }
    }
    return {};
}

TEST(TurretBattle, TurretedTanksKeepTheirTurretsAndFireOverTheirHullsArcs) {
    zrtest::InstallationCopy game;
    fs::create_directory(game.folder.path() / "turns");
    const zrtest::BattleRun r = zrtest::RunBattle(
        game, "--battle USA,Germany --missions A,D --date 6/44 --map 40x40 --length 6 --seed 2 "
              "--save-dir turns");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    // The game started in the copy loads its icon slot table.
    ASSERT_TRUE(StartHeadlessGame(game.folder.path(), "turret battle test"));
    int turreted = 0, turretless = 0;
    std::vector<uint8_t> last;
    for (int turn = 1;; ++turn) {
        char name[32];
        std::snprintf(name, sizeof name, "turns/turn%03d.sav", turn);
        if (!fs::exists(game.folder.path() / name)) break;
        const std::string file = zrtest::ReadText(game.folder.path() / name);
        const std::vector<uint8_t> bytes(file.begin(), file.end());
        last = bytes;
        GameFileLoadError why = GameFileLoadError::None;
        ASSERT_TRUE(ReadGameImage(kSaveKindSavedGame, bytes, nullptr, &why))
            << GameFileLoadErrorText(why);
        for (int unit = 0; unit < gUnitCount; ++unit) {
            const UnitRecord& u = gUnit[unit];
            if (!u.inUse || u.status >= kStatusAbandoned || gLoc[unit].x < 0 ||
                !UnitClassHasTurret[u.unitClass])
                continue;
            const int16_t turret = gIconSlotTable[SeasonIconOf(unit)][1];
            SCOPED_TRACE("turn " + std::to_string(turn) + " unit " + std::to_string(unit));
            EXPECT_EQ(gLoc[unit].sprite[1], turret);
            if (turret == -1) {
                ++turretless;
                continue;
            }
            ++turreted;
        }
    }
    EXPECT_GT(turreted, 0);
    EXPECT_GT(turretless, 0);

    // In the last turn's state a German tank fires at an American unit
    // placed well off its hull's arc, in its sight and in reach: with the
    // turret sprite the battle gave it, only the turret turns; with none it
    // swings its hull, as every tank did before the turrets were loaded.
    for (const bool turretSprite : {true, false}) {
        SCOPED_TRACE(turretSprite ? "with its turret sprite" : "without");
        GameFileLoadError why = GameFileLoadError::None;
        ASSERT_TRUE(ReadGameImage(kSaveKindSavedGame, last, nullptr, &why));
        const Shot shot = PlaceTargetOffTheHull();
        ASSERT_GE(shot.tank, 0) << "no German tank sees a hex off its hull's arc";
        UnitRecord& t = gUnit[shot.tank];
        if (!turretSprite) gLoc[shot.tank].sprite[1] = -1;
        const int hull = t.hullFacing;
        t.target = int16_t(shot.enemy);
        t.shotsThisTurn = 0;
        FireUnitWeapons(shot.tank, -1);
        EXPECT_EQ(+gFiredThisOrder, 1);
        EXPECT_EQ(t.turretFacing, shot.bearing);
        EXPECT_EQ(t.hullFacing, turretSprite ? hull : shot.bearing);
    }
    StopHeadlessGame();
}

} // namespace
