#include "campaign/rules/scoreddraws.h"

#include "data/scenario.h"
#include "platform/random.h"

void KeepDrawsOfScoredBattle() {
    // A position of 0 reads as none kept: one step on gives another.
    if (RandomState() == 0) RandomDraw();
    gScenario.drawsAfterScoring = RandomState();
}

void ResumeDrawsOfScoredBattle() {
    const uint64_t kept = gScenario.drawsAfterScoring;
    if (kept == 0) return;
    SetRandomState(kept);
    gScenario.drawsAfterScoring = 0;
}
