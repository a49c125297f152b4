#include "battle/rules/pbemcheckpoint.h"

#include "data/battleoptions.h"
#include "data/gamefilekinds.h"
#include "data/pbempassword.h"
#include "data/pbemstore.h"
#include "data/playercontrol.h"
#include "data/savechunks.h"

namespace {

// The PBEM game file of gGameSlot with the recorder's channels, the PBEM
// block and the security mode; `quits` is added to the side's count of
// turn files written. The file carries the new counts, so they are counted
// before it is written, but the store keeps them only once it is: a save
// that fails leaves the store as it was. False when it failed.
bool WritePbemGame(int side, int quits) {
    const SaveChunkList list = PbemGameChunkList();
    StagePbemCounters(gGameSlot, side, 0, quits);
    if (!WriteGameFile(kSaveKindPbemGame, gGameSlot, 0, &list)) {
        DropPbemCounters();
        return false;
    }
    CommitPbemCounters();
    return true;
}

} // namespace

bool PbemGame() {
    return gEmail.password[1][0] != 0;
}

bool SaveAtPhase(int side, bool force) {
    if (force || PbemGame()) return WritePbemGame(side, 0);
    return true;
}

bool SaveTurnFile(int side) {
    return WritePbemGame(side, 1);
}
