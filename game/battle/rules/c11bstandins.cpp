/*
 * Writes the PBEM save of gGameSlot when forced or when player 2 has a password, updating the PBEM
 * counters ahead of the file.
 */
#include "battle/rules/c11bstandins.h"

#include "data/battleoptions.h"
#include "data/gamefilekinds.h"
#include "data/pbempassword.h"
#include "data/pbemstore.h"
#include "data/savechunks.h"

void SaveAtPhase(int side, bool force) {
    if (!force && !PbemPasswordSet(1)) return;
    const SaveChunkList list = PbemGameChunkList();
    UpdatePbemCounters(gGameSlot, side, 0, 0);
    WriteGameFile(kSaveKindPbemGame, gGameSlot, 0, &list);
}

void AiDeploySide(int) {}
