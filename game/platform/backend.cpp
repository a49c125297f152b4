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

} // namespace zr
