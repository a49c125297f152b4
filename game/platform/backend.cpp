/*
 * Holds the program's one platform back end and works out how long an idle pause may sleep; asking
 * for the back end before one is set prints a message and aborts.
 */
#include "platform/backend.h"

#include <cstdio>
#include <cstdlib>

namespace zr {

namespace {
std::unique_ptr<PlatformBackend> gBackend;
}

PlatformBackend& Backend() {
    if (!gBackend) {
        std::fputs("No platform back end was chosen\n", stderr);
        std::abort();
    }
    return *gBackend;
}

void SetBackend(std::unique_ptr<PlatformBackend> backend) {
    gBackend = std::move(backend);
}

bool HasBackend() {
    return gBackend != nullptr;
}

uint32_t IdlePauseMs(uint32_t ms, bool timerSet, uint32_t dueMs, uint32_t now) {
    constexpr uint32_t kIdlePauseLimitMs = 100;
    if (ms == 0) return 0;
    // With ms 16 the pause becomes 100, and a deadline 30 ms away then cuts it to 30.
    uint32_t pause = ms > kIdlePauseLimitMs ? ms : kIdlePauseLimitMs;
    if (timerSet) {
        // Compared as a distance on the wrapping clock: a deadline passed is 0.
        const int32_t toDeadline = static_cast<int32_t>(dueMs - now);
        const uint32_t left = toDeadline > 0 ? static_cast<uint32_t>(toDeadline) : 0;
        if (left < pause) pause = left;
    }
    return pause;
}

} // namespace zr
