/*
 * Turns the pointer's place on the map into a line of text and a cursor shape, and draws the
 * preview of a hovered unit type. On an update the pointer becomes a hex and a depth in it, the
 * depth selects a unit of the stack, and the targeting modes then choose between gunsight and
 * arrow. gShownUnit and gPointerOverMap carry over between updates, so a unit's line is printed
 * again only after a change. The game's rules are reached through the hooks of gStatusLineRules;
 * each is tested before its call, and a sight or range hook that is not set counts as out of sight
 * or range.
 */
#include "platform/mapview/mapstatusline.h"

#include "data/formation.h"
#include "data/maprecords.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "platform/entry.h"
#include "platform/input.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mappick.h"
#include "platform/mapview/unitpanel.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kPreviewPane = 6;

// Ids map to table entries by id - 2, so id 2 reads entry 0 and id 1000 entry 998; the range must
// be tested before any such read.
bool IsPreviewId(int id) {
    return id >= 2 && id <= 1000;
}

// The photograph and data page of the unit type a hovered button stands for.
void ShowHoverPreview(int id, int16_t colour) {
    if (IsPreviewId(id) && gPreviewPicture[id - 2] != 0) ShowPreviewPhoto(gPreviewPicture[id - 2]);
    if (gPreviewPanelOn == 1) {
        int32_t ox, oy;
        GetScreenOrigin(ox, oy);
        const int x = ox + gPreviewPanelX, y = oy + gPreviewPanelY;
        const GfxPane* pane =
            gPreviewLargePanel
                ? SetPane(kPreviewPane, int16_t(x), int16_t(y), int16_t(x + 220), int16_t(y + 320))
                : SetPane(kPreviewPane, int16_t(x - 15), int16_t(y + 13), int16_t(x + 220),
                          int16_t(y + 236));
        if (pane) GfxFill(pane, 0);
        if (gPreviewLargePanel) {
            SetCurrentFont(gFontLabel);
            gTextColourTables[0][9] = 11;
        } else if (gPreviewCompactFill) {
            gTextColourTables[0][9] = 11;
        }
        gTextBackground = -1;
        gCurrentPane = kScreenPane;
        if (IsPreviewId(id) && gStatusLineRules.drawPreviewPage)
            gStatusLineRules.drawPreviewPage(gPreviewUnit[id - 2]);
        // The text state is set to fixed values here, not to those found on entry: the caller's
        // colour, the value font and ink 10.
        gTextBackground = colour;
        SetCurrentFont(gFontValue);
        gTextColourTables[0][9] = 10;
    }
    RefreshDisplayFor(kScreenPane);
}

// In area-fire mode the area fire range alone decides whether a hex counts
// as in sight; the sight of the hex is not asked as well.
bool HexInSight(int x, int y) {
    const StatusLineRules& r = gStatusLineRules;
    if (gAreaFireMode) return r.areaFireRangeHex && r.areaFireRangeHex(gStatusUnit, x, y) <= 99;
    return r.canSeeHex && r.canSeeHex(gStatusUnit, x, y) <= 99;
}

// Outside area-fire mode there are two ways to qualify: as a visible enemy that can be fired at,
// or through hex targeting, which looks only at the hex and so accepts a unit of either side.
bool UnitTargetable(int u, int x, int y) {
    const StatusLineRules& r = gStatusLineRules;
    if (gAreaFireMode) return r.areaFireRangeUnit && r.areaFireRangeUnit(gStatusUnit, u) < 99;
    if (gUnit[u].side != gViewingSide && r.canSeeUnit && r.canSeeUnit(gStatusUnit, u) < 999 &&
        gUnit[u].status <= 3 && r.canFireAt && r.canFireAt(gStatusUnit, u) > 0 &&
        gUnitTargetMode == 1)
        return true;
    return gHexTargetMode == 1 &&
           (gHexTargetNeedsSight == 0 || (r.canSeeHex && r.canSeeHex(gStatusUnit, x, y) < 99));
}

