/*
 * Follows the pointer and keeps the status line in step with it: help for the hovered button, or
 * the hex and unit under the pointer, together with the target cursor. UpdateStatusLine drives
 * this and remembers what it last showed, so that text is redrawn only when needed. Questions of
 * sight and fire go to the callbacks in gStatusLineRules; without its callback, a test of sight or
 * range fails. Help texts must be registered with SetButtonHelp before hovering can show them. The
 * temporary panes at the end are a separate small pool of slots in the pane table.
 */
#include "statusline.h"

#include "backend.h"
#include "buttonmenu.h"
#include "entry.h"
#include "formation.h"
#include "framebuffer.h"
#include "input.h"
#include "mapcursor.h"
#include "mappick.h"
#include "maprecords.h"
#include "pictures.h"
#include "screenlayout.h"
#include "startup.h"
#include "text.h"
#include "unitpanel.h"
#include "unitrecord.h"
#include "unitslots.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

ButtonHelpRecord gButtonHelp[kButtonHelpEntries] = {};
int16_t gButtonHelpCount = 0;
int16_t gLastPointerX = -1;
int16_t gLastPointerY = -1;
// The button whose help is on the line, -1 for none. ClearButtonHelp sets 0 instead, which makes
// the next update without help wipe the line.
int16_t gShownHelpId = -1;
int16_t gShownUnit = -1;
uint8_t gPointerOverMap = 0;
int16_t gStatusPaneRect[4] = {1, 2, 534, 16};
int16_t gStatusUnit = -1;
uint8_t gStatusHexInfo = 0;
uint8_t gUnitTargetMode = 0;
uint8_t gHexTargetMode = 0;
uint8_t gHexTargetNeedsSight = 0;
uint8_t gAreaFireMode = 0;
uint8_t gScenarioEditorRuns = 0;
StatusLineRules gStatusLineRules;
uint8_t gPreviewPhotoOn = 0;
uint8_t gPreviewPanelOn = 0;
uint8_t gPreviewCompactFill = 0;
// Both preview tables are indexed by button id less 2.
int16_t gPreviewPicture[kPreviewEntries] = {};
int16_t gPreviewUnit[kPreviewEntries] = {};
void (*gPreviewPageHook)(int row) = nullptr;
// Where the hover preview shows the unit data page and the unit picture.
int16_t gPreviewPanelX = 210;
int16_t gPreviewPanelY = 120;
int16_t gPreviewPhotoX = 240;
int16_t gPreviewPhotoY = 40;

namespace {
constexpr int kStatusPane = 4;
constexpr int kHelpFormatSize = 500;
constexpr int kScreenPane = 5;
constexpr int kPreviewPane = 6;

// Ids 2..1000 map to entries 0..998, so callers must make this test before they subtract 2.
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
        // Pane 6 only blanks the background here; the page itself is drawn with pane 5 selected.
        // With the origin at 0,0 and the default position, the large panel covers 210,120..430,440
        // and the small one 195,133..430,356.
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
        if (IsPreviewId(id) && gPreviewPageHook) gPreviewPageHook(gPreviewUnit[id - 2]);
        gTextBackground = colour;
        SetCurrentFont(gFontValue);
        // Entry 9 goes back to a fixed 10, not to the value it had before, and pane 5 stays
        // selected until UpdateStatusLine restores the caller's pane.
        gTextColourTables[0][9] = 10;
    }
    RefreshDisplayFor(kScreenPane);
}

bool HexInSight(int x, int y) {
    const StatusLineRules& r = gStatusLineRules;
    if (gAreaFireMode) return r.areaFireRangeHex && r.areaFireRangeHex(gStatusUnit, x, y) <= 99;
    return r.canSeeHex && r.canSeeHex(gStatusUnit, x, y) <= 99;
}

bool HexTargetable(int x, int y) {
    return gHexTargetMode == 1 && (gHexTargetNeedsSight == 0 || HexInSight(x, y));
}

