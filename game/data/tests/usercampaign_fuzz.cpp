// libFuzzer target of the user campaign file: any bytes are read as a
// campaign slot; the image is filled from the file's start and no more, the
// name is bounded by its field, and the image written back is the file cut
// or padded to the record's size.
#include "common/safefile.h"
#include "common/testsupport/tempdir.h"
#include "data/usercampaign.h"
#include "platform/gamefolder.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static zrtest::TempDir dir;
    SetGameFolder(dir.path());
    constexpr int kSlot = 7, kCopy = 8;
    std::string rel;
    if (!MakeUserCampaignPath(rel, kSlot)) std::abort();
    dir.Write(rel, std::string_view(reinterpret_cast<const char*>(data), size));

    if (!ReadUserCampaign(kSlot)) std::abort();
    const std::size_t kept = std::min<std::size_t>(size, kUserCampaignSize);
    if (kept > 0 && std::memcmp(gUserCampaignImage, data, kept) != 0) std::abort();
    for (std::size_t i = kept; i < static_cast<std::size_t>(kUserCampaignSize); ++i)
        if (gUserCampaignImage[i] != 0) std::abort();
    if (UserCampaignName().size() > 31) std::abort();
    for (int node = 0; node < kUserCampaignNodes; ++node) {
        int16_t strikes;
        std::memcpy(&strikes, gUserCampaignImage + ucamp::kAirStrikes + 2 * node, sizeof strikes);
        const int16_t clamped = ClampAirStrikes(strikes);
        if (clamped < -1 || clamped > 50) std::abort();
    }
    if (!WriteUserCampaign(kCopy)) std::abort();
    std::string copyRel;
    MakeUserCampaignPath(copyRel, kCopy);
    const auto copy = zr::ReadFileBytes(GamePath(copyRel), 1u << 20);
    if (!copy || copy->size() != static_cast<std::size_t>(kUserCampaignSize) ||
        std::memcmp(copy->data(), gUserCampaignImage, kUserCampaignSize) != 0)
        std::abort();
    return 0;
}
