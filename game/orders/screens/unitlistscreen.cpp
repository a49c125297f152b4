/*
 * Shows one side's units as a paged table and, in pick mode, returns the slot of a clicked unit.
 * UnitListScreen builds gSideUnitList once, then passes Draw and Act to RunPageLoop with one
 * shared ListState. Draw lays out the page that begins at s.first and gives each row a button id
 * made from its unit slot. Act turns such an id back into a slot, or moves s.first and asks for a
 * redraw. NEXT works from the page that Draw last stored in s.page, so a draw has to come before
 * it.
 */
#include "orders/screens/unitlistscreen.h"

#include "combat/rules/shots.h"
#include "data/formation.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "orders/rules/coreforce.h"
#include "orders/rules/unitlistpaging.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/palcycle.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "shell/screens/shellscreens.h"

#include <algorithm>
#include <cstdio>

namespace {

// The rows' ids start above every command id, so no unit slot (999
// included) can be taken for FIRST, NEXT or EXIT.
enum : int16_t {
    kFirstPageId = 1000,
    kNextPageId = 1001,
    kUnitRowBase = 2000,
    kExitId = kEscapeId,
};

constexpr int kSixthInk = 79;

struct ListState {
    int side = 0, pick = 0;
    int first = 0;
    UnitListPage page;
    int result = -1;
    bool redraw = true, done = false;
};

// Table numbers count from 1, so Table(4) is gTextColourTables[3]; passing 0 would read before the
// array.
const uint8_t* Table(int number) {
    return gTextColourTables[number - 1];
}

// The first match wins: a retreating unit that is also carried gets table 4, not 5.
int StatusTable(const UnitRecord& u) {
    if (u.status >= kStatusRetreating) return 4;
    if (u.status == kStatusPinned) return 3;
    if (IsUnitSlot(u.carrier)) return 5;
    if (u.offMapNow) return 6;
    return 1;
}

// Four or more shots give table 5, one to three give 3, and zero or less gives 4.
int ShotsTable(int shots) {
    return shots > 3 ? 5 : shots > 0 ? 3 : 4;
}

void DrawRow(const ListState& s, int unit, int r) {
    const UnitRecord& u = gUnit[unit];
    const int y = 70 + 14 * r;
    // Slot 12 becomes id 2012; Act subtracts the same base to get the slot back.
    const int16_t id = int16_t(kUnitRowBase + unit);
    char number[24];
    std::snprintf(number, sizeof number, "%-s%-d", FormationLetters(u.formation), u.formPosition);
    // The core, auxiliary or support mark follows the ID's six padded places.
    const char* mark = u.coreUnit ? " " : u.auxStatus ? "x" : "s";
    SetCurrentFont(gFontButton);
    AddShapeButton(&gMenu, id, 50, int16_t(68 + 14 * r), gButtonSheet, 20, "  %-6.6s%s", number,
                   mark);
    // Act ignores row clicks unless pick is 1, so the help text is offered only then.
    if (s.pick == 1) SetButtonHelp(id, "Goto %.15s", u.name);
    SetCurrentFont(gFontValue);
    PrintInWindow(118, y, Table(1), "%.15s", u.name);
    PrintInWindow(233, y, Table(StatusTable(u)), "%s", UnitStatusText(unit, false));
    // A unit with speed 6 that has used 8 shows 0 rather than -2.
    PrintInWindow(323, y, Table(1), "%d", std::max(0, u.speed - u.movesUsed));
    const int shots = ShotsAvailable(unit, 0, false);
    // The second shots figure is the best of the slots after the first, not their sum: 2, 5 and 0
    // show as 5.
    int others = 0;
    for (int slot = 1; slot < kWeaponSlots; ++slot)
        others = std::max(others, ShotsAvailable(unit, slot, false));
    PrintInWindow(358, y, Table(ShotsTable(shots)), "%d", shots);
    PrintInWindow(366, y, Table(1), ":");
    PrintInWindow(374, y, Table(ShotsTable(others)), "%d", others);
    PrintInWindow(403, y, Table(1), "%d", u.suppression);
    PrintInWindow(433, y, Table(1), "%d", u.ammo[0][kAmmoHe]);
    PrintInWindow(457, y, Table(1), ":");
    PrintInWindow(465, y, Table(1), "%d", u.ammo[0][kAmmoAp]);
    PrintInWindow(490, y, Table(u.damage > 0 ? 4 : 1), "%d", u.damage);
    PrintInWindow(510, y, Table(1), "%d", u.experience);
    PrintInWindow(540, y, Table(1), "%d", u.morale);
}

void Draw(ListState& s) {
    int32_t ox = 0, oy = 0;
    SetupCentredWindows(ox, oy);
    SetPageStatusPane();
    ShowSoleMenu(&gMenu);
    ClearButtonHelp();
    gCurrentPane = kScreenPane;
    gTextBackground = -1;
    CreateButtonMenu(&gMenu, 1, 1, -1, "");
    ShowGraphicsPicture("BIGLCD7.Shp");
    UseButtonSheet("menubut1.shp");
    SetCurrentFont(gFontValue);
    struct Heading {
        int x;
        const char* text;
    };
    static constexpr Heading kHeadings[] = {
        {80, "ID"},  {118, "Name"}, {233, "Status"}, {323, "Move"}, {358, "Shots"}, {403, "Sup"},
        {433, "HE"}, {457, ":"},    {465, "AP"},     {484, "Dam"},  {510, "Exp"},   {540, "Mor"},
    };
    for (const Heading& h : kHeadings)
        PrintInWindow(h.x, 55, Table(5), "%s", h.text);
    // The layout must precede the rows and the NEXT button, as both read s.page.
    s.page = LayOutUnitListPage(s.side, s.first);
    // A row reaches its unit in two steps: the page gives a position in gSideUnitList, and that
    // entry gives the slot.
    for (int r = 0; r < s.page.rows; ++r)
        DrawRow(s, gSideUnitList.entry[s.page.entry[r]].unit, r);
    SetCurrentFont(gFontButton);
    AddShapeButton(&gMenu, kExitId, 215, 430, gButtonSheet, 20, "EXIT");
    SetButtonHelp(kExitId, "Exit this menu");
    if (s.first > 0) {
        AddShapeButton(&gMenu, kFirstPageId, 280, 430, gButtonSheet, 20, "FIRST");
        SetButtonHelp(kFirstPageId, "First page of units");
    }
    if (s.page.more) {
        AddShapeButton(&gMenu, kNextPageId, 345, 430, gButtonSheet, 20, "NEXT");
        SetButtonHelp(kNextPageId, "Next page of units");
    }
    RefreshDisplayFor(kScreenPane);
    s.redraw = false;
}

void Act(ListState& s, int16_t id) {
    if (id < 0) return;
    if (id >= kUnitRowBase && id < kUnitRowBase + kMaxUnits) {
        if (s.pick != 1) return;
        const int unit = id - kUnitRowBase;
        // A taken pick ends the screen with the slot, a refused one ends it with -1, and an
        // ignored one leaves the list open.
        switch (JudgeUnitListPick(unit)) {
        case kUnitListPickTaken:
            s.result = unit;
            s.done = true;
            break;
        case kUnitListPickNone:
            s.result = -1;
            s.done = true;
            break;
        case kUnitListPickIgnored:
            break;
        }
        return;
    }
    switch (id) {
    case kFirstPageId:
        s.first = 0;
        s.redraw = true;
        break;
    case kNextPageId:
        s.first = NextUnitListStart(s.page, gSideUnitList.count);
        s.redraw = true;
        break;
    case kExitId:
        s.result = -1;
        s.done = true;
        break;
    default:
        break;
    }
}

} // namespace

int UnitListScreen(int side, int pick) {
    ListState s;
    s.side = side;
    s.pick = pick;
    int32_t ox = 0, oy = 0;
    SetupCentredWindows(ox, oy);
    SetPageStatusPane();
    ClearButtonHelp();
    StopPaletteCycling();
    // Pages are positions in this list, so it must be filled before the loop makes its first draw.
    BuildSideUnitList(side);
    // Index 5 is Table(6), which StatusTable gives to units off the map. The table is global, so
    // its entry is put back after the loop.
    const uint8_t savedSixth = gTextColourTables[5][9];
    gTextColourTables[5][9] = kSixthInk;
    ClearActiveMenus();
    RunPageLoop(s, Draw, Act);
    gTextColourTables[5][9] = savedSixth;
    SetCurrentFont(gFontValue);
    return s.result;
}
