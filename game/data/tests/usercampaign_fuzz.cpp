// libFuzzer target of the user campaign record: an input describes a
// campaign slot's file (its size and the pieces that are not zero, see
// usercampaignfuzzinput.h), which is taken as a read takes a file's bytes.
// A refused file gives its reason (its size or its fields) and leaves the
// campaign in memory as it was; a taken one is the bytes exactly, with a
// bounded name, linked nodes whose month and missions a scenario holds, and
// air strikes that clamp into range.
#include "data/tests/usercampaignfuzzinput.h"
#include "data/usercampaign.h"

#include <cstdlib>
#include <cstring>
#include <sanitizer/asan_interface.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // The file lies in one buffer kept from run to run (a new one of this size
    // each run would cost more than the read); the bytes past its end are
    // poisoned, so that a read past the file is found as in a buffer of its own.
    static uint8_t file[kUserCampaignFuzzFileMax];
    ASAN_UNPOISON_MEMORY_REGION(file, sizeof file);
    const std::size_t fileSize = UserCampaignFuzzFile(data, size, file);
    ASAN_POISON_MEMORY_REGION(file + fileSize, sizeof file - fileSize);

    // Left over from the previous input: a refusal must keep it.
    static const std::vector<uint8_t> leftOver(sizeof gUserCampaignImage, 0xA5);
    std::memcpy(gUserCampaignImage, leftOver.data(), leftOver.size());
    UserCampaignReadError why = UserCampaignReadError::None;
    if (!UserCampaignFromBytes(file, fileSize, &why)) {
        if (std::memcmp(gUserCampaignImage, leftOver.data(), leftOver.size()) != 0) std::abort();
        const auto expected = fileSize == kUserCampaignSize ? UserCampaignReadError::Damaged
                                                            : UserCampaignReadError::WrongSize;
        if (why != expected) std::abort();
        return 0;
    }
    if (why != UserCampaignReadError::None) std::abort();
    if (fileSize != kUserCampaignSize || std::memcmp(gUserCampaignImage, file, fileSize) != 0)
        std::abort();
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
