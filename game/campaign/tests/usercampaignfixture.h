// A small user campaign made in an installation as the campaign editor
// makes one: starter scenarios linked to nodes (each scenario read and
// written as the node's campaign battle file, the node's fields taken from
// its header) and the record saved. Needs the game started (memory pool
// and tables).
#pragma once

#include "data/battlestate.h"
#include "data/commentfile.h"
#include "data/gamefilekinds.h"
#include "data/rules/gameload.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/usercampaign.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace zrtest {

// A node of the campaign: the starter scenario linked to it and its links
// after a decisive loss .. a decisive victory.
struct FixtureNode {
    int node;
    int scenario;
    int16_t links[kUserCampaignResults];
};

// Links scenario slot `scenario` to node `node` of campaign `slot` into
// gUserCampaign; false when the scenario or the battle file failed.
inline bool LinkStarterScenario(int slot, int node, int scenario) {
    if (!ReadGameFile(kSaveKindScenario, scenario, 0, nullptr)) return false;
    ReadScenarioComment(scenario);
    gScenario.userCampaignNumber = int16_t(slot);
    if (!WriteGameFile(kSaveKindCampaignBattle, slot, node, nullptr)) return false;
    UserCampaign& c = gUserCampaign;
    c.opponent[node] = gScenario.nation[1];
    c.gameLength[node] = gScenario.gameLength;
    for (int side = 0; side < 2; ++side) {
        c.missions[node][side] = gScenario.mission[side];
        c.deploymentLines[node][side] = gScenario.userCampaignBattle[side];
    }
    c.wideRiver[node] = gWideRiver;
    c.beach[node] = gBeach;
    c.visibility[node] = gScenario.visibility;
    c.month[node] = gScenario.month;
    c.year[node] = gScenario.year;
    c.used[node] = 1;
    std::snprintf(c.title[node], sizeof c.title[node], "%.31s", gScenarioComment);
    return true;
}

// The campaign of slot `slot`: its nodes linked, player 1's nation that of
// the first node's scenario, node 0's buy points `buy` and 100 support
// points, the preferences' air strikes, the core type, then written. False
// when a link or the record failed.
inline bool MakeFixtureCampaign(int slot, const std::vector<FixtureNode>& nodes, int coreType,
                                int32_t buy = 1000) {
    ClearUserCampaign();
    uint8_t nation = 0;
    for (const FixtureNode& n : nodes) {
        if (!LinkStarterScenario(slot, n.node, n.scenario)) return false;
        if (n.node == nodes.front().node) nation = gScenario.nation[0];
        std::memcpy(gUserCampaign.links[n.node], n.links, sizeof n.links);
        gUserCampaign.airStrikes[n.node] = -1;
    }
    UserCampaign& c = gUserCampaign;
    std::snprintf(c.name, sizeof c.name, "Fixture Campaign");
    c.nation = nation;
    c.linkedNodes = int16_t(nodes.size());
    const uint16_t levels[4] = {100, 200, 300, 400};
    std::memcpy(c.levels, levels, sizeof levels);
    c.buyPoints[0] = buy;
    c.supportPoints[0] = 100;
    c.coreType = uint8_t(coreType);
    return WriteUserCampaign(slot) == 1;
}

} // namespace zrtest
