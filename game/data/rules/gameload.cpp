#include "data/rules/gameload.h"

#include "ai/rules/goalhex.h"
#include "battle/rules/unsavedstate.h"
#include "data/formation.h"
#include "data/gamefilekinds.h"
#include "data/maprecords.h"
#include "data/pbempassword.h"
#include "data/pbemstore.h"
#include "data/recordertables.h"
#include "data/rules/rebuild.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/servicedates.h"
#include "data/unitplaces.h"
#include "data/unitrecord.h"
#include "platform/random.h"

#include <cstring>

namespace {

// A way-point is set when both its coordinates are above 0; every other
// entry of a scenario (written from tables that were never cleared, it may
// hold zeros) becomes a cleared one, (-1, -1).
void ClearUnsetWayPoints() {
    for (auto& formation : gWay)
        for (WayPoint& w : formation)
            if (w.x <= 0 || w.y <= 0) w = {-1, -1};
}

// What each kind restores once its tables were read; `slot` is the PBEM
// game's slot for its security block (-1: none, the file came from memory).
void RestoreLoadedKind(int kind, int slot) {
    // The battle state that no file carries: who the computer plays, from
    // which side the map is seen, and the goal hexes, which belong to the
    // map they were chosen on.
    if (kind == kSaveKindSavedGame || kind == kSaveKindPbemGame)
        RestoreUnsavedBattleState();
    else
        ResetGoalHexes();
    switch (kind) {
    case kSaveKindSavedGame:
    case kSaveKindPbemGame:
        // The file's map objects are the battle's as it was saved: each ID
        // tag spotted or hidden, the tags of wrecks and of carried units
        // taken off, the stacks numbered. Placing the tags again would hide
        // every spotted unit's tag, tag the wrecks and renumber stacks.
        RestoreUnitsFromOob();
        break;
    case kSaveKindScenario:
        RebuildUnitsFromOob(false);
        RebuildFormations();
        std::memset(gFormCon, 0, sizeof gFormCon);
        gScenario.turn = 0;
        ClearUnsetWayPoints();
        break;
    case kSaveKindTournament:
        ClearUnsetWayPoints();
        break;
    case kSaveKindMap:
        for (int unit = 0; unit < kMaxUnits; ++unit) {
            if (gUnit[unit].inUse == 0) {
                gLoc[unit].x = -1;
                gLoc[unit].y = -1;
                NoteUnitPlaced(unit);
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
    if (slot >= 0 && kind == kSaveKindPbemGame && (PbemPasswordSet(0) || PbemPasswordSet(1)))
        StorePbemSecurityBlock(slot);
}

// What the load restores is no event of a turn: the recordings the file
// brought hold nothing of it (placing ID tags again records their moves).
void RestoreLoadedKindUnrecorded(int kind, int slot) {
    uint8_t recording[kRecorderChannels];
    for (int c = 0; c < kRecorderChannels; ++c) {
        recording[c] = gRecChannel[c].recording;
        gRecChannel[c].recording = 0;
    }
    RestoreLoadedKind(kind, slot);
    for (int c = 0; c < kRecorderChannels; ++c)
        gRecChannel[c].recording = recording[c];
}

} // namespace

int ReadGameFile(int kind, int slot, int battle, const SaveChunkList* list,
                 GameFileLoadError* why) {
    if (!ReadGameFileTables(kind, slot, battle, list, why)) return 0;
    RestoreLoadedKindUnrecorded(kind, slot);
    return 1;
}

int ReadGameFileBytes(int kind, int slot, std::span<const uint8_t> bytes, const SaveChunkList* list,
                      GameFileLoadError* why) {
    if (!ReadGameFileBytesTables(kind, slot, bytes, list, why)) return 0;
    RestoreLoadedKindUnrecorded(kind, slot);
    return 1;
}

int ReadGameImage(int kind, std::span<const uint8_t> image, const SaveChunkList* list,
                  GameFileLoadError* why) {
    if (!ReadGameImageTables(kind, image, list, why)) return 0;
    RestoreLoadedKindUnrecorded(kind, -1);
    return 1;
}

void SeedBeforeGameFile() {
    SeedRandom();
}
