// What one call of the computer's orders phase keeps while it runs, and the
// parts of the phase that its steps call: the fire sweeps, the move rounds
// with the per-unit step and the movement decision.
#pragma once

#include "ai/rules/unitorders.h"

// The values of one call of AiOrdersPhase.
struct AiPhaseState {
    int side = 0;
    int mission = 0;
    bool computerSide = false; // the computer plays the side
    bool attacking = false;    // Assault or Advance
    int releaseChance = 0;     // 0..100
    int standOff = 2;          // grows by 2 for every unit of a holding side examined
    int repeatBound = 3;       // how often one decision may give movement orders
    int lengthForRatios = 30;  // the game length, 30 when it is 0
    int round = 0;             // move rounds run so far
    int activity = 0;          // what acted in the round now running
    int moved = 0;             // units that took a movement order in the round
    int lastActor = 0;         // the last unit that acted
    // The unit orders the move rounds give: the computer's own, unless the
    // caller of the phase (a test) passes its own answer.
    int (*unitOrders)(int unit) = AiUnitOrders;
};
extern AiPhaseState gAiPhase;

// The mission codes a unit may hold instead of a unit target.
bool HoldsMissionCode(int target);
// A target word that names a unit (0..999).
bool IsUnitTarget(int target);
// The unit stays where it is for the rest of the phase (its hold flag).
bool AiHolds(int unit);
void AiHold(int unit);
// The acting side delays or defends.
bool AiSideHolds();
// The unit takes orders in the sweeps and rounds: in use, of the acting
// side, its formation under computer control, present, no fighter-bomber,
// no passenger.
bool AiUnitActs(int unit);
// Draws the side's mission panel when the screens are there.
void AiDrawMissionPanel();
// Draws the side's mission panel and presents the screen for every tenth
// unit the computer examines.
void AiRefreshEveryTenUnits(int unit, int side, int mission);
// An empty hook the computer's turn calls with its step numbers.
void TraceStep(int step);

// The fire sweeps: kind A before the move rounds searches a target for
// every unit; kind B after them judges the unit's own target first.
enum class FireSweep { A, B };
void AiFireSweep(FireSweep kind);

// The move rounds: at least 6, at most 50; returns how many ran.
int AiMoveRounds();

// What the per-unit step of a round knows when the movement decision runs.
struct UnitStepView {
    int unit = -1;
    int seen = 0;  // enemies seen at the last count
    int dt0 = 999; // distance to the target when the step started
    int nd2 = 999; // nearest enemy now
};
// Decides whether the unit moves, holds or repeats its movement orders.
void AiMovementDecision(const UnitStepView& view);
// One unit's step of a move round.
void AiUnitRoundStep(int unit);

// Steps of the phase: the reaction turns of the side's formations at turn
// 1, the release chance of this call, the release of held formations by
// that chance, and how often one decision may give movement orders.
void AiSetReactionTurns(int side);
int AiReleaseChance(int side);
void AiReleaseFormations(int side);
int AiRepeatBound();
