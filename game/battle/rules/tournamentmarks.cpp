/*
 * Sets, tests and scatters a pair of header words that count as a mark only when both hold the
 * same fixed value.
 */
#include "battle/rules/tournamentmarks.h"

#include "data/pbempassword.h"
#include "data/scenario.h"
#include "platform/random.h"

bool TournamentMarkSet() {
    return gScenario.pbemMarkerA == kTournamentPasswordMark &&
           gScenario.pbemInitialPassword == kTournamentPasswordMark;
}

void MarkTournamentStart() {
    const int16_t mark = PbemPasswordSet(1) ? kTournamentPasswordMark : 0;
    gScenario.pbemMarkerA = gScenario.pbemInitialPassword = mark;
}

void SetTournamentPasswordMark() {
    gScenario.pbemMarkerA = kTournamentPasswordMark;
    gScenario.pbemInitialPassword = kTournamentPasswordMark;
}

void DrawTournamentMarksAway() {
    // Both draws stay below 9788, so TournamentMarkSet is false afterwards whatever comes up.
    gScenario.pbemMarkerA = int16_t(Random(200));
    gScenario.pbemInitialPassword = int16_t(Random(127));
}