// The hex and height lines and the terrain in words.
void PrintHexLines(const GfxPane* pane, int x, int y) {
    const HexRecord& hex = HexAt(x, y);
    const int16_t h = static_cast<int16_t>(GfxPaneHeight(pane));
    // The two lines move left together, as far as they must, to end inside
    // a narrow pane.
    char place[32], heights[64];
    std::snprintf(place, sizeof place, "Hex %d,%d  ", x, y);
    std::snprintf(heights, sizeof heights, "Height %d/%d/(%d)  Density %d  ", hex.height,
                  hex.obstacleHeight, hex.height + hex.obstacleHeight, hex.density);
    // With heights 200 pixels wide in a pane of 500, the shift is 343 + 200 - 500 = 43, and the
    // texts start at 234 and 300. The floor of 1 keeps the negated positions below zero.
    const int shift = std::max(0, 343 + TextWidth(heights) - GfxPaneWidth(pane));
    const int placeX = std::max(1, 277 - shift), heightsX = std::max(1, 343 - shift);
    PrintCentred(int16_t(-placeX), 0, 0, h, "%s", place);
    PrintCentred(int16_t(-heightsX), 0, 0, h, "%s", heights);
    if (gStatusLineRules.describeHexTerrain) {
        char text[128] = {};
        gStatusLineRules.describeHexTerrain(x, y, text, sizeof text);
        PrintAtCursor("%s", text);
    }
}

void SetTargetCursor(bool on) {
    SetMouseCursor(on ? kCursorGunsight : kCursorArrow);
}

// The hex and unit under the pointer; true when the line was cleared.
bool UpdateMapPart(const GfxPane* pane, int16_t colour) {
    int x, y, p;
    // A pick can succeed with x and y at -1 (in the pane, but on no hex), so both are tested as
    // well; after a failed pick they are unwritten and must not be read.
    if (!PickHexAtPoint(0, gPointerX, gPointerY, &x, &y, &p) || x < 0 || y < 0) {
        SetTargetCursor(false);
        // Only the first update after leaving the map returns true. Resetting gShownUnit there
        // lets the same unit be printed again when the pointer comes back.
        if (!gPointerOverMap) return false;
        gPointerOverMap = 0;
        gShownUnit = -1;
        return true;
    }
    gPointerOverMap = 1;
    const int u = UnitAtStackBand(x, y, p, gViewingSide);
    const int16_t h = static_cast<int16_t>(GfxPaneHeight(pane));
    if (u < 0) {
        // No hex is remembered, so this text is redrawn at each update over a hex without a
        // pickable unit.
        if (gCurrentPane != kScreenPane && gStatusHexInfo == 1) {
            GfxFill(pane, colour);
            PrintHexLines(pane, x, y);
            RefreshDisplay();
            gShownUnit = -1;
        }
        SetTargetCursor(TargetCursorOverHex(x, y));
        return false;
    }
    if (u != gShownUnit && gStatusHexInfo == 1) {
        gShownUnit = static_cast<int16_t>(u);
        GfxFill(pane, colour);
        const UnitRecord& r = gUnit[u];
        // The formation and position are printed only for the viewing side's own units, or for all
        // units in the scenario editor.
        if (r.side == gViewingSide || gScenarioEditorRuns)
            PrintCentred(-4, 0, 0, h, "%s%d>  ", FormationLetters(r.formation), r.formPosition);
        PrintCentred(-35, 0, 0, h, "%-15.15s  %s", r.name, UnitStatusText(u, true));
        PrintHexLines(pane, x, y);
        RefreshDisplay();
    }
    // Set even when the text is unchanged, since the targeting modes can change while the pointer
    // rests on one unit.
    SetTargetCursor(UnitTargetable(u, x, y));
    return false;
}

} // namespace

bool TargetCursorOverHex(int x, int y) {
    return gHexTargetMode == 1 && (gHexTargetNeedsSight == 0 || HexInSight(x, y));
}

int UnitAtStackBand(int x, int y, int p, int viewingSide) {
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u) {
        if (!gUnit[u].inUse) continue;
        const ObjectLocation& l = LocationOf(u);
        if (l.x != x || l.y != y) continue;
        // A hidden enemy still keeps its share of the stack: pointing at its band finds no unit
        // there rather than a neighbour.
        if (l.hidden && l.side != viewingSide) continue;
        // A unit on the border ring was never numbered (its stack size may
        // be 0): it counts as alone in its hex rather than dividing by 0.
        const int n = l.stackSize > 0 ? l.stackSize : 1;
        const int k = l.stackIndex;
        // In a stack of 3 the bands are 0 to 32, 33 to 65 and 66 to 99. Each band ends where the
        // next begins, both rounded by the same division, so no depth from 0 to 99 falls between
        // two; 100 lies in none.
        if (k * 100 / n <= p && p < (k * 100 + 100) / n) return u;
    }
    return -1;
}

// Both handlers are local to this file, so the status line can reach them only once this has run.
void InstallMapStatusLine() {
    StatusLineMapParts parts;
    parts.update = UpdateMapPart;
    parts.hoverPreview = ShowHoverPreview;
    InstallStatusLineMapParts(parts);
}
