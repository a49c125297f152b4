/*
 * Keeps the books of a two-player mail campaign in shared globals, mainly gScenario and gEmail, so
 * that one session can go on from what the last one stored. Before a battle, both forces' cost
 * totals and the missions become the points in gAllowed. After it, a held forced result goes back
 * for the scoring, the result level is tallied, and the date step and battle limit are applied.
 * The campaign's end has no flag of its own: it is a year value that PbemCampaignOver tests.
 * Scores are worked out from the tallies when asked for.
 */
#include "campaign/rules/pbemcampaignrules.h"

#include "battle/rules/battleend.h"
#include "campaign/rules/campaignbattle.h"
#include "campaign/rules/campaigndate.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/pbempassword.h"
#include "data/playercontrol.h"
#include "data/preferences.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "platform/random.h"
#include "purchase/rules/artillerylimit.h"

#include <algorithm>
#include <iterator>

const uint16_t gMissionPointFactor[4] = {278, 200, 50, 36};

namespace {

constexpr uint16_t kEvenFightFactor = 100;
// The forced results run from 1 to 5.
constexpr uint8_t kMostForcedResult = 5;

// Clamps while the value is still 64 bits wide; narrowed first, 70000 would wrap to 4464 instead
// of stopping at 65000.
uint16_t AsPurchasePoints(int64_t points) {
    return uint16_t(std::clamp<int64_t>(points, 0, kMostPurchasePoints));
}

} // namespace

void ClearPbemCampaignFields() {
    ClearPbemPassword(0);
    gEmail.passwordEntered[0] = 0;
    SetPbemCampaignPlayers();
    gCampNum = uint8_t(kPbemCampaignKind);
    gCamp = 1;
    gQuitBattle = 0;
    gScenario.timedObjective = 0;
    gScenario.timedObjectivePoints[0] = gScenario.timedObjectivePoints[1] = 0;
    gMoney = 0;
    gMoney2[0] = gMoney2[1] = 0;
    gSpent = 0;
    gMineBuy = 0;
    gScenario.battlesFought = 0;
    gScenario.mapBattlesFought = 0;
    gScenario.agreedEnd = 0;
}

void SetPbemCampaignPlayers() {
    gCompSide = 2;
    gEmail.compSide = 2;
    for (int side = 0; side < 2; ++side)
        gSideIsComputer[side] = gEmail.sideIsComputer[side] = 0;
    gEmail.controlSet = 1;
}

uint16_t MissionPointFactor(int mission) {
    if (mission < 0 || mission >= int(std::size(gMissionPointFactor))) return kEvenFightFactor;
    return gMissionPointFactor[mission];
}

uint16_t PbemBattlePoints(int32_t firstValue, int32_t secondValue, int firstMission,
                          int secondMission) {
    // Player 2's advance factor therefore counts only when player 1 has another mission. With
    // forces of 20000 and 5000 and player 2 on assault, 20000 * 278 / 100 = 55600, less 5000
    // leaves 50600 points.
    const bool meeting = firstMission == kMissionAdvance && secondMission == kMissionAdvance;
    const int64_t scaled = meeting ? int64_t(firstValue)
                                   : int64_t(firstValue) * MissionPointFactor(secondMission) / 100;
    // The test is strict: a force worth exactly the scaled value gets 0 points, not the 100.
    if (scaled < secondValue) return kOutvaluedForcePoints;
    return AsPurchasePoints(scaled - secondValue);
}

void SetPbemBattlePoints() {
    gAllowed = PbemBattlePoints(SideCostTotal(0), SideCostTotal(1), gScenario.mission[0],
                                gScenario.mission[1]);
    gSpent = 0;
    gMineBuy = 0;
}

uint16_t PbemFirstCorePoints() {
    const uint16_t points = FirstPurchasePoints(gScenario.campaignStartYear);
    return PrefPoints(0) != 0 ? PrefPoints(0) : points;
}

uint16_t PbemSecondCorePoints() {
    return AsPurchasePoints(SideCostTotal(0));
}

int RollPbemGameLength() {
    // Drawn in this order, so that one seed gives one length on both
    // players' machines.
    const int die = RollDie(5);
    // Each draw has its own statement because C++ does not fix the order in which the operands of
    // + are evaluated.
    const int first = Random(5);
    return die + first + Random(5) + 23;
}

// Nothing marks a result as counted, so a second call for the same battle would add it again.
void TallyCampaignResult(int flag) {
    if (flag == 0) return;
    ScenarioHeader& s = gScenario;
    switch (s.resultLevel[0]) {
    case 2:
        ++s.decisiveVictories[0];
        ++s.decisiveDefeats[1];
        break;
    case 1:
        ++s.marginalVictories[0];
        ++s.marginalDefeats[1];
        break;
    case 0:
        ++s.draws[0];
        ++s.draws[1];
        break;
    case -1:
        ++s.marginalDefeats[0];
        ++s.marginalVictories[1];
        break;
    case -2:
        ++s.decisiveDefeats[0];
        ++s.decisiveVictories[1];
        break;
    default:
        break;
    }
}

void EndPbemCampaignAtBattleLimit() {
    if (gScenario.battlesFought >= gScenario.campaignBattles) gScenario.year = kPbemLimitYear;
}

void AdvancePbemCampaignDate() {
    AdvanceCampaignDate();
    // Tested last, so that the limit's year replaces whatever year the date step stored.
    EndPbemCampaignAtBattleLimit();
}

bool PbemCampaignOver() {
    return gScenario.year >= kCampaignOverYear;
}

// Each tallied battle shares out 6 points, 5+1, 4+2 or 3+3. One decisive victory and two draws
// give 11 against 7.
int16_t PbemCampaignScore(int side) {
    const ScenarioHeader& s = gScenario;
    side &= 1;
    return int16_t(5 * s.decisiveVictories[side] + 4 * s.marginalVictories[side] +
                   3 * s.draws[side] + 2 * s.marginalDefeats[side] + s.decisiveDefeats[side]);
}

const char* PbemCampaignVerdict() {
    const int16_t first = PbemCampaignScore(0), second = PbemCampaignScore(1);
    if (first < second) return "- Player 2 Wins!";
    if (first == second) return "- A draw";
    return "- Player 1 Wins!";
}

// Call it only with a forced result waiting: with gForcedResult 0 the turn would still jump to the
// end, but no result would be held.
void HoldForcedResult() {
    gScenario.turn = gScenario.gameLength;
    gScenario.agreedEnd = uint8_t(gForcedResult);
    gForcedResult = 0;
}

bool TakeHeldForcedResult() {
    const uint8_t held = gScenario.agreedEnd;
    // Cleared before the check, so a rejected value does not stay in the header either.
    gScenario.agreedEnd = 0;
    // A value outside the five results (a damaged file) forces nothing.
    if (held == 0 || held > kMostForcedResult) return false;
    gForcedResult = int8_t(held);
    return true;
}

void ClearForcedResult() {
    gScenario.agreedEnd = 0;
    gForcedResult = 0;
}
