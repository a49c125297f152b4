/*
 * Writes single fields or small groups of the scenario header, the unit table and the map objects'
 * hidden flags, and seeds the game's generator. The functions do not call one another, and each
 * acts on the globals at once. Phase, turn and preparedScenario each have more than one writer
 * here, so the last call wins.
 */
#include "battle/rules/battlesetuprecords.h"

#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/random.h"

#include <cstring>

void ClearMenuScenarioFields() {
    gScenario.timedObjective = 0;
    gScenario.timedObjectivePoints[0] = gScenario.timedObjectivePoints[1] = 0;
    gScenario.preparedScenario = 0;
    gScenario.header472 = 0;
    gScenario.mapBattlesFought = 0;
    gScenario.userCampaignBattle[0] = gScenario.userCampaignBattle[1] = 0;
    gScenario.specialBattleRoll = 0;
    gScenario.turn = 0;
}

void ClearUnitRecords() {
    std::memset(gUnit, 0, sizeof gUnit);
    // The memset changes unit classes in bulk, so it has to be reported.
    NoteUnitClassesWritten();
    gUnitCount = 0;
}

void SetPreparedScenario(bool prepared) {
    gScenario.preparedScenario = prepared ? 1 : 0;
}

void ClearScenarioPhase() {
    gScenario.phase = 0;
}

void ClearCampaignCourse() {
    gScenario.campaignRunning = 0;
    gScenario.phase = 0;
}

void MarkTournamentScenarioStart() {
    gScenario.preparedScenario = 1;
    gScenario.phase = kPhaseTournamentStart;
}

void SetBattleMissions(uint8_t first, uint8_t second) {
    gScenario.mission[0] = first;
    gScenario.mission[1] = second;
}

void StepBattleMonth(bool forward) {
    if (forward)
        gScenario.month = uint8_t(gScenario.month >= 12 ? 1 : gScenario.month + 1);
    else
        gScenario.month = uint8_t(gScenario.month <= 1 ? 12 : gScenario.month - 1);
}

bool RaiseVisibility(int limit) {
    // A visibility already past the limit is left there, not pulled down.
    if (gScenario.visibility >= limit) return false;
    ++gScenario.visibility;
    return true;
}

bool LowerVisibility() {
    if (gScenario.visibility == 1) return false;
    --gScenario.visibility;
    return true;
}

void SetTimedObjectiveWorth(uint8_t points) {
    gScenario.timedObjective = points;
}

void SetScenarioTurn(uint8_t turn) {
    gScenario.turn = turn;
}

void RevealAllMapObjects() {
    constexpr int kUnitMarkers = kMarkerBase + 200; // one marker per unit slot
    for (int i = 0; i < kMaxUnits; ++i)
        gLoc[i].hidden = 0;
    // The end is exclusive, so this loop stops before the first fire marker.
    for (int i = kUnitMarkers; i < kFireMarkerBase; ++i)
        gLoc[i].hidden = 0;
    for (int i = kMineObjectBase; i < kDecorationBase; ++i)
        gLoc[i].hidden = 0;
}

void SeedBattleFromClock() {
    SeedRandom();
}

void SeedBattleFromTime(uint32_t ms) {
    SetRandomSeed(ms);
}
