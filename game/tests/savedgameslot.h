// Saved games that the scripted runs start from, written by the game's own
// writer into an installation copy.
#pragma once

#include "data/battlestate.h"
#include "data/commentfile.h"
#include "data/gamefilekinds.h"
#include "data/savechunks.h"
#include "platform/gamefolder.h"
#include "platform/mempool.h"

#include <cstring>
#include <gtest/gtest.h>

namespace zrtest {

// Writes the battle state as the saved game of `slot` with its title, then
// clears the state, frees the pool and makes "." the game folder again.
inline void WriteSavedGameSlot(int slot, const char* title) {
    const SaveChunkList list = SavedGameChunkList();
    EXPECT_EQ(WriteGameFile(kSaveKindSavedGame, slot, 0, &list), 1);
    std::memset(gSaveComment, 0, sizeof gSaveComment);
    std::strncpy(gSaveComment, title, sizeof gSaveComment - 1);
    WriteSaveComment(slot, 0);
    ClearBattleState();
    PoolDestroy();
    SetGameFolder(".");
}

} // namespace zrtest
