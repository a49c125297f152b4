#include "data/battlestate.h"

#include "data/airmissions.h"
#include "data/formation.h"
#include "data/groundwrites.h"
#include "data/leader.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/pbemstore.h"
#include "data/recordertables.h"
#include "data/savechunks.h"
#include "data/unitrecord.h"
#include "platform/keptfiles.h"

#include <cstring>

UnitRecord gUnit[kMaxUnits];
int16_t gUnitCount = 0;
uint32_t gUnitClassWrites = 0;
uint32_t gUnitSlotWrites = 0;
LeaderRecord gLeader[kMaxLeaders];
int16_t gPref[kPrefSlots];
int16_t gCamp = 0;
uint8_t gBeach = 0;
uint8_t gWideRiver = 0;
uint8_t gEditorMode = 0;
int16_t gUndoMoveUnit = -1;
uint16_t gCompSide = 2;
int32_t gTurnEnded = 0;
uint8_t gViewSide = 0;
uint8_t gMenuRequested = 0;
uint8_t gMapBusy = 0;
uint8_t gGameAbandoned = 0;
uint8_t gQuitBattle = 0;
int16_t gPbemTurnSuspended = 0;
int16_t gHqMenuUnit = -1;

int SideUnitLimit() {
    return gCamp != 0 ? 200 : kMaxUnitsPerSide;
}

namespace {

// Tables of the game files that a clear leaves as they are: the player's
// preferences, the map size (every map sets its own) and the PBEM block
// (written from this machine's PBEM counters when a PBEM turn is counted, and
// cleared before a PBEM game is loaded).
bool KeptByClear(const void* table) {
    return table == gPref || table == &gMaxX || table == &gMaxY || table == &gPbemBlock;
}

} // namespace

void ClearBattleState() {
    // The recorder gives its pool blocks back. With every channel closed the
    // rows of the recorded events (49, 50) point at nothing, and every other
    // row of the save-chunk table at a table of its own.
    for (int c = 0; c < kRecorderChannels; ++c)
        CloseRecorderChannel(c);
    PrepareRecorderChunks();
    // Every table that travels in game files, whole: a row's room to read is
    // its table's full size, whatever part of it the row writes.
    for (const SaveChunkDescriptor& row : gSaveChunkTable)
        if (row.id != 0 && row.address && !KeptByClear(row.address))
            std::memset(row.address, 0, static_cast<std::size_t>(ChunkLoadCapacity(row)));
    MarkWholeGroundWritten();
    NoteUnitClassesWritten();
    // A new battle reads the installation's sprite and sound files afresh.
    ReleaseKeptGameFiles();
    // The starting values that are not zero.
    std::memset(gLoc, 0xFF, sizeof gLoc); // every object off the map
    std::memset(gWay, 0xFF, sizeof gWay); // every way-point cleared to (-1, -1)
    for (int f = 0; f < kMaxFormations; ++f)
        ClearFormation(f);
    // Tables that game files do not carry: the unit count is counted again
    // from the units after a load, the caches of the order of battle are
    // filled again from the nations' files, the batch phase lasts while one
    // bombardment, air landing or spotting run plays, the undo of a move
    // within one turn and the editor mode within one editor session. The
    // recorded events went back to the pool with the channels above.
    gUnitCount = 0;
    gBatchPhase = 0;
    ClearOobCaches();
    gOobNation = -1;
    gEditorMode = 0;
    gUndoMoveUnit = -1;
    // The planner's arrival and barrage turns start again for a new battle.
    gEntryTurn = 1;
    gBombardTurn = 0;
}
