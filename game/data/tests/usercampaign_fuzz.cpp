// libFuzzer target of the user campaign record: any bytes are taken as a
// campaign slot's file (in memory, as a read takes a file's bytes); the image
// is filled from the bytes' start and no more, the rest of it is cleared, the
// name is bounded by its field and every node's air strikes clamp into range.
#include "data/usercampaign.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

const uint8_t kZeros[kUserCampaignSize] = {};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // Left over from the previous input: the read must clear it.
    std::memset(gUserCampaignImage, 0xA5, sizeof gUserCampaignImage);
    UserCampaignFromBytes(data, size);
    const std::size_t kept = std::min<std::size_t>(size, kUserCampaignSize);
    if (kept > 0 && std::memcmp(gUserCampaignImage, data, kept) != 0) std::abort();
    if (std::memcmp(gUserCampaignImage + kept, kZeros, kUserCampaignSize - kept) != 0) std::abort();
    if (UserCampaignName().size() > 31) std::abort();
    for (int node = 0; node < kUserCampaignNodes; ++node) {
        int16_t strikes;
        std::memcpy(&strikes, gUserCampaignImage + ucamp::kAirStrikes + 2 * node, sizeof strikes);
        const int16_t clamped = ClampAirStrikes(strikes);
        if (clamped < -1 || clamped > 50) std::abort();
    }
    return 0;
}
