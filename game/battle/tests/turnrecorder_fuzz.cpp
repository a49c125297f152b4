// libFuzzer target of the turn recorder's replay: the input is a recording
// as the opponent's turn file could bring it. The replay runs into the
// fuzz battle's tables; it must end, stay inside what was recorded, and
// leave every table the same size and every position in order.
#include "battle/rules/turnrecorder.h"
#include "battle/screens/turnreplay.h"
#include "common/testsupport/tempdir.h"
#include "data/recordertables.h"
#include "data/tests/gamefilefuzzsupport.h"
#include "data/unitrecord.h"
#include "platform/backend.h"
#include "platform/backends/scripted_backend.h"
#include "platform/toolkit/waits.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static zrtest::TempDir dir;
    static bool made = false;
    if (!made) {
        MakeFuzzBattle(dir);
        // The waits run on the scripted back end's clock.
        zr::SetBackend(zr::MakeScriptedBackend(zr::ScriptedOptions{}));
        made = true;
    }
    // The recording's waits are waited, up to a small total, so that a
    // recording of nothing but waits shows it ends.
    gDisplayDelays = 1;
    ReplayLimits limits;
    limits.mostWaitMs = 2000;
    limits.endOnInput = true;
    const int32_t capacity = 1 << 16;
    if (size > std::size_t(capacity)) return 0;
    CloseRecorderChannel(0);
    if (!OpenRecorderChannel(capacity, 0, 0)) return 0;
    std::memcpy(gRecBuffer[0], data, size);
    gRecChannel[0].writePos = int32_t(size);
    gRecChannel[0].readPos = 0;
    ReplayEvents(0, 1 << 20, limits);
    if (gRecChannel[0].readPos < 0 || gRecChannel[0].readPos > gRecChannel[0].writePos)
        std::abort();
    if (gReplaying != 0) std::abort();
    if (gUnitCount < 0 || gUnitCount > kMaxUnits) std::abort();
    return 0;
}
