/*
 * Pays a side for the victory hexes it holds at the end of its turn and shows the result as
 * messages, after a notice of penalties on turn 1. ShowTurnScore resets the two shared globals,
 * calls TimedObjectiveScore and prints what that call left in them. The grant is added to a
 * running total in gScenario, so every successful call pays again.
 */
#include "battle/rules/turnscore.h"

#include "combat/rules/hitreport.h"
#include "data/battlecursor.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/nations.h"
#include "data/scenario.h"

int32_t gTimedMultiplier = 1;
int32_t gTimedTurnPoints = 0;

namespace {

constexpr int kTitleInk = 11;
constexpr int kValueInk = 14;
constexpr int32_t kScoreWaitMs = 5000;

} // namespace

uint8_t TimedObjectiveScore(int side) {
    // Cleared before the checks, so a refused grant leaves 0 points. The multiplier is not reset
    // here, only raised to 2, so the caller must set it to 1 first, as ShowTurnScore does.
    gTimedTurnPoints = 0;
    const int value = gScenario.timedObjective, turn = gScenario.turn;
    const int length = gScenario.gameLength;
    if (value == 0 || turn == 0 || side < 0 || side > 1) return 0;
    const int mission = gScenario.mission[side];
    // Equal missions are tested first: two assaulting sides both earn from turn 3, although an
    // assaulting side earns nothing against a different mission.
    if (gScenario.mission[0] == gScenario.mission[1]) {
        if (turn < 3) return 0;
    } else if (mission == kMissionDelay) {
        if (turn < length / 4) return 0;
    } else if (mission == kMissionDefend) {
        // In a battle of 30 turns a defender earns from turn 10 and doubles from turn 20, as 20 >
        // 19.998. Three hexes at value 10 then pay 3 * 10 * 2 = 60.
        if (length / 3 > turn) return 0;
        // The last third of the battle counts double.
        if (turn > length * 0.6666) gTimedMultiplier = 2;
    } else if (mission == kMissionAssault || mission == kMissionAdvance) {
        return 0;
    }
    int held = 0;
    for (uint8_t owner : gScenario.objectiveOwner)
        held += owner == side;
    gTimedTurnPoints = held * value * gTimedMultiplier;
    gScenario.timedObjectivePoints[side] += gTimedTurnPoints;
    return 1;
}

void ShowTurnScore(int side) {
    if (gScenario.turn < 1) return;
    view::CentreMapOn(gMaxX / 2, gMaxY / 2, 1, gViewingSide);
    gTimedMultiplier = 1;
    gTimedTurnPoints = 0;
    const int value = gScenario.timedObjective;
    if (gScenario.turn == 1 && side != gCompSide) {
        view::ClearMessages();
        HitLine(kTitleInk, 10, 0, "Points granted to opponent for Artillery Overload:\n");
        HitLine(kTitleInk, 10, 12, "Player 1: %d Player 2: %d", gScenario.artilleryPenalty[0],
                gScenario.artilleryPenalty[1]);
        if (value == 0)
            HitLine(kValueInk, 10, 24, "Timed Objectives are OFF");
        else
            HitLine(kValueInk, 10, 24, "Timed Objective Value: %d", value);
        view::Refresh();
        view::Wait(kScoreWaitMs);
    }
    // A grant of 0 points still returns 1, so a side that holds no victory hex sees its line too.
    if (TimedObjectiveScore(side) != 1) return;
    view::ClearMessages();
    if (gTimedMultiplier == 1)
        HitLine(kTitleInk, 10, 0, "Timed Objective Value: %d", value);
    else
        HitLine(kTitleInk, 10, 0, "Timed Objective Value: %d (x%d = %d) ", value, gTimedMultiplier,
                value * gTimedMultiplier);
    const char* nation = NationNameOfCode(gScenario.nation[side]);
    HitLine(kValueInk, 10, 12, "%s score from held VH: %3d Total: %3d ", nation ? nation : "",
            gTimedTurnPoints, gScenario.timedObjectivePoints[side]);
    view::Refresh();
    view::Wait(kScoreWaitMs);
}
