#include "campaign/rules/usercampaignedit.h"

#include "data/battlestate.h"
#include "data/commentfile.h"
#include "data/gamefilekinds.h"
#include "data/rules/gameload.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/usercampaign.h"

#include <cstring>

int ClampUserCampaignSlot(int slot) {
    return slot < 0 ? 0 : slot > kUserCampaignSlots - 1 ? kUserCampaignSlots - 1 : slot;
}

int OpenUserCampaignForEditing(int slot) {
    return ClampUserCampaignSlot(slot);
}

void NameUnnamedCampaign() {}

int RecountLinkedNodes() {
    return 0;
}

int16_t ClampLink(int value) {
    return int16_t(value);
}

int32_t ClampNodePoints(int value) {
    return value;
}

uint16_t ClampVictoryLevel(int value) {
    return uint16_t(value);
}

uint16_t ClampPointsDivisor(int value) {
    return uint16_t(value);
}

void ToggleCoreType() {}

void ClearUserCampaignNode(int) {}

// A minimal link until the editor's own lands: the scenario read, written
// as the node's battle file, and the node's fields copied.
LinkResult LinkScenarioToNode(int campaignSlot, int node, int scenarioSlot) {
    if (node < 0 || node >= kUserCampaignNodes ||
        ReadGameFile(kSaveKindScenario, scenarioSlot, 0, nullptr) != 1)
        return LinkResult::ScenarioUnreadable;
    ReadScenarioComment(scenarioSlot);
    gScenario.userCampaignNumber = int16_t(campaignSlot);
    if (WriteGameFile(kSaveKindCampaignBattle, campaignSlot, node, nullptr) != 1)
        return LinkResult::BattleFileUnwritable;
    UserCampaign& c = gUserCampaign;
    c.opponent[node] = gScenario.nation[1];
    c.gameLength[node] = gScenario.gameLength;
    c.missions[node][0] = gScenario.mission[0];
    c.missions[node][1] = gScenario.mission[1];
    c.wideRiver[node] = gWideRiver;
    c.beach[node] = gBeach;
    c.visibility[node] = gScenario.visibility;
    c.month[node] = gScenario.month;
    c.year[node] = gScenario.year;
    c.deploymentLines[node][0] = gScenario.userCampaignBattle[0];
    c.deploymentLines[node][1] = gScenario.userCampaignBattle[1];
    c.used[node] = 1;
    std::memset(c.title[node], 0, sizeof c.title[node]);
    std::memcpy(c.title[node], gScenarioComment,
                strnlen(gScenarioComment, sizeof c.title[node] - 1));
    return LinkResult::Linked;
}
