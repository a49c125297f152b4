/*
 * Shows the unit types of one nation as a page of buttons with hover previews. EncyclopaediaScreen
 * keeps the list and the nation in one record: a new nation, sort order or filter passes through
 * Rebuild, which makes the list again, and then Draw, which builds the menu, rows and preview
 * tables anew. Rows are unit numbers looked up in gOobImage at each drawing, so the list and the
 * loaded image must belong to the same nation. The preview settings, left margin, status pane and
 * side 0's nation are shared with other screens and are set back on closing.
 */
#include "shell/screens/encyclopaedia.h"

#include "battle/rules/nationicons.h"
#include "campaign/rules/campaignsetuprecords.h"
#include "campaign/screens/picksidenation.h"
#include "common/oobfile.h"
#include "data/nations.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "orders/screens/unittypepage.h"
#include "platform/backend.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/mapview/unitpanel.h"
#include "platform/screenlayout.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "shell/core/encyclopaedialist.h"
#include "shell/screens/encyclopaediasort.h"
#include "shell/screens/oobunitinfo.h"
#include "shell/screens/shellscreens.h"

#include <algorithm>
#include <string>

namespace {

enum : int16_t {
    kFlagId = 55,
    kFirstRowId = 102,
    kExitId = 199,
    kNextId = 201,
    kPreviousId = 202,
    kSortId = 204,
};
constexpr int16_t kRowFrame = 40;    // of the menu button sheet
constexpr int16_t kCommandFrame = 5; // of the menu button sheet
constexpr int kPhotoX = 275, kPhotoY = 121;
constexpr int kPageX = 45, kPageY = 70, kPageWidth = 220, kPageHeight = 320;
// Where the other screens keep the preview.
constexpr int kDefaultPhotoX = 240, kDefaultPhotoY = 40;
constexpr int kDefaultPageX = 250, kDefaultPageY = 180;
constexpr int kDataPagePane = 6;

// The screen's state between presses. The list is built for the nation held here, so whoever
// changes the nation must call Rebuild before the next Draw.
struct Encyclopaedia {
    EncyclopaediaList list;
    int nation = 0;
    int pageUnit = -1; // the unit type whose data page stands beside the list
    // The data page is drawn only with the first frame of a new list; later
    // redraws (another page, back from a type's information) leave the
    // backdrop's box to the hover preview.
    bool pageDue = false;
};

void Log(const std::string& line) {
    if (zr::HasBackend()) zr::Backend().LogLine(line);
}

// The preview panel gets the same corner as the data page, so a hover preview takes over that box.
// Called on entry and again after the nation chooser, which runs with the previews off and in
// their default places.
void SetEncyclopaediaPreview() {
    gPreviewPhotoOn = 1;
    gPreviewPanelOn = 1;
    gPreviewLargePanel = 1;
    gPreviewPhotoX = kPhotoX;
    gPreviewPhotoY = kPhotoY;
    gPreviewPanelX = kPageX;
    gPreviewPanelY = kPageY;
}

void SetDefaultPreviewPlaces() {
    gPreviewPhotoX = kDefaultPhotoX;
    gPreviewPhotoY = kDefaultPhotoY;
    gPreviewPanelX = kDefaultPageX;
    gPreviewPanelY = kDefaultPageY;
}

// Makes the list anew and takes the data page's unit from its first row; a number below 1 means
// that the row is empty. It draws nothing itself, so a Draw must follow.
void Rebuild(Encyclopaedia& e) {
    BuildEncyclopaediaList(e.list, e.nation);
    e.pageUnit = EncyclopaediaRowUnit(e.list, 0);
    e.pageDue = true;
    Log("encyclopaedia nation " + std::to_string(e.nation) + " types " +
        std::to_string(e.list.count) + " sort " + std::to_string(gEncSortMode) + " filter " +
        std::to_string(gEncDateFilter));
}

// The data page of the unit type in the page's first row.
void DrawDataPage(const Encyclopaedia& e) {
    int32_t ox = 0, oy = 0;
    GetScreenOrigin(ox, oy);
    const GfxPane* pane =
        SetPane(kDataPagePane, int16_t(ox + kPageX), int16_t(oy + kPageY),
                int16_t(ox + kPageX + kPageWidth), int16_t(oy + kPageY + kPageHeight));
    // The box is cleared before the test for a unit, so a list that the filter has left empty does
    // not keep the former type's page on show.
    if (pane) GfxFill(pane, 0);
    if (e.pageUnit < 1) return;
    SetCurrentFont(gFontLabel);
    SetTextInk(11);
    gTextBackground = -1;
    // Drawn in the page's own pane, so that nothing of it spills over the
    // list, the photograph or the buttons.
    gCurrentPane = kDataPagePane;
    // With the origin at 0 the page is laid out from the corner of its own pane, which already
    // stands at the right place on the screen.
    gPageOriginX = 0;
    gPageOriginY = 0;
    WeaponEncyclopaediaPage(e.pageUnit, -1, 0);
    // The rest of Draw works on the screen pane, so the current pane must be put back here.
    gCurrentPane = kScreenPane;
    SetTextInk(10);
}

void AddCommand(int16_t id, int16_t x, const char* caption, const char* help) {
    AddShapeButton(&gMenu, id, x, 407, gShapeMenuBut[0], kCommandFrame, "%s", caption);
    SetButtonHelp(id, "%s", help);
}

void Draw(Encyclopaedia& e) {
    int32_t ox = 0, oy = 0;
    SetupCentredWindows(ox, oy);
    ShowSoleMenu(&gMenu);
    SetStatusPane(int16_t(ox + 66), int16_t(oy + 4), int16_t(ox + 572), int16_t(oy + 20));
    RequireButtonSheet("battle.shp");
    ShowGraphicsPicture("BIGLCD3.shp");
    gTextBackground = -1;
    gCurrentPane = kScreenPane;
    gLeftMargin = 250;
    gMinButtonWidth = 150;
    ClearButtonHelp();
    CreateButtonMenu(&gMenu, 250, 10, -1, "");

    SetCurrentFont(gFontButton);
    SetTextInk(14);
    PrintAt(200, 37, "ENCYCLOPAEDIA");
    SetTextInk(242);
    const char* name = NationNameOfCode(e.nation);
    // A nation code without a name prints as an empty line; a null pointer must not reach the %s.
    PrintCentred(347, 71, 364, 81, "%s", name ? name : "");
    SetCurrentFont(gFontValue);
    SetTextInk(118);
    // The image's first 80 bytes may be text without an end mark, so the buffer has one byte more,
    // left at zero, to close the string.
    char comment[81] = {};
    std::copy(gOobImage, gOobImage + 80, comment);
    PrintCentred(41, 440, 436, 452, "%s", comment);

    // Cleared before each page because a short last page fills fewer entries, and the rest would
    // still preview types of the page before.
    std::fill(gPreviewPicture, gPreviewPicture + kPreviewEntries, int16_t(0));
    std::fill(gPreviewUnit, gPreviewUnit + kPreviewEntries, int16_t(0));
    for (int row = 0; row < kEncPageRows; ++row) {
        const int unit = EncyclopaediaRowUnit(e.list, row);
        if (unit < 1) continue;
        const zr::OobUnitType t = zr::ReadOobUnitType(gOobImage, unit);
        const int16_t id = int16_t(kFirstRowId + row);
        // Rows stand 14 pixels apart: row 0 at 40, row 28 at 432.
        AddShapeButton(&gMenu, id, 444, int16_t(40 + 14 * row), gShapeMenuBut[0], kRowFrame,
                       "%.15s", t.name);
        if (gShowIDNos)
            SetButtonHelp(id, "%.15s %d", t.name, unit);
        else
            SetButtonHelp(id, "%.15s", t.name);
        // The preview tables are indexed by button id less 2, so the first row, id 102, fills
        // entry 100 and the 29th fills entry 128.
        gPreviewPicture[id - 2] = int16_t(t.picture);
        gPreviewUnit[id - 2] = int16_t(unit);
    }

    AddShapeButtonFrames(&gMenu, kFlagId, 334, 87, gButtonSheet,
                         int16_t(NationIconIndex(e.nation, 1)), 0);
    SetButtonHelp(kFlagId, "Click here to select a different nation");
    SetCurrentFont(gFontButton);
    AddCommand(kExitId, 40, "EXIT", "Exit the Encyclopaedia");
    AddCommand(kSortId, 140, "SORT", "Sort Unit listing");
    if (EncyclopaediaHasNext(e.list)) AddCommand(kNextId, 240, "NEXT", "Go to the End of the List");
    if (EncyclopaediaHasPrevious(e.list))
        AddCommand(kPreviousId, 340, "PREVIOUS", "Go to the Top of the List");
    if (e.pageDue) DrawDataPage(e);
    e.pageDue = false;
    SetDefaultTextColours();
    SetCurrentFont(gFontButton);
    RefreshDisplay();
}

} // namespace

