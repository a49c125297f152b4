/*
 * Builds the shared starting game directly in the global battle, scenario and campaign tables, so
 * a caller saves or plays it from there.
 */
#include "campaign/tests/campaigngamefuzz.h"

#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tests/gamefilefuzzsupport.h"

void MakeFuzzCampaignGame(const zrtest::TempDir& dir, uint8_t kind, uint8_t phase) {
    MakeFuzzBattle(dir);
    gMaxX = gMaxY = 30;
    ScenarioHeader& h = gScenario;
    h.campaignRunning = 1;
    h.phase = phase;
    h.turn = 1;
    h.gameLength = 3;
    h.nation[0] = 12;
    h.nation[1] = 16;
    h.month = 6;
    h.year = 44;
    h.mission[0] = 0;
    h.mission[1] = 3;
    h.mapEdge[0] = 0;
    h.mapEdge[1] = 1;
    h.visibility = 20;
    for (int k = 0; k < kObjectiveCount; ++k) {
        // Slots 0 to 2 get x 8, 14 and 20 at y 10, within the 30-hex map; later slots get 222,
        // outside it, with no value.
        const bool placed = k < 3;
        h.objectiveX[k] = uint8_t(placed ? 8 + 6 * k : 222);
        h.objectiveY[k] = uint8_t(placed ? 10 : 222);
        h.objectiveValue[k] = uint8_t(placed ? 50 : 0);
        h.objectiveOwner[k] = uint8_t(placed ? k : 2);
    }
    // The fuzz target plays a turn only if this, campaignRunning, the kind and the phase all
    // match.
    gCamp = 1;
    gCampNum = kind;
}
