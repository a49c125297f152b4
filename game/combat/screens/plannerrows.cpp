/*
 * Adds and marks the buttons that the planner's lists share, all of them in gMenu. A list sets the
 * caption style, places each button at the x that AddRowButton returned for the one before, and
 * finishes with the page buttons, whose place follows from the number of rows drawn. Sizes come
 * from the shape frames themselves, so rows and page buttons keep the same spacing. The zone
 * buttons are laid out from the map pane's rectangle but belong to the panel's menu, so their
 * positions are converted to the panel's origin.
 */
#include "combat/screens/plannerrows.h"

#include "combat/rules/targetrules.h"
#include "combat/screens/airpickers.h"
#include "data/airmissions.h"
#include "platform/filehelpers.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"

namespace {

// Frames whose widths place the zone buttons.
constexpr int16_t kZoneEntryWidthFrame = 0;
constexpr int16_t kZoneExitWidthFrame = 5;

// Where each zone lies on the map pane's edges: its column (-1 left edge,
// 0 middle, 1 right edge), its row (0 top, 1 middle, 2 bottom) and the
// frames of its entry and exit buttons (-1: the zone has no buttons).
struct ZonePlace {
    // DrawZoneButtons uses column + 1 and row as indexes into its three-entry position tables, so
    // both must stay within the ranges above.
    int8_t column, row;
    int16_t entryFrame, exitFrame;
};
// The index is the zone number, running clockwise from the top middle. Opposite zones, d and d +
// 4, swap their frames: zone 1 enters with 35 and leaves with 45, zone 5 the reverse.
constexpr ZonePlace kZones[kAirZones] = {
    {0, 0, -1, -1}, {1, 0, 35, 45},  {1, 1, 30, 20},  {1, 2, 40, 25},
    {0, 2, -1, -1}, {-1, 2, 45, 35}, {-1, 1, 20, 30}, {-1, 0, 25, 40},
};

// A zone button without caption; the current zone's is marked.
void AddZoneButton(int16_t id, int x, int y, int16_t frame, bool current, const char* currentHelp,
                   const char* otherHelp) {
    AddShapeButton(&gMenu, id, int16_t(x), int16_t(y), gShapeMenuBut[2], frame, "%s", "");
    SetButtonHelp(id, "%s", current ? currentHelp : otherHelp);
    if (current) MarkButton(id, kButtonSelected);
}

} // namespace

int FrameWidth(void* sheet, int16_t frame) {
    // A missing sheet counts as width 0, so AddRowButton then returns x unchanged.
    return sheet ? GfxShapeFrameSize(ShapeOfBlock(sheet), frame).width : 0;
}
int FrameHeight(void* sheet, int16_t frame) {
    return sheet ? GfxShapeFrameSize(ShapeOfBlock(sheet), frame).height : 0;
}

// Marks a button: style 2 (chosen) or 4 (shown disabled).
void MarkButton(int16_t id, int32_t style) {
    SetButtonStyle(&gMenu, id, style);
    // The button is enabled for either style, so style 4 changes how it looks but does not switch
    // it off here.
    SetButtonEnabled(&gMenu, id, 1);
    RedrawButton(&gMenu, id, 0);
}

// Adds a shape button at x and returns where the next one starts.
int AddRowButton(int16_t id, int x, int y, void* sheet, int16_t frame, const char* caption) {
    // The caption is passed as an argument to "%s", so a percent sign in a unit's name is not read
    // as a format.
    AddShapeButton(&gMenu, id, int16_t(x), int16_t(y), sheet, frame, "%s", caption);
    return x + FrameWidth(sheet, frame);
}

int PlannerRowHeight() {
    return FrameHeight(gShapeMenuBut[0], kRowCaptionFrame);
}

