// libFuzzer target of the comment files beside the slot files: any bytes are
// read as the comment file of each kind, and the title they give is bounded
// by its buffer and terminated.
#include "common/testsupport/tempdir.h"
#include "data/commentfile.h"
#include "data/gamefilekinds.h"
#include "platform/gamefolder.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

constexpr int kSlot = 4;

void WriteComment(int kind, const uint8_t* data, std::size_t size) {
    std::string rel;
    if (!MakeCommentFilePath(rel, kind, kSlot)) std::abort();
    const std::filesystem::path path = GamePath(rel);
    std::filesystem::create_directories(path.parent_path());
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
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
        WriteComment(kind, data, size);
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
