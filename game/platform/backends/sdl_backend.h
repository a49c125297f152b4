// The playing back end: a real window through SDL2.
#pragma once

#include "platform/backend.h"

#include <memory>

namespace zr {
std::unique_ptr<PlatformBackend> MakeSdlBackend();
}
