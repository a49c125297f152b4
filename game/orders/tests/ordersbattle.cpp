/*
 * Builds a small, repeatable battle in the global game state and returns the unit slots and hexes
 * tests aim at. The state is cleared and given its scenario values before a map is generated, and
 * a dry strip is found on it before units are placed. Battle preparation then runs over those
 * units, and their final status, moves and sight lines are written last.
 */
#include "orders/tests/ordersbattle.h"

#include "battle/rules/preparebattle.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "data/visibility.h"
#include "mapgen/rules/mapgenerator.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"

namespace {

constexpr int kOrdersBattleGermany = 16, kSoviet = 11;
constexpr int kRifleSquadType = 1; // in both files
constexpr int kLightTankType = 24; // PzKpfw 38(t)

int MakeUnit(int side, int nation, int type, int x, int y) {
    const int u = AllocateUnit(side);
    UnitRecord& r = gUnit[u];
    r.inUse = 1;
    r.side = uint8_t(side);
    r.nation = uint8_t(nation);
    r.oobType = int16_t(type);
    r.carrier = r.passenger = -1;
    r.leader = -1;
    r.target = -1;
    r.formation = int16_t(side);
    r.experience = 70;
    r.morale = 70;
    gLoc[u].side = int16_t(side);
    CountUnits(-1);
    RebuildUnitFromOob(u, true, true);
    PlaceObject(u, x, y);
    return u;
}

// Dry hexes from three west of x0 to six east of it on two rows.
bool DryStrip(int x0, int y) {
    // Ten columns by two rows: x0 = 16 and y = 18 test columns 13 to 22 on rows 18 and 19.
    for (int dy = 0; dy < 2; ++dy)
        for (int x = x0 - 3; x < x0 + 7; ++x)
            if (IsWaterHex(x, y + dy)) return false;
    return true;
}

} // namespace

OrdersBattle BuildOrdersBattle(int enemyDistance) {
    ClearBattleState();
    gMaxX = 40;
    gMaxY = 40;
    gScenario.location = 0;
    gScenario.season = 1;
    gScenario.climate = 1;
    gScenario.month = 7;
    gScenario.year = 44;
    gScenario.nation[0] = kOrdersBattleGermany;
    gScenario.nation[1] = kSoviet;
    gScenario.mission[0] = gScenario.mission[1] = kMissionAdvance;
    gScenario.mapEdge[0] = 0;
    gScenario.mapEdge[1] = 1;
    gScenario.visibility = 20;
    // The fixed seed makes each build repeat the same map, so hex positions taken from one build
    // hold in the next.
    SetRandomSeed(20261215);
    GenerateMapForRegion(0);
    OrdersBattle b{};
    b.x0 = 16;
    b.row = 18;
    // The current choice is tested before each row, so a dry start skips the search and a find
    // ends it; if no strip is dry, (16, 18) stays.
    for (int y = 14; y < 24 && !DryStrip(b.x0, b.row); ++y)
        for (int x = 12; x < 22; ++x)
            if (DryStrip(x, y)) {
                b.x0 = x;
                b.row = y;
                break;
            }
    b.squad = MakeUnit(0, kOrdersBattleGermany, kRifleSquadType, b.x0, b.row);
    b.tankX = b.x0 - 3;
    b.tankY = b.row + 1;
    b.tank = MakeUnit(0, kOrdersBattleGermany, kLightTankType, b.tankX, b.tankY);
    b.enemy = MakeUnit(1, kSoviet, kRifleSquadType, b.x0 + enemyDistance, b.row);
    // With the default distance of 4 this is x0 + 6, the last column DryStrip tests; a larger
    // distance goes beyond it.
    b.enemy2 = MakeUnit(1, kSoviet, kRifleSquadType, b.x0 + enemyDistance + 2, b.row + 1);
    gScenario.turn = 0;
    gScenario.gameLength = 3;
    gScenario.preparedScenario = 1;
    PrepareBattleUnits();
    gScenario.turn = 1;
    gScenario.phase = 3;
    for (int u : {b.squad, b.tank, b.enemy, b.enemy2}) {
        gUnit[u].status = kStatusReady;
        gUnit[u].movesUsed = 0;
        gLoc[u].hidden = 0;
    }
    // Sight is held per ordered pair, so both directions are set.
    for (int own : {b.squad, b.tank})
        for (int foe : {b.enemy, b.enemy2}) {
            gLosList[own][foe] = 1;
            gLosList[foe][own] = 1;
        }
    return b;
}
