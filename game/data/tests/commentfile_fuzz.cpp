// libFuzzer target of the comment files beside the slot files: any bytes are
// read as the comment file of each kind, and the title they give is bounded
// by its buffer and terminated.
#include "common/testsupport/tempdir.h"
#include "data/commentfile.h"
#include "data/gamefilekinds.h"
#include "platform/gamefolder.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr int kSlot = 4;

void WriteComment(const zrtest::TempDir& dir, int kind, std::string_view bytes) {
    std::string rel;
    if (!MakeCommentFilePath(rel, kind, kSlot)) std::abort();
    dir.Write(rel, bytes);
}

void CheckTitle(const char* buffer) {
    if (strnlen(buffer, kCommentFileSize) >= static_cast<std::size_t>(kCommentFileSize))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static zrtest::TempDir dir;
    SetGameFolder(dir.path());
    for (int kind : {kSaveKindSavedGame, kSaveKindPbemGame, kSaveKindMap, kSaveKindScenario,
                     kSaveKindTournament})
        WriteComment(dir, kind, std::string_view(reinterpret_cast<const char*>(data), size));
    char buffer[kCommentFileSize];
    ReadCommentFile(kSaveKindSavedGame, kSlot, buffer);
    CheckTitle(buffer);
    ReadSaveComment(kSlot, 0);
    CheckTitle(gSaveComment);
    ReadSaveComment(kSlot, 1);
    CheckTitle(gSaveComment);
    ReadMapComment(kSlot);
    CheckTitle(gMapComment);
    ReadScenarioComment(kSlot);
    CheckTitle(gScenarioComment);
    ReadTournamentComment(kSlot);
    CheckTitle(gTournamentComment);
    if (gTournamentComment[0] == '\0') std::abort();
    return 0;
}
