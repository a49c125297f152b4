/*
 * Runs the page on which a side repairs, changes and adds to its core units between battles. One
 * RebuildState passes through it: Draw builds the heading, the unit rows and the buttons from it,
 * and Act turns a pressed button's id into a change of that state or of the game's data. The
 * points are the global gMoney, which the heading prints and ExpandCore draws on. RebuildMenu
 * opens the rebuild, loops until Act sets `done`, and then finishes it. Actions work on the page
 * as last drawn, so a redraw has to follow them before the next input.
 */
#include "battle/screens/rebuildmenu.h"

#include "battle/rules/corerebuild.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/formation.h"
#include "data/oobcache.h"
#include "data/preferences.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "orders/screens/unitlistscreen.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/palcycle.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "purchase/rules/artillerylimit.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/screens/changeunitmenu.h"
#include "purchase/screens/purchasemode.h"
#include "purchase/screens/purchasescreen.h"

#include "data/servicedates.h"
#include "shell/screens/encyclopaedia.h"
#include "shell/screens/preferencesscreen.h"
#include "shell/screens/shellscreens.h"
#include <algorithm>

namespace {

// These ids share one number space with the unit rows, which take 1 to kRebuildPageUnits. That
// count must stay below 101, or Act, which tests the rows first, would take Fix All for a row.
enum : int16_t {
    kFixAllId = 101,
    kContinueId = 102,
    kFixId = 200,
    kChangeId = 201,
    kReviewId = 202,
    kEncyclopaediaId = 203,
    kExpandCoreId = 205,
    kPreferencesId = 206,
    kNextUnitsId = 300,
    kFirstUnitsId = 301,
    kTimedObjectivesId = 1404,
};
constexpr int kPbemCampaign = 5, kUserCampaign = 3;
constexpr int kCommandX = 88, kCommandFrame = 5;
constexpr int kCommandBevel = 3; // the columns of a button's frame and bevel at either side
constexpr int kListX = 200, kListY = 84, kListPitch = 12;
constexpr int kWideFrame = 40; // the wide button of the sheet
// The timed objectives' button, 13 rows tall, keeps inside the strip under
// the display, whose frame lies at row 446.
constexpr int16_t kTimedObjectivesY = 431;

// `mode` holds the id of the Fix, Change or Review button, so one value decides both which button
// is highlighted and what a click on a unit does. `page` is filled by DrawUnitRows from `first`,
// and Act relies on it afterwards.
struct RebuildState {
    int side = 0;
    int16_t mode = kFixId;
    int first = 0;
    RebuildListPage page;
    bool redraw = true, done = false;
};

// A command button; a caption that the button font would run onto the
// button's bevel ("MAP/Preferences", "Encyclopaedia") takes the value font.
void AddCommand(int16_t id, int y, const char* caption, const char* help) {
    // The bevel counts once at either side: a frame 100 wide leaves 100 - 2 * 3 = 94 for the
    // caption.
    const int inside =
        GfxShapeFrameSize(ShapeOfBlock(gButtonSheet), kCommandFrame).width - 2 * kCommandBevel;
    const GfxFont font = gCurrentFont;
    if (TextWidth(caption) > inside) SetCurrentFont(gFontValue);
    AddShapeButton(&gMenu, id, kCommandX, int16_t(y), gButtonSheet, kCommandFrame, "%s", caption);
    SetCurrentFont(font);
    SetButtonHelp(id, "%s", help);
}

void DrawHeading(const RebuildState& s) {
    SetCurrentFont(gFontValue);
    SetTextInk(15);
    PrintAt(kListX, 56, "SELECT UNIT TO REBUILD     Points: %d\n", int(gMoney));
    const int year = gScenario.year;
    // Month 1 gives (1 + 11) % 12 = 0 and month 12 gives 11; a month of 0 also stays in range, as
    // 11.
    const char* month = kMonthNames[(gScenario.month + 11) % 12];
    // The year counts from 1900: 44 prints as 1944, 105 as 2005.
    if (year >= 100)
        PrintAt(kListX, 70, "Timeline: %s 20%.2d", month, year - 100);
    else
        PrintAt(kListX, 70, "Timeline: %s 19%.2d", month, year);
    PrintAt(299, 445, "FORCE VALUE %d", int(SideCostTotal(s.side)));
}

// Builds the list anew at each draw, so it follows what the last action did to the units. Has to
// run before DrawCommands, which reads page.more.
void DrawUnitRows(RebuildState& s) {
    BuildRebuildList(s.side);
    s.page = RebuildPageAt(s.first);
    SetCurrentFont(gFontValue);
    // The rows are as tall as they are apart, so a click takes the row it
    // hits; plain rows, as a bevel would reach into the next row.
    const PlainRowButtons plain(kListPitch, 2, 1);
    for (int row = 0; row < s.page.rows; ++row) {
        const int u = s.page.unit[row];
        const UnitRecord& r = gUnit[u];
        // Row 0 is button 1 at y 84, row 2 is button 3 at y 84 + 2 * 12 = 108; Act takes the 1 off
        // again.
        const int16_t id = int16_t(row + 1);
        AddTextButtonAt(id, kListX, int16_t(kListY + row * kListPitch), &gMenu,
                        "%-s%-d %-15.15s Fix Cost %3d\n", FormationLetters(r.formation),
                        int(r.formPosition), r.name, int(ListedFixCost(u)));
        SetButtonHelp(id, "%.15s", r.name);
    }
}

void DrawCommands(const RebuildState& s) {
    SetCurrentFont(gFontButton);
    AddCommand(kFixAllId, 80, "Fix All", "Repair All Damaged Units");
    AddCommand(kFixId, 120, "Fix", "Repair Unit Damage");
    AddCommand(kChangeId, 150, "Change", "Change to a Different Type of Unit");
    AddCommand(kReviewId, 180, "Review", "Inspect your troops data");
    // Act tests gMoney again before it opens the purchase.
    if (gMoney > 0)
        AddCommand(kExpandCoreId, 210, "Expand Core",
                   "Use your repair/upgrade points to purchase more core troops");
    if (gCampNum != kUserCampaign)
        AddCommand(kPreferencesId, 240, "MAP/Preferences",
                   "Access game preferences. Set your map sizes before proceding further!");
    if (s.first > 0) AddCommand(kFirstUnitsId, 270, " First Unit\n", "Go to the first unit");
    if (s.page.more) AddCommand(kNextUnitsId, 300, " Next Unit\n", "Go to the next unit");
    AddCommand(kEncyclopaediaId, 330, "Encyclopaedia", "View Weapons Encyclopaedia");
    AddCommand(kContinueId, 360, "Continue", "Exit the Rebuild Menu");
    const int timed = gScenario.timedObjective;
    if (timed == 0) {
        AddShapeButton(&gMenu, kTimedObjectivesId, 70, kTimedObjectivesY, gButtonSheet, kWideFrame,
                       "Timed Objectives OFF");
        SetButtonHelp(kTimedObjectivesId, "Timed Objectives are OFF.  Press to change settings.");
    } else {
        AddShapeButton(&gMenu, kTimedObjectivesId, 70, kTimedObjectivesY, gButtonSheet, kWideFrame,
                       "Timed Objectives - %d", timed);
        SetButtonHelp(kTimedObjectivesId,
                      "Timed Objectives are worth %d points.  Press to change settings.", timed);
    }
    // The mode is itself a button id, so this has to follow the adding of that button.
    SetButtonStyle(&gMenu, s.mode, kButtonSelected);
    RedrawButton(&gMenu, s.mode, kButtonSelected);
}

void Draw(RebuildState& s) {
    // In a PBEM campaign the side's own copy of the points is renewed at each draw, and so keeps
    // up with the actions that spend them.
    if (gCampNum == kPbemCampaign) gMoney2[s.side & 1] = gMoney;
    StopPaletteCycling();
    int32_t ox = 0, oy = 0;
    SetupCentredWindows(ox, oy);
    gCurrentPane = kScreenPane;
    gTextBackground = -1;
    ShowGraphicsPicture("BIGLCD2.SHP");
    ShowSoleMenu(&gMenu);
    ClearButtonHelp();
    CreateButtonMenu(&gMenu, 10, 40, -1, "");
    RequireButtonSheet("batbut.shp");
    DrawHeading(s);
    DrawUnitRows(s);
    DrawCommands(s);
    SetDefaultTextColours();
    RefreshDisplayFor(kScreenPane);
}

// Presents the core as a purchase already under way: the force's value counts as spent, and the
// points come on top as what is allowed. With a value of 3000 and 200 points the screen opens at
// 3000 of 3200; if it leaves gSpent at 3050, 150 points remain. The screen's result is not needed,
// as the two globals carry the outcome.
void ExpandCore(int side) {
    const int16_t savedCamp = gCamp;
    const int32_t value = SideCostTotal(side);
    gCamp = 1;
    gMineBuy = 0;
    // The cap keeps the sums from wrapping in 16 bits, where 65600 would turn into 64.
    gSpent = uint16_t(std::min<int32_t>(value, 65535));
    gAllowed = uint16_t(std::min<int32_t>(value + gMoney, 65535));
    gExpandCoreMode = 1;
    gNoPurchaseExit = 1;
    PurchaseScreen(side);
    // BuySideForce opens the same screen without setting these flags, so they must not stay on.
    gExpandCoreMode = 0;
    gNoPurchaseExit = 0;
    gMoney = int32_t(gAllowed) - int32_t(gSpent);
    gCamp = savedCamp;
}

void ActOnUnit(RebuildState& s, int row) {
    // Act lets through any id up to a full page, but the page drawn may hold fewer rows.
    if (row < 0 || row >= s.page.rows) return;
    const int u = s.page.unit[row];
    switch (s.mode) {
    case kFixId:
        if (gUnit[u].damage > 0) RepairCoreUnit(u);
        break;
    case kChangeId:
        ChangeUnitMenu(u);
        break;
    default:
        UnitInfoScreen(u);
        break;
    }
}

// Cases that break redraw the page; those that return leave it as it stands, since Continue closes
// it and an unknown id changes nothing.
void Act(RebuildState& s, int16_t id) {
    if (id >= 1 && id <= kRebuildPageUnits) {
        ActOnUnit(s, id - 1);
        s.redraw = true;
        return;
    }
    switch (id) {
    case kFixAllId:
        RepairAllCoreUnits(s.side);
        break;
    case kFixId:
    case kChangeId:
    case kReviewId:
        s.mode = id;
        break;
    case kExpandCoreId:
        if (gMoney > 0) ExpandCore(s.side);
        break;
    case kPreferencesId:
        if (gCampNum == kUserCampaign) return;
        PreferencesScreen(1, 1);
        gPref[kPrefAir0] = gPref[kPrefAir1] = -1;
        break;
    case kEncyclopaediaId:
        EncyclopaediaScreen();
        // Loads the side's nation again, as RebuildMenu did at the start, so the page goes on with
        // it whatever the encyclopaedia left loaded.
        LoadNationOob(gScenario.nation[s.side & 1]);
        break;
    case kTimedObjectivesId:
        RaiseTimedObjectivesWorth();
        break;
    case kFirstUnitsId:
        s.first = 0;
        break;
    case kNextUnitsId:
        // Steps a whole page forward, and only when the last draw found more units; the way back
        // is First Unit, which returns to 0.
        if (s.page.more) s.first += kRebuildPageUnits;
        break;
    case kContinueId:
        s.done = true;
        return;
    default:
        return;
    }
    s.redraw = true;
}

void Prepare(int side) {
    // Raised before OpenRebuild and cleared after FinishRebuild, so both run with the flag set.
    gRebuildMenuUsed = 1;
    OpenRebuild(side);
}

} // namespace

void RebuildMenu(int side) {
    RebuildState s;
    // The low bit gives 0 or 1, fit to index the scenario's pair of nations.
    s.side = side & 1;
    Prepare(s.side);
    ClearActiveMenus();
    ClearMouseClicks();
    LoadNationOob(gScenario.nation[s.side]);
    const auto drawIfFlagged = [&s] {
        if (!s.redraw) return;
        s.redraw = false;
        Draw(s);
    };
    // Drawn before the first pass, and at once after acting, so the input
    // that follows finds the page's buttons; no status line on this page.
    drawIfFlagged();
    RunScreenLoop([&](int16_t id) {
        // A negative id means no button was pressed in this pass. Esc is dropped, so the player
        // leaves through Continue, which ends the loop before another draw.
        if (id >= 0 && id != kEscapeId) Act(s, id);
        if (s.done) return false;
        drawIfFlagged();
        PresentBackBuffer();
        return true;
    });
    // Stands after the loop, not in the Continue case, so the rebuild is finished however the loop
    // ended.
    FinishRebuild(s.side);
    gRebuildMenuUsed = 0;
    CloseButtonMenu(&gMenu);
    ClearMouseClicks();
    ClearActiveMenus();
}
