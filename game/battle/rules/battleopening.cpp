#include "battle/rules/battleopening.h"

#include "ai/rules/artilleryplan.h"
#include "battle/rules/endofturn.h"
#include "combat/rules/spottingruns.h"
#include "data/aitables.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/backend.h"
#include "platform/random.h"
#include "platform/viewrandom.h"

#include <cstddef>
#include <string>

namespace {

BattleCourseWatcher gCourseWatcher = nullptr;

// The view and the recording of a new battle, its aircraft off the map and
// each side's fire plans, with the single battle's spotting flights.
void StartOpening(bool spottingFlights) {
    gScenario.recorderSide = -1;
    gViewSide = gCompSide == 0 ? 1 : 0;
    TakeAircraftOffMap();
    for (int side = 0; side < 2; ++side) {
        AiArtilleryPlan(side);
        if (spottingFlights) RunSpottingRuns(side);
    }
}

// Both sides' ends of turn before turn 1.
void FinishOpening() {
    EndOfTurn(0);
    EndOfTurn(1);
    gScenario.turn = 1;
}

} // namespace

void OpenBattle() {
    StartOpening(true);
    FinishOpening();
}

void OpenCampaignBattle(bool rollRoadAvoidance) {
    StartOpening(false);
    if (rollRoadAvoidance)
        for (int side = 0; side < 2; ++side)
            gMech[side] = Random(99) > 20 ? 1 : 0;
    FinishOpening();
}

bool SideStartsTurnOnMenu(int side) {
    const bool human =
        side == 0 ? gCompSide == 1 || gCompSide == 2 : gCompSide == 0 || gCompSide == 2;
    return human || (gCompSide == 3 && gMenuRequested == 1);
}

BattleCourseWatcher SetBattleCourseWatcher(BattleCourseWatcher watcher) {
    const BattleCourseWatcher previous = gCourseWatcher;
    gCourseWatcher = watcher;
    return previous;
}

void LogBattleCourse(const char* what, int value) {
    // A step of the course may follow a load, a purchase or a set-up.
    NoteUnitClassesWritten();
    zr::Backend().LogLine(std::string("battle ") + what + " " + std::to_string(value) + " turn " +
                          std::to_string(gScenario.turn));
    if (gCourseWatcher) gCourseWatcher(what, value);
}

void SetBattlePhase(int phase) {
    gScenario.phase = uint8_t(phase);
    LogBattleCourse("phase", phase);
}

void SeedViewFromBattle() {
    uint32_t hash = 2166136261u; // FNV-1a
    auto mix = [&hash](const void* data, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i)
            hash = (hash ^ static_cast<const uint8_t*>(data)[i]) * 16777619u;
    };
    mix(&gScenario, sizeof gScenario);
    mix(&gMaxX, sizeof gMaxX);
    mix(&gMaxY, sizeof gMaxY);
    SetViewRandomSeed(hash);
}
