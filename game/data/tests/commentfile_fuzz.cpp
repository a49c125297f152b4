// libFuzzer target of the comment files beside the slot files: any bytes are
// taken as the comment file of each kind (in memory, as the readers take a
// file's bytes), and the title they give is bounded by its buffer and
// terminated; an empty tournament title gets its generated name.
#include "data/commentfile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kSlot = 4;

void CheckTitle(const char* buffer) {
    if (strnlen(buffer, kCommentFileSize) >= static_cast<std::size_t>(kCommentFileSize))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    char buffer[kCommentFileSize];
    std::memset(buffer, 'x', sizeof buffer);
    CommentFromBytes(bytes, size, buffer);
    CheckTitle(buffer);
    // The bytes as they stand up to the last one, which stays a terminator.
    const std::size_t kept = std::min<std::size_t>(size, kCommentFileSize - 1);
    if (std::memcmp(buffer, bytes, kept) != 0) std::abort();
    for (std::size_t i = kept; i < static_cast<std::size_t>(kCommentFileSize); ++i)
        if (buffer[i] != '\0') std::abort();
    CommentFromBytes(bytes, size, gTournamentComment);
    NameEmptyTournament(kSlot);
    CheckTitle(gTournamentComment);
    if (gTournamentComment[0] == '\0') std::abort();
    return 0;
}