// Area fire mode decides alone, by range. Otherwise a unit of another side qualifies in unit
// target mode when it is seen, has a status of at most 3 and can be fired at. Failing that, hex
// target mode can still accept the unit through the hex it stands on.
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
    PrintCentred(-277, 0, 0, h, "Hex %d,%d  ", x, y);
    // The bracketed figure is the sum of the first two: height 3 with an obstacle of 2 prints
    // 3/2/(5).
    PrintCentred(-343, 0, 0, h, "Height %d/%d/(%d)  Density %d  ", hex.height, hex.obstacleHeight,
                 hex.height + hex.obstacleHeight, hex.density);
    if (gStatusLineRules.describeHexTerrain) {
        // Zeroed first, so a callback that writes nothing prints as empty text.
        char text[128] = {};
        gStatusLineRules.describeHexTerrain(x, y, text, sizeof text);
        PrintAtCursor("%s", text);
    }
}

void SetTargetCursor(bool on) {
    SetMouseCursor(on ? 1 : 0);
}

// The hex and unit under the pointer; true when the line was cleared.
bool UpdateMapPart(const GfxPane* pane, int16_t colour) {
    int x, y, p;
    if (!PickHexAtPoint(0, gPointerX, gPointerY, &x, &y, &p) || x < 0 || y < 0) {
        SetTargetCursor(false);
        if (!gPointerOverMap) return false;
        gPointerOverMap = 0;
        gShownUnit = -1;
        return true;
    }
    gPointerOverMap = 1;
    const int u = UnitAtStackBand(x, y, p, gViewingSide);
    const int16_t h = static_cast<int16_t>(GfxPaneHeight(pane));
    if (u < 0) {
        // UpdateStatusLine selects pane 4, but ShowHoverPreview may have left pane 5 selected in
        // this same update; the hex lines are then left out.
        if (gCurrentPane != kScreenPane && gStatusHexInfo == 1) {
            GfxFill(pane, colour);
            PrintHexLines(pane, x, y);
            RefreshDisplay();
            // Forgetting the unit makes its text appear again when the pointer returns to it from
            // an empty hex.
            gShownUnit = -1;
        }
        SetTargetCursor(HexTargetable(x, y));
        return false;
    }
    // Moving about on the same unit leaves the text alone, while the cursor below is still decided
    // at every move.
    if (u != gShownUnit && gStatusHexInfo == 1) {
        gShownUnit = static_cast<int16_t>(u);
        GfxFill(pane, colour);
        const UnitRecord& r = gUnit[u];
        // Formation and position are shown just for the viewing side's units, or for all of them
        // in the scenario editor.
        if (r.side == gViewingSide || gScenarioEditorRuns)
            PrintCentred(-4, 0, 0, h, "%s%d>  ", FormationLetters(r.formation), r.formPosition);
        PrintCentred(-35, 0, 0, h, "%-15.15s  %s", r.name, UnitStatusText(u, true));
        PrintHexLines(pane, x, y);
        RefreshDisplay();
    }
    SetTargetCursor(UnitTargetable(u, x, y));
    return false;
}

} // namespace

// Splits the hex's height into equal percentage bands, one for each unit of the stack. With three
// units, p 0..32 picks index 0, 33..65 index 1 and 66..99 index 2; both bounds round down the same
// way, so the bands meet without a gap. Returns -1 when no unit matches.
int UnitAtStackBand(int x, int y, int p, int viewingSide) {
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u) {
        if (!gUnit[u].inUse) continue;
        const ObjectLocation& l = LocationOf(u);
        if (l.x != x || l.y != y) continue;
        // A hidden unit of another side is passed over, so hovering does not give it away.
        if (l.hidden && l.side != viewingSide) continue;
        // A stack size of 0 counts as 1, which also keeps the divisions below from dividing by
        // zero.
        const int n = l.stackSize > 0 ? l.stackSize : 1;
        const int k = l.stackIndex;
        if (k * 100 / n <= p && p < (k * 100 + 100) / n) return u;
    }
    return -1;
}

void ClearButtonHelp() {
    std::memset(gButtonHelp, 0, sizeof gButtonHelp);
    gButtonHelpCount = 0;
    gShownUnit = -1;
    // No longer matches the pointer, so the next update runs even if the mouse has not moved.
    gLastPointerX = -1;
    gShownHelpId = 0;
}

