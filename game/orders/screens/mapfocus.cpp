/*
 * Keeps cursor and map centre together: a unit's shown hex becomes the cursor's hex before
 * centring, and the objective flags recentre the map only when the update reports success.
 */
#include "orders/screens/mapfocus.h"

#include "orders/rules/autodeploy.h"
#include "orders/rules/unitcycling.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mappick.h"
#include "platform/mapview/mapview.h"

void CentreOnUnit(int unit) {
    int x, y;
    if (!ShownHexOfUnit(unit, &x, &y)) return;
    gCursorX = int16_t(x);
    gCursorY = int16_t(y);
    CentreMapOn(x, y, 0, gActiveSide);
}

void ToggleObjectiveFlags(int redrawMode, int toggle) {
    if (UpdateObjectiveFlags(toggle))
        CentreMapOn(gCursorX, gCursorY, redrawMode, gActiveSide);
    else
        ShowCursorHexOwnSide();
}
