/*
 * Prints formatted movement messages and answers which side the computer plays and which unit
 * numbers are valid.
 */
#include "orders/rules/movemessages.h"

#include <cstdarg>
#include <cstdio>

#include "data/battlecursor.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/unitrecord.h"

void ShowMoveMessage(int x, int y, int ink, const char* format, ...) {
    char text[160];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    view::SetTextStyle(kViewMessagePane, ink, kViewKeep);
    // Passing the finished text through "%s" keeps any percent sign in it from being read as a
    // format.
    view::ShowText(x, y, "%s", text);
}

bool IsComputerActive() {
    return gCompSide == gActiveSide || gCompSide == 3;
}

bool IsBattleUnit(int unit) {
    return unit >= 0 && unit < gUnitCount && unit < kMaxUnits;
}
