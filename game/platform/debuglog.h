// Lines that the game adds to its diagnostic file "debug.txt" while it runs,
// and the caps of the loops that must end whatever the battle's state.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Appends the line to "debug.txt" in the installation folder when the
// [debug] setting FLAGDebugFileOn is 1, and gives it to the back end's log
// in any case (the scripted runner's log; stderr in play), so that it is
// never lost.
void WriteDebugLine(std::string_view line);

// A loop that would otherwise run for as long as the battle's state lets it
// counts its passes: true once `count` has reached `cap`, when the loop must
// stop (or change course). The pass at the cap writes one line, "loop cap
// reached: <routine> after <cap> passes", to the debug log.
bool LoopCapReached(const char* routine, int count, int cap);

// The routines whose caps were reached since the start or the last reset,
// in the order reached (the first 100).
const std::vector<std::string>& LoopCapsReached();
void ResetLoopCapsReached();
