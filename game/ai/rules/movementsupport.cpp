#include "ai/rules/movementsupport.h"

#include "combat/rules/messagedelay.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "orders/rules/pathwalk.h"

#include <cstdarg>
#include <cstdio>

namespace {

// A step always costs movement, and a unit's hexes moved is one byte: no
// drive takes more steps than this, even where a step cost nothing.
constexpr int kMaxDriveSteps = 255;

} // namespace

void ShowComputerMoveMessage(int hexX, int hexY, int textX, int textY, const char* format, ...) {
    if (gCompSide != 3) return;
    char text[128];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    view::CentreMapOn(hexX, hexY, 1, gViewSide);
    view::ClearMessages();
    view::ShowText(textX, textY, "%s", text);
    view::Refresh();
    WaitMessageDelay();
}

void DriveUnitTowards(int x, int y, int unit, int force) {
    // A unit in the hex has arrived: a further step would lead it away and
    // back until its movement ran out.
    WalkPath(unit, x, y, PathPlan{}, DriveWalk(force, kMaxDriveSteps, true));
}

bool ObjectiveHex(int i, int* x, int* y) {
    if (i < 0 || i >= kObjectiveCount) return false;
    *x = gScenario.objectiveX[i];
    *y = gScenario.objectiveY[i];
    return true;
}
