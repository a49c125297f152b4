// Writes the seeds of the campaign game fuzz target into the folder it is
// given: the small battle saved as a game of each campaign kind, in player
// 1's and in player 2's part of the first turn, as the game saves it but
// without the tables that hold one byte throughout.
#include "campaign/tests/campaigngamefuzz.h"
#include "common/safefile.h"
#include "data/gamefilekinds.h"
#include "data/savechunks.h"
#include "data/tests/gamefilefuzzsupport.h"
#include "platform/gamefolder.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: campaigngame_fuzzseeds FOLDER\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    bool ok = true;
    for (uint8_t kind : kFuzzCampaignKinds)
        for (uint8_t phase : {uint8_t(3), uint8_t(4)}) {
            const zrtest::TempDir dir;
            MakeFuzzCampaignGame(dir, kind, phase);
            const SaveChunkList saved = SavedGameChunkList();
            const SaveChunkList list = CompactFuzzChunkList(&saved);
            std::string rel;
            if (!WriteGameFile(kSaveKindSavedGame, 1, 0, &list) ||
                !MakeGameFilePath(rel, kSaveKindSavedGame, 1, 0)) {
                std::fprintf(stderr, "campaigngame_fuzzseeds: no game of kind %d\n", kind);
                ok = false;
                continue;
            }
            const auto bytes = zr::ReadFileBytes(GamePath(rel), 1u << 20);
            const std::string name =
                "kind" + std::to_string(kind) + "-phase" + std::to_string(phase);
            ok = bytes && zr::WriteFileAtomic(out / name, *bytes) && ok;
        }
    return ok ? 0 : 1;
}
