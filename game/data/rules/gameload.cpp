#include "data/rules/gameload.h"

#include "ai/rules/goalhex.h"
#include "data/formation.h"
#include "data/gamefilekinds.h"
#include "data/maprecords.h"
#include "data/pbempassword.h"
#include "data/pbemstore.h"
#include "data/rules/rebuild.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "shell/core/servicedates.h"

#include <cstring>

int ReadGameFile(int kind, int slot, int battle, const SaveChunkList* list,
                 GameFileLoadError* why) {
    if (!ReadGameFileTables(kind, slot, battle, list, why)) return 0;
    // A goal hex belongs to the map it was chosen on.
    ResetGoalHexes();
    switch (kind) {
    case kSaveKindSavedGame:
    case kSaveKindPbemGame:
        RebuildUnitsFromOob(false);
        break;
    case kSaveKindScenario:
        RebuildUnitsFromOob(false);
        RebuildFormations();
        std::memset(gFormCon, 0, sizeof gFormCon);
        gScenario.turn = 0;
        break;
    case kSaveKindMap:
        for (int unit = 0; unit < kMaxUnits; ++unit) {
            if (gUnit[unit].inUse == 0) {
                gLoc[unit].x = -1;
                gLoc[unit].y = -1;
            }
        }
        break;
    case kSaveKindCampaignBattle:
        RebuildUnitsFromOob(false);
        SetSideAlignment();
        std::memset(gFormCon, 0, sizeof gFormCon);
        break;
    default:
        break;
    }
    if (kind == kSaveKindPbemGame && (PbemPasswordSet(0) || PbemPasswordSet(1)))
        StorePbemSecurityBlock(slot);
    return 1;
}
