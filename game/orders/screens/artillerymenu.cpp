#include "orders/screens/artillerymenu.h"

#include "combat/rules/firemissions.h"
#include "combat/screens/airpickers.h"
#include "combat/screens/plannerrows.h"
#include "data/airmissions.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/unitrecord.h"
#include "orders/rules/artillerylist.h"
#include "platform/filehelpers.h"
#include "platform/mapview/mapcursor.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Frames of the button sheet ("newbut.shp") and of "menubut3.shp".
constexpr int16_t kUnitDataFrame = 505;
constexpr int16_t kBombardFrame = 525;
constexpr int16_t kSmokeFrame = 530;
constexpr int16_t kCancelFrame = 535;
constexpr int16_t kClusterFrame = 15;
constexpr int kRowTextLength = 19;

// Adds a row icon: shown disabled when the unit may not take its mission.
int AddMissionButton(int16_t id, int x, int y, void* sheet, int16_t frame, bool allowed) {
    const int next = AddRowButton(id, x, y, sheet, frame, "");
    if (!allowed) MarkButton(id, kButtonLabel);
    return next;
}

void DrawRow(int u, int y, int16_t screenUnit, int16_t shiftedUnit) {
    const UnitRecord& unit = gUnit[u];
    const char* letters = FormationLetters(unit.formation);
    const int position = unit.formPosition;
    char text[kRowTextLength + 1];
    ArtilleryRowText(u, text);
    const auto id = [u](int16_t base) { return int16_t(base + u); };

    UseRowCaptionStyle();
    int x = AddRowButton(id(kGotoUnitHexId), kRowX, y, gShapeMenuBut[0], kRowCaptionFrame, text);
    if (unit.missionX == gCursorX && unit.missionY == gCursorY)
        MarkButton(id(kGotoUnitHexId), kButtonSelected);
    SetButtonHelp(id(kGotoUnitHexId), "Goto target hex of %.15s", unit.name);

    // The icons take the plain style: no caption offsets.
    gButtonStyleTemplate.inUse = 0;
    x = AddRowButton(id(kUnitDataId), x, y, gButtonSheet, kUnitDataFrame, "");
    SetButtonHelp(id(kUnitDataId), "Show data for %.15s", unit.name);
    x = AddMissionButton(id(kBombardPickId), x, y, gButtonSheet, kBombardFrame, gCanBombard[u]);
    SetButtonHelp(id(kBombardPickId), "%s%d> %.15s bombard the target hex", letters, position,
                  unit.name);
    x = AddMissionButton(id(kSmokePickId), x, y, gButtonSheet, kSmokeFrame, gCanSmoke[u]);
    SetButtonHelp(id(kSmokePickId), "%s%d> %.15s fire smoke at the target hex", letters, position,
                  unit.name);
    x = AddRowButton(id(kCancelMissionId), x, y, gButtonSheet, kCancelFrame, "");
    SetButtonHelp(id(kCancelMissionId), "%s%d> %.15s Cancel bombard or smoke mission", letters,
                  position, unit.name);
    x = AddRowButton(id(kShiftMissionId), x, y, gShapeMenuBut[2], kShiftFrame, "");
    SetShiftHelp(id(kShiftMissionId), u == shiftedUnit, letters, position, unit.name);
    x = AddMissionButton(id(kClusterPickId), x, y, gShapeMenuBut[2], kClusterFrame, gCanCluster[u]);
    SetButtonHelp(id(kClusterPickId), "%s%d> %.15s Bombard target hex with Cluster munitions",
                  letters, position, unit.name);

    // A unit with a mission shows its time; any other the time a mission at
    // the target hex would take, unless it cannot reach that hex.
    bool marked = false;
    int time = 0;
    if (const int16_t base = MissionButtonBase(unit.target)) {
        time = unit.missionDelay;
        MarkButton(id(base), kButtonSelected);
        marked = true;
    } else {
        time = ArtilleryResponseDelay(u, screenUnit, 0);
        const UnitRecord& spotter = gUnit[screenUnit];
        if (IsTargetRefused(u, spotter.missionX, spotter.missionY)) {
            MarkButton(id(kCancelMissionId), kButtonSelected);
            SetButtonHelp(id(kCancelMissionId), "%.15s Can not target this hex", unit.name);
            marked = true;
        }
    }
    char timeText[16];
    MissionTimeText(time, timeText);
    // After the last button; nearer to it when the panel is too narrow,
    // and in the narrower of the two fonts when even that leaves the panel.
    const int panelWidth = gPaneRect[1].x1 - gPaneRect[1].x0;
    const GfxFont font = gCurrentFont;
    const int room = panelWidth - 1 - x;
    if (TextWidth(timeText) + 1 > room) {
        const int width = TextWidth(timeText);
        SetCurrentFont(gFontButton);
        if (TextWidth(timeText) > width) SetCurrentFont(font);
    }
    const int timeX = x + std::clamp(room - TextWidth(timeText), 1, 17);
    PrintAt(timeX, y + 3, "%s", timeText);
    SetCurrentFont(font);
    // It takes no other mission until this one is cancelled.
    if (marked) gCanBombard[u] = gCanSmoke[u] = gCanCluster[u] = 0;
    if (u == shiftedUnit) MarkButton(id(kShiftMissionId), kButtonSelected);
}

} // namespace

void ArtilleryRowText(int unit, char (&out)[20]) {
    const UnitRecord& u = gUnit[unit];
    const char* support = u.supportAssignment == 1   ? "D/S: "
                          : u.supportAssignment == 2 ? "G/S: "
                                                     : "";
    char text[64];
    std::snprintf(text, sizeof text, "%s%s%d> %.15s", support, FormationLetters(u.formation),
                  int(u.formPosition), u.name);
    std::memset(out, ' ', kRowTextLength);
    out[kRowTextLength] = 0;
    const std::size_t length = std::strlen(text);
    std::memcpy(out, text, length < std::size_t(kRowTextLength) ? length : kRowTextLength);
}

void MissionTimeText(int sixths, char (&out)[16]) {
    std::snprintf(out, sizeof out, "%d.%d", sixths / 6, sixths % 6);
}

int16_t ArtilleryMissionMenu(int16_t screenUnit, uint8_t showZones, int16_t shiftedUnit,
                             int16_t firstRow) {
    if (!IsUnitSlot(screenUnit)) return 0;
    MarkArtilleryUnits(gLoc[screenUnit].side);
    const int rowHeight = PlannerRowHeight();
    const int count = gUnitCount < kMaxUnits ? gUnitCount : kMaxUnits;
    int rows = 0, listed = 0;
    bool nextPage = false;
    for (int u = 0; u < count; ++u) {
        if (!IsArtilleryListed(u)) continue;
        PrepareListedUnit(u);
        ++listed;
        if (rows == kArtilleryRowsPerPage || listed <= firstRow) continue;
        DrawRow(u, kFirstRowY + rows * rowHeight, screenUnit, shiftedUnit);
        // A full page offers the next, which repeats its last row at the top.
        if (++rows == kArtilleryRowsPerPage) nextPage = true;
    }
    gButtonStyleTemplate.inUse = 0;
    AddPageButtons(rows, firstRow, nextPage);
    // The air directions stand at the map pane's edges, where the lists of
    // air transports and light aircraft put them too.
    if (showZones) DrawZoneButtons();
    return int16_t(rows);
}
