// Battles of the forces the nations' purchase scripts buy, for the tests
// that check the state of whole battles (the orders of battle must be in the
// installation), and the lines of such a check as one text.
#pragma once

#include "battle/rules/computerdeployment.h"
#include "data/campaigntables.h"
#include "data/maprecords.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "mapgen/rules/mapgenerator.h"
#include "orders/rules/autodeploy.h"
#include "platform/random.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/rules/purchasestate.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zrtest {

struct BoughtBattle {
    int nation0, nation1;   // player 1's, player 2's
    int mission0, mission1; // player 1's, player 2's
    int width, height;
    uint32_t seed;
    int points = 1500; // each side's purchase points
};

// June 1944 on a generated map (region 0) of the battle's size, player 1 on
// the left edge; the computer buys both forces, which stand off the map
// until their placement.
inline void BuyBattleForces(const BoughtBattle& b) {
    gMaxX = b.width;
    gMaxY = b.height;
    gScenario.year = 44;
    gScenario.month = 6;
    gScenario.season = 1;
    gScenario.climate = 1;
    gScenario.visibility = 20;
    gScenario.gameLength = 20;
    gScenario.nation[0] = gOwnNation[0] = uint8_t(b.nation0);
    gScenario.nation[1] = gOwnNation[1] = uint8_t(b.nation1);
    gScenario.mission[0] = uint8_t(b.mission0);
    gScenario.mission[1] = uint8_t(b.mission1);
    gScenario.mapEdge[0] = 0;
    gScenario.mapEdge[1] = 1;
    gCompBuy[0] = gCompBuy[1] = 1;
    SetRandomSeed(b.seed);
    GenerateMapForRegion(0);
    for (int side = 0; side < 2; ++side) {
        gAirControl[side] = 1;
        gAllowed = uint16_t(b.points);
        gSpent = 0;
        gMineBuy = 0;
        AiPurchase(side);
        gMineBuy2[side] = int16_t(gMineBuy);
    }
}

// The placement and the computer's deployment of both sides, as the battle
// driver runs them before the first turn, which is then player 1's.
inline void DeployBothForces() {
    gCompDeploy[0] = gCompDeploy[1] = 1;
    AutoDeployBothSides(-1);
    AiDeploySide(1);
    AiDeploySide(0);
    gScenario.phase = 3;
}

inline std::string JoinedLines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines)
        all += l + "\n";
    return all;
}

} // namespace zrtest
