/*
 * Passes shot circles to the battle view while gDrawBlastCircle is nonzero.
 */
#include "ai/rules/aiservices.h"

#include "data/battleview.h"

uint8_t gDrawBlastCircle = 0;

void DrawShotCircle(int x, int y, int radius, int colour) {
    if (gDrawBlastCircle) view::ShowShotCircle(x, y, radius, colour);
}
