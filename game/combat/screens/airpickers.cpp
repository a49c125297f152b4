/*
 * Draws one page of a side's air units into the planner's side panel, a row of buttons for each,
 * in two variants that differ only in the PickerLook they pass. DrawAirPickList has the units
 * marked for the screen unit's side, walks the unit table, skips the rows of earlier pages and
 * hands the rest to DrawRow. DrawRow chains its buttons from left to right, and it also clears
 * gCanBombard and gCanSmoke for units that already have a mission, so drawing changes shared
 * state. The caption style in gButtonStyleTemplate is shared too and must be set again before each
 * row.
 */
#include "combat/screens/airpickers.h"

#include "combat/rules/airpickrules.h"
#include "combat/rules/targetrules.h"
#include "combat/screens/plannerrows.h"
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

// Frames of the current button sheet (the row icons).
constexpr int16_t kUnitDataFrame = 505;
constexpr int16_t kCancelFrame = 535;

// What tells the two lists apart.
struct PickerLook {
    AirPickKind kind;
    int16_t pickFrame;
    // These are printf formats whose arguments DrawRow fixes: gotoHelp takes the name alone, the
    // other two take formation letters, number and name in that order. %.15s cuts longer names.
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

void DrawRow(const PickerLook& look, int u, int y, int16_t shiftedUnit) {
    const UnitRecord& unit = gUnit[u];
    const char* letters = FormationLetters(unit.formation);
    const int position = unit.formPosition;
    char text[kAirRowTextLength + 1];
    AirRowText(u, text);

    // The bases lie 1000 apart, so slots below 1000 cannot run into the next range: slot 42 gets
    // 1042 for its goto button and 6042 for its shift button.
    const auto id = [u](int16_t base) { return int16_t(base + u); };
    int x = AddRowButton(id(kGotoUnitHexId), kRowX, y, gShapeMenuBut[0], kRowCaptionFrame, text);
    // The row is highlighted when the map cursor stands on the unit's mission hex.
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
    SetShiftHelp(id(kShiftMissionId), u == shiftedUnit, letters, position, unit.name);
    // The delay is shown as whole sixes and the remainder, so 14 prints as 2.2.
    PrintAt(x + 3, y + 3, "%d.%d", unit.missionDelay / 6, unit.missionDelay % 6);

    // A unit with a mission takes no new one until that one is cancelled.
    if (const int16_t base = MissionButtonBase(unit.target)) {
        // This follows the kButtonLabel mark above, so for a bombard order the selected style is
        // the one set last.
        MarkButton(id(base), kButtonSelected);
        gCanBombard[u] = gCanSmoke[u] = 0;
    }
    if (u == shiftedUnit) MarkButton(id(kShiftMissionId), kButtonSelected);
}

int16_t DrawAirPickList(const PickerLook& look, int16_t screenUnit, uint8_t showZones,
                        int16_t shiftedUnit, int16_t firstRow) {
    // A screen unit outside the unit table serves no side: nothing is listed.
    const int side = screenUnit >= 0 && screenUnit < kMaxUnits ? gLoc[screenUnit].side : -1;
    MarkAirPickUnits(look.kind, side);

    const int rowHeight = PlannerRowHeight();
    const int count = gUnitCount < kMaxUnits ? gUnitCount : kMaxUnits;
    int rows = 0, listed = 0;
    bool nextPage = false;
    // Listed units are counted even when skipped, since firstRow counts listed units and not
    // slots. With firstRow 21 and 50 listed units, the first 21 are passed over, the 22nd to 42nd
    // fill the 21 rows, and the 43rd only sets nextPage.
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

    // Needs the final row count, because the page buttons go below the last row drawn.
    AddPageButtons(rows, firstRow, nextPage);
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
