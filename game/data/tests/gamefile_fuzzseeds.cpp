// Writes the seeds of the game-file fuzz target into the folder it is given:
// the battle with units saved as every kind of file the game reads (saved
// game with a recording, scenario, map, campaign battle and its map, PBEM
// game plain and scrambled, each with its digest checked and not,
// tournament scenario), each behind its selector. The seeds leave out the
// tables that hold one byte throughout (most of the battle's 6 MB), as a
// file may: a table a file does not bring keeps what it holds, and each
// input then costs the load a fraction of a whole battle.
#include "common/safefile.h"
#include "data/gamefilekinds.h"
#include "data/pbempassword.h"
#include "data/recordertables.h"
#include "data/savechunks.h"
#include "data/tests/gamefilefuzzsupport.h"
#include "platform/gamefolder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

bool WriteSeed(const std::filesystem::path& out, const char* name, FuzzLoadCase c, int fileKind,
               const SaveChunkList* whole) {
    std::string rel;
    const SaveChunkList list = CompactFuzzChunkList(whole);
    if (!WriteGameFile(fileKind, kFuzzSlot, kFuzzBattle, &list) ||
        !MakeGameFilePath(rel, fileKind, kFuzzSlot, kFuzzBattle)) {
        std::fprintf(stderr, "could not write the %s seed\n", name);
        return false;
    }
    auto bytes = zr::ReadFileBytes(GamePath(rel), 64u << 20);
    if (!bytes) return false;
    bytes->insert(bytes->begin(), FuzzLoadSelector(c));
    return zr::WriteFileAtomic(out / name, *bytes);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gamefile_fuzzseeds FOLDER\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    zrtest::TempDir dir;
    MakeFuzzBattle(dir);
    // A short recording on channel 0.
    if (!OpenRecorderChannel(kRecorderBufferSize, 0, 1)) return 1;
    for (int i = 0; i < 300; ++i)
        gRecBuffer[0][i] = static_cast<uint8_t>(i % 7);
    gRecChannel[0].writePos = 300;

    const SaveChunkList saved = SavedGameChunkList();
    const SaveChunkList pbem = PbemGameChunkList();
    const SaveChunkList map = MapSaveChunkList();
    bool ok = WriteSeed(out, "saved-game", {kSaveKindSavedGame, false}, kSaveKindSavedGame, &saved);
    ok = ok && WriteSeed(out, "saved-game-recorder-off", {kSaveKindSavedGame, true},
                         kSaveKindSavedGame, &saved);
    ok = ok && WriteSeed(out, "scenario", {kSaveKindScenario, false}, kSaveKindScenario, nullptr);
    ok = ok && WriteSeed(out, "map", {kSaveKindMap, false}, kSaveKindMap, &map);
    ok = ok && WriteSeed(out, "campaign-battle", {kSaveKindCampaignBattle, false},
                         kSaveKindCampaignBattle, nullptr);
    ok = ok && WriteSeed(out, "campaign-battle-map", {kSaveKindCampaignBattleMap, false},
                         kSaveKindCampaignBattle, nullptr);
    ok = ok && WriteSeed(out, "pbem-plain", {kSaveKindPbemGame, false}, kSaveKindPbemGame, &pbem);
    ok = ok && WriteSeed(out, "pbem-plain-digest-off", {kSaveKindPbemGame, false, true},
                         kSaveKindPbemGame, &pbem);
    ok = ok &&
         WriteSeed(out, "tournament", {kSaveKindTournament, false}, kSaveKindTournament, nullptr);
    // The same seeds every time: the game's salt is drawn from a fixed seed.
    DrawPbemSaltsFromSeed(1);
    SetPbemPassword(0, "first");
    SetPbemPassword(1, "second");
    ok = ok &&
         WriteSeed(out, "pbem-scrambled", {kSaveKindPbemGame, false}, kSaveKindPbemGame, &pbem);
    ok = ok && WriteSeed(out, "pbem-scrambled-digest-off", {kSaveKindPbemGame, false, true},
                         kSaveKindPbemGame, &pbem);
    return ok ? 0 : 1;
}
