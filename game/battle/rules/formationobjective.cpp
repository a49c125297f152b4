/*
 * Rolls a hex ahead of an Assault side's band and passes it on as a smoke mission or a
 * bombardment. Many calls end without either, on a roll or a failed condition. The side's band
 * rows are shared state and are filled in before those exits, so even a call that orders nothing
 * can change them.
 */
#include "battle/rules/formationobjective.h"

#include "ai/rules/bombardplan.h"
#include "ai/rules/smokeplan.h"
#include "battle/rules/deploybands.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/random.h"

#include <algorithm>

namespace {

constexpr int kGermany = 16;
// From this turn on the hex may lie further ahead and is held off the border.
constexpr int kLateTurn = 5;
// From this turn on an Assault side gets no more objectives.
constexpr int kLastTurn = 10;

int Hold(int v, int lo, int hi) {
    return std::max(lo, std::min(v, hi));
}

// The hex's column ahead of the band, towards the enemy's edge.
int AheadColumn(int edge, int spread, int turn) {
    const long double w = gMaxX;
    // At width 50, turn 3 and a roll of 2, edge 0 gives 2 + 22.5 + 3, so column 27, and edge 1
    // gives 27.5 - 5, so column 22.
    if (edge == 0) return int(Random(spread) + (long double)0.45 * w + turn);
    return int((long double)0.55 * w - (Random(spread) + turn));
}

} // namespace

void SetAiFormationObjective(int unit) {
    if (!IsUnitSlot(unit)) return;
    const int s = gLoc[unit].side;
    if (s < 0 || s > 1) return;
    const int W = gMaxX, H = gMaxY, t = gScenario.turn;
    if (gDeployBandTop[s] == 0) gDeployBandTop[s] = 5;
    if (gDeployBandBottom[s] == 0) gDeployBandBottom[s] = int16_t(H - 5);

    // The die comes first in the test, so it is rolled for every nation.
    if (RollDie(2) == 1 && gScenario.nation[s] == kGermany && !gBeach) return;
    if (gScenario.preparedScenario) return;
    const int mission = gScenario.mission[s];
    if (mission != kMissionAssault || t >= kLastTurn) return;

    const int top = gDeployBandTop[s], bottom = gDeployBandBottom[s];
    // The roll starts 12 rows above the band. With rows 5 to 35 a roll of 3 gives -4, which is
    // held to 5, so row 5 comes up more often than others.
    const int y = Hold(Random(bottom + 12 - top) + top - 12, 5, H - 5);
    const bool narrow = W < 40;
    const int edge = gScenario.mapEdge[s] == 1 ? 1 : 0;
    int x = AheadColumn(edge, narrow ? 2 : 4, t);

    if (RollDie(10) > 4) {
        if (t >= kLateTurn) x = Hold(x, 1, W - 2);
        AiAssignSmokeMission(unit, x, y);
        return;
    }
    if (RollDie(10) <= (t < kLateTurn ? 6 : 7)) return;
    const int m = t < kLateTurn ? (narrow ? 2 : 4) : (narrow ? 3 : 6);
    // The turn counts a second time here, as x already holds it: on turn 3 with m = 4 a roll of 2
    // adds 9 columns before the extra die.
    int ahead = Random(m) + t + m;
    if (!gBeach) ahead += RollDie(m);
    x += edge == 0 ? ahead : -ahead;
    x = Hold(x, t < kLateTurn ? 2 : 1, W - 2);
    AiAssignBombardment(unit, x, y);
}
