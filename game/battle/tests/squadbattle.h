// A small battle for the tests that play one to its end: Germany against
// Russia in July on a generated 40 x 40 map, six squads of eight men a side.
#pragma once

#include "campaign/rules/pickdraws.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "mapgen/rules/mapgenerator.h"
#include "platform/random.h"

#include <gtest/gtest.h>

namespace zrtest {

// The battle of `year` with every squad off the map; player 1 holds the left
// edge, player 2 the right. The map and its objectives are made from what a
// program starts with, whatever an earlier test of the program left: no
// location picked (its railway chance, urbanisation and climate cleared, as
// a new battle's set-up clears them) and no side the computer's while the
// objectives are placed (which side the computer plays moves them).
inline void MakeSquadBattle(int year) {
    ResetBattleLocation();
    gCompSide = 2;
    gMaxX = 40;
    gMaxY = 40;
    gScenario.location = 0;
    gScenario.season = 1;
    gScenario.climate = 1;
    gScenario.month = 7;
    gScenario.year = uint8_t(year);
    gScenario.nation[0] = 16;
    gScenario.nation[1] = 11;
    gScenario.mission[0] = gScenario.mission[1] = kMissionAdvance;
    gScenario.mapEdge[0] = 0;
    gScenario.mapEdge[1] = 1;
    SetRandomSeed(20261215);
    GenerateMapForRegion(0);
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 6; ++i) {
            const int u = AllocateUnit(side);
            ASSERT_GE(u, 0);
            gUnit[u].inUse = 1;
            gUnit[u].unitClass = 20;
            gUnit[u].men = 8;
            gLoc[u].side = int16_t(side);
            gLoc[u].x = gLoc[u].y = -1;
        }
    CountUnits(-1);
}

} // namespace zrtest
