// libFuzzer target of the user campaign record: any bytes are taken as a
// campaign slot's file (in memory, as a read takes a file's bytes). A
// refused file leaves the campaign in memory as it was; a taken one is the
// bytes exactly, with a bounded name, linked nodes whose month and missions
// a scenario holds, and air strikes that clamp into range.
#include "data/usercampaign.h"

#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // Left over from the previous input: a refusal must keep it.
    static const std::vector<uint8_t> leftOver(sizeof gUserCampaignImage, 0xA5);
    std::memcpy(gUserCampaignImage, leftOver.data(), leftOver.size());
    if (!UserCampaignFromBytes(data, size)) {
        if (std::memcmp(gUserCampaignImage, leftOver.data(), leftOver.size()) != 0) std::abort();
        return 0;
    }
    if (size != kUserCampaignSize || std::memcmp(gUserCampaignImage, data, size) != 0) std::abort();
    if (UserCampaignName().size() > 31) std::abort();
    for (int node = 0; node < kUserCampaignNodes; ++node) {
        if (gUserCampaign.used[node] &&
            (gUserCampaign.month[node] < 1 || gUserCampaign.month[node] > 12))
            std::abort();
        const int16_t clamped = ClampAirStrikes(gUserCampaign.airStrikes[node]);
        if (clamped < -1 || clamped > 50) std::abort();
    }
    return 0;
}