// An id that is already registered has its text replaced; a new one takes the first free entry,
// marked by id 0. When the table is full the new text is dropped. Text too long for the record is
// cut, and the zeroed record keeps it terminated.
int16_t SetButtonHelp(int16_t id, const char* format, ...) {
    char text[kHelpFormatSize];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format ? format : "", args);
    va_end(args);

    int same = -1, firstFree = -1, highest = -1;
    for (int i = 0; i < kButtonHelpEntries; ++i) {
        if (gButtonHelp[i].id == id && same < 0) same = i;
        if (gButtonHelp[i].id == 0 && firstFree < 0) firstFree = i;
        if (gButtonHelp[i].id != 0) highest = i;
    }
    const int entry = same >= 0 ? same : firstFree;
    if (entry >= 0) {
        ButtonHelpRecord& r = gButtonHelp[entry];
        std::memset(r.text, 0, sizeof r.text);
        std::memcpy(r.text, text, std::min(std::strlen(text), sizeof r.text - 1));
        r.id = id;
        if (zr::HasBackend()) zr::Backend().LogButtonHelp(id, r.text);
    }
    // The count reaches past the highest used entry, gaps included: with entries 0, 1 and 4 in
    // use, a new id goes into entry 2 and the count stays 5.
    int count = (entry > highest ? entry : highest) + 1;
    if (count > kButtonHelpEntries) count = kButtonHelpEntries;
    gButtonHelpCount = static_cast<int16_t>(count);
    return gButtonHelpCount;
}

// An entry with empty text counts as not found. The pointer leads into the table itself, so its
// text changes when the entry is set again or cleared.
const char* FindButtonHelp(int16_t id) {
    for (int i = 0; i < gButtonHelpCount && i < kButtonHelpEntries; ++i)
        if (gButtonHelp[i].id == id && gButtonHelp[i].text[0]) return gButtonHelp[i].text;
    return nullptr;
}

void SetStatusPane(int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
    gStatusPaneRect[0] = x0;
    gStatusPaneRect[1] = y0;
    gStatusPaneRect[2] = x1;
    gStatusPaneRect[3] = y1;
    SetPane(kStatusPane, x0, y0, x1, y1);
}

// Does nothing while the pointer rests. Each way out goes through finish, which puts back the
// caller's pane and text background and returns that background.
int16_t UpdateStatusLine(int16_t colour, uint8_t onMap) {
    const int32_t savedPane = gCurrentPane;
    const int16_t savedBackground = gTextBackground;
    gCurrentPane = kStatusPane;
    const GfxPane* pane = gPaneTable[kStatusPane];
    auto finish = [&]() {
        gCurrentPane = savedPane;
        gTextBackground = savedBackground;
        return savedBackground;
    };
    if (!pane || (gPointerX == gLastPointerX && gPointerY == gLastPointerY)) return finish();
    gLastPointerX = static_cast<int16_t>(gPointerX);
    gLastPointerY = static_cast<int16_t>(gPointerY);

    bool cleared = false;
    const char* help =
        gHoverButtonId != -1 && gActiveMenus ? FindButtonHelp(gHoverButtonId) : nullptr;
    if (help) {
        if (gShownHelpId != gHoverButtonId) {
            GfxFill(pane, colour);
            gTextBackground = colour;
            PrintCentred(-4, 0, 0, static_cast<int16_t>(GfxPaneHeight(pane)), "%s", help);
            RefreshDisplay();
            gShownHelpId = gHoverButtonId;
            if (gPreviewPhotoOn == 1) ShowHoverPreview(gHoverButtonId, colour);
        }
    } else if (gShownHelpId != -1) {
        // Marks the help as gone, so that leaving a button clears the line once.
        gShownHelpId = -1;
        cleared = true;
    }
    if (onMap && UpdateMapPart(pane, colour)) cleared = true;
    if (cleared) {
        GfxFill(pane, colour);
        RefreshDisplay();
    }
    return finish();
}

// Takes the first empty slot and returns its index, or -1 when all are taken or the pane cannot be
// made. The slot stays occupied until CloseTempPane.
int OpenTempPane(int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
    for (int i = kFirstTempPane; i <= kLastTempPane; ++i)
        if (!gPaneTable[i]) return SetPane(i, x0, y0, x1, y1) ? i : -1;
    return -1;
}

void CloseTempPane(int index) {
    // Indexes outside the temporary range are ignored, so the fixed panes cannot be destroyed
    // through here.
    if (index < kFirstTempPane || index > kLastTempPane) return;
    GfxDestroyPane(gPaneTable[index]);
    // An empty pointer is what OpenTempPane looks for, so this gives the slot back.
    gPaneTable[index] = nullptr;
    gPaneRect[index] = {};
    gPaneDescriptor[index] = {};
}