// The row captions start a little inside their frame, left aligned.
void UseRowCaptionStyle() {
    // The template stays in force for every button added later, until inUse is set back to 0;
    // callers do that before adding buttons without captions.
    gButtonStyleTemplate = ButtonStyleTemplate{.inUse = 1,
                                               .fixedPitch = 0,
                                               .centreCaption = 0,
                                               .bevel = 0,
                                               .textDx = 4,
                                               .textDy = 2,
                                               .drawCallback = nullptr};
}

void AddPageButtons(int rows, int16_t firstRow, bool nextPage) {
    UseRowCaptionStyle();
    const int rowHeight = PlannerRowHeight();
    if (firstRow != 0) {
        AddShapeButton(&gMenu, kFirstPageId, kRowX, int16_t(kFirstRowY + rows * rowHeight),
                       gShapeMenuBut[0], kRowCaptionFrame, "First page");
        SetButtonHelp(kFirstPageId, "Show the first page of units");
    }
    if (nextPage) {
        // The row above is kept for "First page" even when that button is absent. With 21 rows of
        // height 14, "First page" stands at 30 + 294 = 324 and "Next page" at 338.
        AddShapeButton(&gMenu, kNextPageId, kRowX, int16_t(kFirstRowY + (rows + 1) * rowHeight),
                       gShapeMenuBut[0], kRowCaptionFrame, "Next page");
        SetButtonHelp(kNextPageId, "Show the next page of units");
    }
    gButtonStyleTemplate.inUse = 0;
}

void SetShiftHelp(int16_t id, bool shifted, const char* letters, int position, const char* name) {
    if (shifted)
        SetButtonHelp(id, "%s%d> %.15s press to cancel shift fire mission", letters, position,
                      name);
    else
        SetButtonHelp(id, "%s%d> %.15s press to shift the fire mission", letters, position, name);
}

int16_t MissionButtonBase(int16_t target) {
    switch (target) {
    case kOrderBombard:
        return kBombardPickId;
    case kOrderSmokeMission:
        return kSmokePickId;
    case kOrderCluster:
        return kClusterPickId;
    default:
        // Zero can mean no button because the real bases are all nonzero; callers test the result
        // directly.
        return 0;
    }
}

void DrawZoneButtons() {
    const PaneRect& map = gPaneRect[0];
    // A menu pane number outside the table falls back to pane 1, which keeps the index in range.
    const PaneRect& panel = gPaneRect[gMenu.pane >= 0 && gMenu.pane < kPaneCount ? gMenu.pane : 1];
    const int entryShift = FrameWidth(gShapeMenuBut[2], kZoneEntryWidthFrame);
    const int exitShift = FrameWidth(gShapeMenuBut[2], kZoneExitWidthFrame);
    const int columnX[3] = {map.x0, (map.x0 + map.x1) / 2, map.x1};
    // For a map pane from y 20 to 420 the three rows lie at 20, 213 and 405, before the panel's
    // origin is taken off.
    const int rowY[3] = {map.y0, (map.y0 + map.y1) / 2 - 7, map.y1 - 15};
    for (int d = 0; d < kAirZones; ++d) {
        const ZonePlace& z = kZones[d];
        if (z.entryFrame < 0) continue;
        const int x = columnX[z.column + 1];
        const int y = rowY[z.row] - panel.y0;
        // The entry button takes the outer place and the exit button the one further in. With both
        // widths 20, a right edge at 500 puts entry at 480 and exit at 460; a left edge at 0 puts
        // them at 0 and 20.
        const int entryX = (z.column >= 0 ? x - entryShift : x) - panel.x0;
        const int exitX = (z.column < 0 ? x + exitShift : x - 2 * exitShift) - panel.x0;

        // Entry and exit are compared separately, so one zone can have both its buttons marked.
        AddZoneButton(int16_t(kAirEntryZoneId + d), entryX, y, z.entryFrame, d == gAirEntryZone,
                      "Current air entry zone", "Choose this to be the air entry zone");
        AddZoneButton(int16_t(kAirExitZoneId + d), exitX, y, z.exitFrame, d == gAirExitZone,
                      "Current air exit zone", "Choose this to be the air exit zone");
    }
}
