/*
 * Steers a user campaign through the node tables of gUserCampaign: the result of one battle picks
 * a link, which names the next node, until a node outside the tables ends the campaign. The header
 * functions copy a node's fields into gScenario and the nation, mine and air tables.
 * StartUserCampaignHeader clears the tallies at the campaign's start; for a battle,
 * SetUserCampaignBattleHeader comes before the map is read and FinishUserCampaignBattleHeader
 * after the forces are placed.
 */
#include "campaign/rules/usercampaignplay.h"

#include "battle/rules/battleconditions.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/preferences.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/servicedates.h"
#include "data/usercampaign.h"
#include "platform/filehelpers.h"
#include "purchase/rules/purchasestate.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr char kBriefingLetters[] = "abcdei";
// The battle result texts a result briefing falls back to, by kind.
constexpr const char* kResultTextFiles[kBriefingBeforeBattle] = {
    "scenarios/scendd.txt", "scenarios/scenmd.txt", "scenarios/scendrw.txt", "scenarios/scenmv.txt",
    "scenarios/scendv.txt"};

bool FileHasText(const std::string& path) {
    return GameFileSize(path.c_str()) > 0;
}

} // namespace

bool IsUserCampaignOver(int node) {
    return UserCampaignNode(node) < 0;
}

int NextUserCampaignNode(int node, int resultLevel) {
    if (IsUserCampaignOver(node)) return kUserCampaignEnd;
    // The briefing kind doubles as the link's index: a draw, level 0, gives kind 2 and follows
    // links[node][2].
    return gUserCampaign.links[node][ResultBriefingKind(resultLevel)];
}

int ResultBriefingKind(int resultLevel) {
    // Clamping first keeps the kind within 0..4: level 3 counts as 2 and gives 4, so no result
    // yields kind 5, the introduction.
    return std::clamp(resultLevel, -2, 2) + 2;
}

std::string UserCampaignBriefingPath(int slot, int node, int kind) {
    char path[48];
    std::snprintf(path, sizeof path, "campaigns/U%.3d%c%.3d.txt", slot,
                  kBriefingLetters[std::clamp(kind, 0, kBriefingBeforeBattle)], node);
    return path;
}

std::string UserCampaignBriefingToShow(int slot, int node, int kind) {
    kind = std::clamp(kind, 0, kBriefingBeforeBattle);
    const std::string own = UserCampaignBriefingPath(slot, node, kind);
    if (FileHasText(own)) return own;
    // kResultTextFiles has no entry for kind 5, so this return must stay ahead of the lookup.
    if (kind == kBriefingBeforeBattle) return "";
    const std::string result = kResultTextFiles[kind];
    return FileHasText(result) ? result : "";
}

uint16_t UserCampaignCorePoints() {
    const int32_t buy = gUserCampaign.buyPoints[0];
    // Negates in 64 bits because the lowest int32_t has no positive counterpart; -1000 gives 1000.
    const uint16_t points = uint16_t(buy < 0 ? -int64_t(buy) : buy);
    if (points == 0 && gPref[kPrefPoint0] != 0) return uint16_t(gPref[kPrefPoint0]);
    return points;
}

void StartUserCampaignHeader(int slot) {
    const UserCampaign& c = gUserCampaign;
    gUsrCampNum = int16_t(slot);
    gScenario.userCampaignNumber = int16_t(slot);
    gScenario.nation[0] = c.nation;
    gScenario.year = uint8_t(c.year[0]);
    gScenario.month = uint8_t(c.month[0]);
    gScenario.userCampaignNode = 0;
    gScenario.battlesFought = 0;
    gScenario.mapBattlesFought = 0;
    for (int side = 0; side < 2; ++side) {
        gScenario.decisiveDefeats[side] = gScenario.marginalDefeats[side] = 0;
        gScenario.draws[side] = 0;
        gScenario.marginalVictories[side] = gScenario.decisiveVictories[side] = 0;
        gScenario.campaignMenLost[side] = 0;
        std::memset(gScenario.campaignLosses[side], 0, sizeof gScenario.campaignLosses[side]);
        gScenario.mission[side] = uint8_t(c.missions[0][side]);
    }
    gScenario.nation[1] = uint8_t(c.opponent[0]);
    gScenario.location = uint16_t(c.region);
    for (int side = 0; side < 2; ++side)
        gOwnNation[side] = gHomeNation[side] = gScenario.nation[side];
    SetSideAlignment();
}

void SetUserCampaignCircumstances(int node) {
    // `node` indexes the tables directly, so callers must pass one for which IsUserCampaignOver is
    // false.
    gWideRiver = gUserCampaign.wideRiver[node];
    gBeach = gUserCampaign.beach[node];
}

void SetUserCampaignBattleHeader(int slot, int node) {
    const UserCampaign& c = gUserCampaign;
    // Replaces the campaign's region, which StartUserCampaignHeader stored in the same field.
    gScenario.location = uint16_t(node);
    gScenario.nation[1] = uint8_t(c.opponent[node]);
    gOwnNation[1] = gHomeNation[1] = gScenario.nation[1];
    SetSideAlignment();
    gScenario.month = uint8_t(c.month[node]);
    gScenario.year = uint8_t(c.year[node]);
    for (int side = 0; side < 2; ++side) {
        gScenario.mission[side] = uint8_t(c.missions[node][side]);
        gScenario.userCampaignBattle[side] = c.deploymentLines[node][side];
    }
    gScenario.visibility = uint8_t(c.visibility[node]);
    SetUserCampaignCircumstances(node);
    gScenario.userCampaignNumber = int16_t(slot);
    gScenario.turn = 0;
    gMineBuy = 0;
    gMineBuy2[0] = gMineBuy2[1] = 0;
}

void SetUserCampaignAirSupport(int node) {
    const int strikes = gUserCampaign.airStrikes[node];
    if (strikes < 0) {
        SetAirSupport();
        return;
    }
    // An entry of 0 gives no strikes rather than a draw; 80 is cut to 50.
    gAirControl[0] = uint8_t(std::min(strikes, 50));
    gAirControl[1] = 0;
}

void FinishUserCampaignBattleHeader(int node) {
    // Sets the date again, so that the node's month and year hold whatever the steps since
    // SetUserCampaignBattleHeader left in the header.
    gScenario.month = uint8_t(gUserCampaign.month[node]);
    gScenario.year = uint8_t(gUserCampaign.year[node]);
    gScenario.campaignRunning = 1;
    gCamp = 1;
    gScenario.gameLength = uint8_t(gUserCampaign.gameLength[node]);
}
