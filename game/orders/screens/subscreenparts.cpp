/*
 * Puts a table of icon buttons with their help on the shared menu gMenu, and steps the map zoom
 * around the cursor hex.
 */
#include "orders/screens/subscreenparts.h"

#include "platform/filehelpers.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapview.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/statusline.h"

void AddIconButtons(const IconButton* buttons, int count) {
    for (int k = 0; k < count; ++k) {
        const IconButton& b = buttons[k];
        AddShapeButtonFrames(&gMenu, b.id, b.x, b.y, gButtonSheet, b.frame, b.key);
        SetButtonHelp(b.id, "%s", b.help);
    }
}

void ZoomMapBy(int step, int side, int present) {
    const int level = gZoom + step;
    // A step past either end keeps the level, but the map is still centred.
    if (level >= 0 && level < kZoomCount) SetZoom(level);
    CentreMapOn(gCursorX, gCursorY, present, side);
}
