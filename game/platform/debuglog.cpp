/*
 * Sends diagnostic lines to a file and the back end's log, and turns a loop's pass count into a
 * stop signal, logging the cap and remembering the routine in a list that lasts until reset.
 */
#include "platform/debuglog.h"

#include "common/safefile.h"
#include "platform/backend.h"
#include "platform/gamefolder.h"
#include "platform/settings.h"

#include <cstdio>
#include <string>

namespace {

constexpr std::size_t kMostKept = 100;
std::vector<std::string> gCapsReached;

} // namespace

void WriteDebugLine(std::string_view line) {
    if (gDebugFileOn == 1) {
        // Never through a link or into a pipe planted in its place.
        if (std::FILE* f = zr::AppendToOwnRegularFile(GamePath("debug.txt"))) {
            // The view need not end in a null, so its length bounds the print.
            std::fprintf(f, "%.*s\n", static_cast<int>(line.size()), line.data());
            std::fclose(f);
        }
    }
    if (zr::HasBackend()) zr::Backend().LogLine(line);
}

bool LoopCapReached(const char* routine, int count, int cap) {
    if (count < cap) return false;
    // With cap 50, pass 49 goes on, 50 reports and 51 stops silently; a count that jumps past 50
    // is never reported.
    if (count > cap) return true;
    // Repeats are kept; a full list still leaves the log line below.
    if (gCapsReached.size() < kMostKept) gCapsReached.push_back(routine);
    WriteDebugLine(std::string("loop cap reached: ") + routine + " after " + std::to_string(cap) +
                   " passes");
    return true;
}

const std::vector<std::string>& LoopCapsReached() {
    return gCapsReached;
}

void ResetLoopCapsReached() {
    gCapsReached.clear();
}