void EncyclopaediaScreen() {
    Encyclopaedia e;
    // Kept because the nation chooser is run for side 0, while browsing here must not change
    // player 1's nation for good.
    const uint8_t atEntry = gScenario.nation[0];
    const int16_t marginAtEntry = gLeftMargin;
    e.nation = atEntry;
    gInEncyclopaedia = 1;
    SetEncyclopaediaPreview();
    std::fill(gPreviewPicture, gPreviewPicture + kPreviewEntries, int16_t(0));
    std::fill(gPreviewUnit, gPreviewUnit + kPreviewEntries, int16_t(0));
    ClearMouseClicks();
    Rebuild(e);
    Draw(e);
    RunScreenLoop([&](int16_t id) {
        if (id == kExitId) return false;
        bool redraw = true;
        if (id >= kFirstRowId && id < kFirstRowId + kEncPageRows) {
            const int unit = EncyclopaediaRowUnit(e.list, id - kFirstRowId);
            // An id within the row range may still belong to an empty row, so the unit is checked
            // before its page is opened. The redraw afterwards puts the list back.
            if (unit >= 1) ShowOobUnitInfo(unit, e.nation);
        } else if (id == kFlagId) {
            // The previews go off while the chooser runs, because the preview tables still hold
            // the units of this page until the next Draw.
            gPreviewPhotoOn = 0;
            gPreviewPanelOn = 0;
            SetDefaultPreviewPlaces();
            const int chosen = PickSideNation(0);
            SetEncyclopaediaPreview();
            e.nation = chosen;
            Rebuild(e);
        } else if (id == kNextId && EncyclopaediaHasNext(e.list)) {
            EncyclopaediaNextPage(e.list);
        } else if (id == kPreviousId && EncyclopaediaHasPrevious(e.list)) {
            EncyclopaediaPreviousPage(e.list);
        } else if (id == kSortId) {
            // Only the panel is switched off for the sort screen; the photograph's switch and both
            // places stay as they are. The list is rebuilt on return even if nothing was changed.
            gPreviewPanelOn = 0;
            EncyclopaediaSortScreen();
            gPreviewPanelOn = 1;
            Rebuild(e);
        } else {
            redraw = false;
        }
        if (redraw) Draw(e);
        ShowScreenPass();
        return true;
    });
    // The nation is set back first and its order of battle loaded after it, so that side 0 and the
    // image in memory match again.
    SetSideNation(0, atEntry);
    LoadNationOob(atEntry);
    gInEncyclopaedia = 0;
    gLeftMargin = marginAtEntry;
    gPreviewPhotoOn = 0;
    gPreviewPanelOn = 0;
    gPreviewLargePanel = 0;
    SetDefaultPreviewPlaces();
    // Draw moved the status pane to this screen's own line, so it goes back to the top line here.
    // One is added to the right and bottom edges: a pane from 0 to 639 is passed as 0 and 640.
    if (const GfxPane* top = gPaneTable[kTopLinePane])
        SetStatusPane(int16_t(top->x0), int16_t(top->y0), int16_t(top->x1 + 1),
                      int16_t(top->y1 + 1));
    CloseButtonMenu(&gMenu);
    ClearMouseClicks();
    ClearActiveMenus();
    Log("encyclopaedia closed, player 1 nation " + std::to_string(gScenario.nation[0]));
}
