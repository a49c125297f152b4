/*
 * Stores the choices of a campaign's set-up directly in the shared gScenario, except for the
 * road-avoidance draws, which go to gMech, and the seeding of the generator. Values are narrowed
 * to the header's field types without a range check. gSetupNations must be filled before
 * WriteCampaignSetupRecord copies it.
 */
#include "campaign/rules/campaignsetuprecords.h"

#include "campaign/rules/campaigndate.h"
#include "campaign/rules/longcampaignsetup.h"
#include "campaign/rules/servicewindows.h"
#include "data/aitables.h"
#include "data/scenario.h"
#include "platform/random.h"

#include <algorithm>

void ClearTimedObjectives() {
    gScenario.timedObjective = 0;
    gScenario.timedObjectivePoints[0] = gScenario.timedObjectivePoints[1] = 0;
}

void StepTimedObjectiveValue() {
    gScenario.timedObjective = uint8_t(NextTimedObjectiveValue(gScenario.timedObjective));
}

void RollRoadAvoidance() {
    for (uint8_t& mech : gMech)
        mech = Random(99) > 20 ? 1 : 0;
}

void SetBattleDate(int month, int year) {
    gScenario.month = uint8_t(month);
    gScenario.year = uint8_t(year);
}

void SetFixedLocationChoice(int16_t location) {
    gScenario.fixedLocationChoice = location;
}

void ClearPbemCampaignRecords() {
    // Clears by position: every header field from campaignBattles up to, but not including,
    // battleMenLost, so the order of the header's fields decides what is zeroed.
    auto* first = reinterpret_cast<uint8_t*>(&gScenario.campaignBattles);
    auto* past = reinterpret_cast<uint8_t*>(&gScenario.battleMenLost);
    std::fill(first, past, uint8_t(0));
}

void WriteCampaignSetupRecord(uint8_t campaignRunning, int startMonth, int startYear, int endMonth,
                              int endYear, int battles, int16_t location, int difficulty) {
    if (campaignRunning) gScenario.campaignRunning = campaignRunning;
    WriteCampaignDates(startMonth, startYear, endMonth, endYear, battles);
    // TakeOverCampaignChoices later reads the first two as the players' nations.
    std::copy(gSetupNations, gSetupNations + 4, gScenario.campaignChoice);
    gScenario.fixedLocationChoice = location;
    gScenario.difficulty = int8_t(difficulty);
}

void SetSideNation(int side, int nation) {
    // The mask keeps the index at 0 or 1.
    gScenario.nation[side & 1] = uint8_t(nation);
}

void SeedCampaignFromClock() {
    SeedRandom();
}
