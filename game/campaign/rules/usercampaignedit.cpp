#include "campaign/rules/usercampaignedit.h"

#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/commentfile.h"
#include "data/fieldranges.h"
#include "data/gamefilekinds.h"
#include "data/rules/gameload.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "platform/settings.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char kUnnamedCampaign[] = "A Campaign With No Name";
constexpr int32_t kNewCampaignBuyPoints = 1000;
constexpr int32_t kNewCampaignSupportPoints = 100;
constexpr std::size_t kTitleLength = sizeof gUserCampaign.title[0] - 1;
// The name prompt takes 30 characters.
constexpr std::size_t kNameLength = 30;

bool IsNode(int node) {
    return node >= 0 && node < kUserCampaignNodes;
}

// The editor's part of the battle state: loading a scenario to link it
// replaces the header and the campaign kind with the scenario's, which the
// editor puts back once the battle file is written.
struct EditorBattleState {
    ScenarioHeader header = gScenario;
    int16_t camp = gCamp;
    uint8_t campNum = gCampNum;
    int16_t usrCampNum = gUsrCampNum;

    void Restore() const {
        gScenario = header;
        gCamp = camp;
        gCampNum = campNum;
        gUsrCampNum = usrCampNum;
    }
};

// Node `node`'s copy of the loaded scenario, from its header, the battle's
// water and the slot's comment.
void CopyScenarioIntoNode(UserCampaign& c, int node) {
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
    std::memcpy(c.title[node], gScenarioComment, strnlen(gScenarioComment, kTitleLength));
}

} // namespace

int ClampUserCampaignSlot(int slot) {
    return slot < 0 ? 0 : slot > kUserCampaignSlots - 1 ? kUserCampaignSlots - 1 : slot;
}

int OpenUserCampaignForEditing(int slot, UserCampaignReadError* why, std::string* problem) {
    slot = ClampUserCampaignSlot(slot);
    UserCampaignReadError read = UserCampaignReadError::None;
    // A missing file clears the record: a new, empty campaign.
    if (!ReadUserCampaign(slot, &read, problem) && read != UserCampaignReadError::Missing) {
        if (why) *why = read;
        return slot;
    }
    if (why) *why = UserCampaignReadError::None;
    LoadGameIniSettings();
    SetBattleDefaultsFromSettings();
    UserCampaign& c = gUserCampaign;
    if (c.name[0] == '\0') {
        c.nation = gScenario.nation[0];
        c.buyPoints[0] = kNewCampaignBuyPoints;
        c.supportPoints[0] = kNewCampaignSupportPoints;
    }
    gScenario.nation[0] = c.nation;
    gScenario.difficulty = 0;
    gCampNum = 3;
    gScenario.userCampaignNumber = int16_t(slot);
    gUsrCampNum = int16_t(slot);
    return slot;
}

void NameUnnamedCampaign() {
    if (gUserCampaign.name[0] != '\0') return;
    std::memset(gUserCampaign.name, 0, sizeof gUserCampaign.name);
    std::memcpy(gUserCampaign.name, kUnnamedCampaign, sizeof kUnnamedCampaign - 1);
}

int RecountLinkedNodes() {
    const int linked =
        int(std::count(std::begin(gUserCampaign.used), std::end(gUserCampaign.used), uint8_t(1)));
    gUserCampaign.linkedNodes = int16_t(linked);
    return linked;
}

int16_t ClampLink(int value) {
    const uint16_t link = uint16_t(value);
    return int16_t(link > kUserCampaignEnd ? kUserCampaignEnd : link);
}

// The lower limit keeps the absolute value of a negative amount within what
// a battle's purchase allowance holds.
int32_t ClampNodePoints(int value) {
    return std::clamp<int32_t>(value, -kMostNodePoints, kMostNodePoints);
}

uint16_t ClampVictoryLevel(int value) {
    return std::min(uint16_t(value), uint16_t(kHighestVictoryLevel));
}

uint16_t ClampPointsDivisor(int value) {
    return std::min(uint16_t(value), uint16_t(kHighestPointsDivisor));
}

void ToggleCoreType() {
    gUserCampaign.coreType = gUserCampaign.coreType == 1 ? 0 : 1;
}

void SetNodeLink(int node, int result, int value) {
    if (IsNode(node) && result >= 0 && result < kUserCampaignResults)
        gUserCampaign.links[node][result] = ClampLink(value);
}

void SetNodeBuyPoints(int node, int value) {
    if (IsNode(node)) gUserCampaign.buyPoints[node] = ClampNodePoints(value);
}

void SetNodeSupportPoints(int node, int value) {
    if (IsNode(node)) gUserCampaign.supportPoints[node] = ClampNodePoints(value);
}

void SetNodeAirStrikes(int node, int value) {
    if (IsNode(node)) gUserCampaign.airStrikes[node] = ClampAirStrikes(value);
}

void SetVictoryLevel(int level, int value) {
    if (level >= 0 && level < int(std::size(gUserCampaign.levels)))
        gUserCampaign.levels[level] = ClampVictoryLevel(value);
}

void SetPointsDivisor(int value) {
    gUserCampaign.buyPointDivisor = ClampPointsDivisor(value);
}

void SetCampaignName(const char* text) {
    std::memset(gUserCampaign.name, 0, sizeof gUserCampaign.name);
    std::memcpy(gUserCampaign.name, text, strnlen(text, kNameLength));
}

void SetCampaignNation(int nation) {
    gUserCampaign.nation = uint8_t(nation);
}

void ClearUserCampaignNode(int node) {
    if (!IsNode(node)) return;
    std::memset(gUserCampaign.title[node], 0, sizeof gUserCampaign.title[node]);
    gUserCampaign.used[node] = 0;
    // The record is packed: its links are cleared byte by byte, never
    // through int16_t pointers (they can lie at odd addresses).
    std::memset(gUserCampaign.links[node], 0, sizeof gUserCampaign.links[node]);
}

LinkResult LinkScenarioToNode(int campaignSlot, int node, int scenarioSlot) {
    if (!IsNode(node) || campaignSlot < 0 || campaignSlot >= kUserCampaignSlots || scenarioSlot < 0)
        return LinkResult::ScenarioUnreadable;
    const EditorBattleState editor;
    // A refused scenario leaves every table as it was.
    if (!ReadGameFile(kSaveKindScenario, scenarioSlot, 0, nullptr))
        return LinkResult::ScenarioUnreadable;
    ReadScenarioComment(scenarioSlot);
    // A scenario whose fields the node would hold outside their ranges is
    // not linked: the campaign could not be opened again.
    static UserCampaign linked;
    linked = gUserCampaign;
    CopyScenarioIntoNode(linked, node);
    if (!UserCampaignProblem(linked).empty()) {
        editor.Restore();
        return LinkResult::ScenarioOutOfRange;
    }
    gScenario.userCampaignNumber = int16_t(campaignSlot);
    if (!WriteGameFile(kSaveKindCampaignBattle, campaignSlot, node, nullptr)) {
        editor.Restore();
        return LinkResult::BattleFileUnwritable;
    }
    CopyScenarioIntoNode(gUserCampaign, node);
    editor.Restore();
    return LinkResult::Linked;
}
