#include "combat/screens/airpickers.h"

#include "combat/rules/airpickrules.h"
#include "combat/rules/targetrules.h"
#include "data/airmissions.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/unitrecord.h"
#include "platform/filehelpers.h"
#include "platform/mapview/mapcursor.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"

namespace {

// Frames of "menubut1.shp" (row captions, page buttons), "menubut3.shp"
// (shift and zone buttons) and the current button sheet (the row icons).
constexpr int16_t kRowCaptionFrame = 40;
constexpr int16_t kShiftFrame = 10;
constexpr int16_t kZoneEntryWidthFrame = 0;
constexpr int16_t kZoneExitWidthFrame = 5;
constexpr int16_t kUnitDataFrame = 505;
constexpr int16_t kCancelFrame = 535;
constexpr int kFirstRowY = 30;
constexpr int kRowX = 14;

// What tells the two lists apart.
struct PickerLook {
    AirPickKind kind;
    int16_t pickFrame;
    const char* gotoHelp;
    const char* pickHelp;
    const char* cancelHelp;
};

constexpr PickerLook kLandingLook{AirPickKind::Landing, 916, "Goto Landing Zone hex of %.15s",
                                  "%s%d> %.15s pick a Landing Zone",
                                  "%s%d> %.15s Cancel this Landing Zone"};
constexpr PickerLook kObservationLook{
    AirPickKind::Observation, 921, "Goto Observation Area of %.15s",
    "%s%d> %.15s pick an area to Observe", "%s%d> %.15s Cancel this Observation Pass"};

// Where each zone lies on the map pane's edges: its column (-1 left edge,
// 0 middle, 1 right edge), its row (0 top, 1 middle, 2 bottom) and the
// frames of its entry and exit buttons (-1: the zone has no buttons).
struct ZonePlace {
    int8_t column, row;
    int16_t entryFrame, exitFrame;
};
constexpr ZonePlace kZones[kAirZones] = {
    {0, 0, -1, -1}, {1, 0, 35, 45},  {1, 1, 30, 20},  {1, 2, 40, 25},
    {0, 2, -1, -1}, {-1, 2, 45, 35}, {-1, 1, 20, 30}, {-1, 0, 25, 40},
};

int FrameWidth(void* sheet, int16_t frame) {
    return sheet ? GfxShapeFrameSize(ShapeOfBlock(sheet), frame).width : 0;
}
int FrameHeight(void* sheet, int16_t frame) {
    return sheet ? GfxShapeFrameSize(ShapeOfBlock(sheet), frame).height : 0;
}

// Marks a button: style 2 (chosen) or 4 (shown disabled).
void MarkButton(int16_t id, int32_t style) {
    SetButtonStyle(&gMenu, id, style);
    SetButtonEnabled(&gMenu, id, 1);
    RedrawButton(&gMenu, id, 0);
}

// Adds a shape button at x and returns where the next one starts.
int AddRowButton(int16_t id, int x, int y, void* sheet, int16_t frame, const char* caption) {
    AddShapeButton(&gMenu, id, int16_t(x), int16_t(y), sheet, frame, "%s", caption);
    return x + FrameWidth(sheet, frame);
}

// The mission button a unit's order marks: bombard, smoke or cluster
// munitions; 0 for none.
int16_t MissionButtonBase(int16_t target) {
    switch (target) {
    case kOrderBombard:
        return kBombardPickId;
    case kOrderSmokeMission:
        return kSmokePickId;
    case kOrderCluster:
        return kClusterPickId;
    default:
        return 0;
    }
}

void DrawRow(const PickerLook& look, int u, int y, int16_t shiftedUnit) {
    const UnitRecord& unit = gUnit[u];
    const char* letters = FormationLetters(unit.formation);
    const int position = unit.formPosition;
    char text[kAirRowTextLength + 1];
    AirRowText(u, text);

    const auto id = [u](int16_t base) { return int16_t(base + u); };
    int x = AddRowButton(id(kGotoUnitHexId), kRowX, y, gShapeMenuBut[0], kRowCaptionFrame, text);
    if (unit.missionX == gCursorX && unit.missionY == gCursorY)
        MarkButton(id(kGotoUnitHexId), kButtonSelected);
    SetButtonHelp(id(kGotoUnitHexId), look.gotoHelp, unit.name);

    // The icons take the plain style: no caption offsets.
    gButtonStyleTemplate.inUse = 0;
    x = AddRowButton(id(kUnitDataId), x, y, gButtonSheet, kUnitDataFrame, "");
    SetButtonHelp(id(kUnitDataId), "Show information about %.15s", unit.name);
    x = AddRowButton(id(kBombardPickId), x, y, gButtonSheet, look.pickFrame, "");
    if (!gCanBombard[u]) MarkButton(id(kBombardPickId), kButtonLabel);
    SetButtonHelp(id(kBombardPickId), look.pickHelp, letters, position, unit.name);
    x = AddRowButton(id(kCancelMissionId), x, y, gButtonSheet, kCancelFrame, "");
    SetButtonHelp(id(kCancelMissionId), look.cancelHelp, letters, position, unit.name);
    x = AddRowButton(id(kShiftMissionId), x, y, gShapeMenuBut[2], kShiftFrame, "");
    if (u == shiftedUnit)
        SetButtonHelp(id(kShiftMissionId), "%s%d> %.15s press to cancel shift fire mission",
                      letters, position, unit.name);
    else
        SetButtonHelp(id(kShiftMissionId), "%s%d> %.15s press to shift the fire mission", letters,
                      position, unit.name);
    PrintAt(x + 3, y + 3, "%d.%d", unit.missionDelay / 6, unit.missionDelay % 6);

    // A unit with a mission takes no new one until that one is cancelled.
    if (const int16_t base = MissionButtonBase(unit.target)) {
        MarkButton(id(base), kButtonSelected);
        gCanBombard[u] = gCanSmoke[u] = 0;
    }
    if (u == shiftedUnit) MarkButton(id(kShiftMissionId), kButtonSelected);
}

// The row captions start a little inside their frame, left aligned.
void UseRowCaptionStyle() {
    gButtonStyleTemplate = ButtonStyleTemplate{.inUse = 1,
                                               .fixedPitch = 0,
                                               .centreCaption = 0,
                                               .bevel = 0,
                                               .textDx = 4,
                                               .textDy = 2,
                                               .drawCallback = nullptr};
}

// A zone button without caption; the current zone's is marked.
void AddZoneButton(int16_t id, int x, int y, int16_t frame, bool current, const char* currentHelp,
                   const char* otherHelp) {
    AddShapeButton(&gMenu, id, int16_t(x), int16_t(y), gShapeMenuBut[2], frame, "%s", "");
    SetButtonHelp(id, "%s", current ? currentHelp : otherHelp);
    if (current) MarkButton(id, kButtonSelected);
}

void DrawZoneButtons() {
    const PaneRect& map = gPaneRect[0];
    const PaneRect& panel = gPaneRect[gMenu.pane >= 0 && gMenu.pane < kPaneCount ? gMenu.pane : 1];
    const int entryShift = FrameWidth(gShapeMenuBut[2], kZoneEntryWidthFrame);
    const int exitShift = FrameWidth(gShapeMenuBut[2], kZoneExitWidthFrame);
    const int columnX[3] = {map.x0, (map.x0 + map.x1) / 2, map.x1};
    const int rowY[3] = {map.y0, (map.y0 + map.y1) / 2 - 7, map.y1 - 15};
    for (int d = 0; d < kAirZones; ++d) {
        const ZonePlace& z = kZones[d];
        if (z.entryFrame < 0) continue;
        const int x = columnX[z.column + 1];
        const int y = rowY[z.row] - panel.y0;
        const int entryX = (z.column >= 0 ? x - entryShift : x) - panel.x0;
        const int exitX = (z.column < 0 ? x + exitShift : x - 2 * exitShift) - panel.x0;

        AddZoneButton(int16_t(kAirEntryZoneId + d), entryX, y, z.entryFrame, d == gAirEntryZone,
                      "Current air entry zone", "Choose this to be the air entry zone");
        AddZoneButton(int16_t(kAirExitZoneId + d), exitX, y, z.exitFrame, d == gAirExitZone,
                      "Current air exit zone", "Choose this to be the air exit zone");
    }
}

int16_t DrawAirPickList(const PickerLook& look, int16_t screenUnit, uint8_t showZones,
                        int16_t shiftedUnit, int16_t firstRow) {
    // A screen unit outside the unit table serves no side: nothing is listed.
    const int side = screenUnit >= 0 && screenUnit < kMaxUnits ? gLoc[screenUnit].side : -1;
    MarkAirPickUnits(look.kind, side);

    const int rowHeight = FrameHeight(gShapeMenuBut[0], kRowCaptionFrame);
    const int count = gUnitCount < kMaxUnits ? gUnitCount : kMaxUnits;
    int rows = 0, listed = 0;
    bool nextPage = false;
    for (int u = 0; u < count; ++u) {
        if (!IsAirPickListed(look.kind, u)) continue;
        ++listed;
        if (rows == kAirPickRowsPerPage) {
            nextPage = true;
            continue;
        }
        if (listed <= firstRow) continue;
        UseRowCaptionStyle();
        DrawRow(look, u, kFirstRowY + rows * rowHeight, shiftedUnit);
        ++rows;
    }

    UseRowCaptionStyle();
    if (firstRow != 0) {
        AddShapeButton(&gMenu, kFirstPageId, kRowX, int16_t(kFirstRowY + rows * rowHeight),
                       gShapeMenuBut[0], kRowCaptionFrame, "First page");
        SetButtonHelp(kFirstPageId, "Show the first page of units");
    }
    if (nextPage) {
        AddShapeButton(&gMenu, kNextPageId, kRowX, int16_t(kFirstRowY + (rows + 1) * rowHeight),
                       gShapeMenuBut[0], kRowCaptionFrame, "Next page");
        SetButtonHelp(kNextPageId, "Show the next page of units");
    }
    gButtonStyleTemplate.inUse = 0;
    if (showZones) DrawZoneButtons();
    return int16_t(rows);
}

} // namespace

int16_t PickLandingZones(int16_t screenUnit, uint8_t showZones, int16_t shiftedUnit,
                         int16_t firstRow) {
    return DrawAirPickList(kLandingLook, screenUnit, showZones, shiftedUnit, firstRow);
}

int16_t PickObservationAreas(int16_t screenUnit, uint8_t showZones, int16_t shiftedUnit,
                             int16_t firstRow) {
    return DrawAirPickList(kObservationLook, screenUnit, showZones, shiftedUnit, firstRow);
}
