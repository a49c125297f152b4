#include "data/battlestate.h"

#include "data/formation.h"
#include "data/leader.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/savetables.h"
#include "data/scenario.h"
#include "data/unitrecord.h"

#include <cstring>

UnitRecord gUnit[kMaxUnits];
int16_t gUnitCount = 0;
LeaderRecord gLeader[kMaxLeaders];
int16_t gPref[kPrefSlots];
int16_t gCamp = 0;
uint8_t gBeach = 0;
uint8_t gWideRiver = 0;
uint8_t gEditorMode = 0;
int16_t gUndoMoveUnit = -1;
uint16_t gCompSide = 2;

int SideUnitLimit() {
    return gCamp != 0 ? 200 : kMaxUnitsPerSide;
}

void ClearBattleState() {
    std::memset(gUnit, 0, sizeof gUnit);
    gUnitCount = 0;
    std::memset(gLeader, 0, sizeof gLeader);
    for (int f = 0; f < kMaxFormations; ++f) {
        std::memset(&gForm[f], 0, sizeof gForm[f]);
        ClearFormation(f);
    }
    std::memset(gWay, 0, sizeof gWay);
    std::memset(gFormCon, 0, sizeof gFormCon);
    gBatchPhase = 0;
    // Every object off the map.
    std::memset(gLoc, 0xFF, sizeof gLoc);
    std::memset(gBlock, 0, sizeof gBlock);
    std::memset(gEdge, 0, sizeof gEdge);
    std::memset(&gScenario, 0, sizeof gScenario);
    ClearOobCaches();
    gOobNation = -1;
    gCamp = 0;
    gBeach = 0;
    gWideRiver = 0;
    gEditorMode = 0;
    gUndoMoveUnit = -1;
    // The other tables that travel in game files.
    ClearSaveTables();
}
