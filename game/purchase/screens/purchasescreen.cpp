/*
 * Runs the screen on which a side spends its points on formations and works, and returns 1 for
 * done or 0 for exit. PurchaseScreen loads the nation's order of battle, then an inner loop
 * alternates Act, which changes PurchaseState or the shared purchase globals, with Draw, which
 * rebuilds the page from them. A visit to the allies screen ends the inner loop, and the outer one
 * reloads before it starts another. Leave runs once at the end, puts the side's nation back and
 * clears the artillery mode.
 */
#include "purchase/screens/purchasescreen.h"

#include "battle/rules/forcestate.h"
#include "campaign/rules/campaignsetuprecords.h" // SetSideNation
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/formation.h"
#include "data/nations.h"
#include "data/oobcache.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/unitslots.h"
#include "orders/screens/deploymentscreen.h"
#include "platform/entry.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/mapview/mapcursor.h"
#include "platform/palcycle.h"
#include "platform/screenlayout.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "purchase/rules/artillerylimit.h"
#include "purchase/rules/classpredicates.h"
#include "purchase/rules/nationratings.h"
#include "purchase/rules/oobview.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/screens/alliesscreen.h"
#include "purchase/screens/battleinfopanel.h"
#include "purchase/screens/buylistscreen.h"
#include "purchase/screens/purchaselisting.h"
#include "purchase/screens/purchasemode.h"
#include "purchase/screens/unitlistpanel.h"
#include "shell/screens/encyclopaedia.h"
#include "shell/screens/shellscreens.h"

#include <algorithm>
#include <memory>

namespace {

// Some ids are arithmetic: 2 to 26 stand for rows 0 to 24 of the page shown, and 1001 to 1004 for
// categories 1 to 4.
enum : int16_t {
    kFirstFormationId = 2, // .. 26
    kMissionId = 101,
    kEncyclopaediaId = 102,
    kMaxPointsId = 103,
    kViewMapId = 104,
    kRepairPointsId = 105,
    kArtilleryModeId = 106,
    kDoneId = 999,
    kArmourId = 1001, // .. 1004 MISC
    kMinesId = 2001,
    kAlliesId = 7000,
    kNextPageId = 8001,
    kPreviousPageId = 8002,
    kExitId = 9999,
};
constexpr int kCategoryButtonFrame = 5, kListFrame = 40;
constexpr int kMaxFormationsOfSide = 200;
constexpr int kTotalsGap = 4;      // between a total's label and its value
constexpr int kPointsBoxTop = 130; // the points line's row: its letters just inside its box
constexpr int kListTitleX = 65;    // the formation list's title and page line

// State of one visit. Draw writes listed, pageSlots and repairOffered, and Act reads them as what
// is on screen. The AtEntry values are taken before the loop, so that the drawing code can compare
// with them and Leave can restore the nation.
struct PurchaseState {
    int side = 0;
    int category = kArmourPage;
    int page = 0;
    int listed = 0;
    int16_t pageSlots[kListedPerPage] = {};
    int unitLimit = 500;
    int32_t pointsAtEntry = 0;
    uint8_t nationAtEntry = 0;
    // The side's air strikes when the screen opened: Expand Core lifts the
    // side's count to 99 while it runs (it lists no air formations), and the
    // footer still shows the strikes the side really has left.
    uint8_t airStrikesAtEntry = 0;
    UnitListPages units;
    bool repairOffered = false;
    bool redraw = true;
    bool toAllies = false;
    int result = -1; // -1 while the screen runs
    std::unique_ptr<SlotFlags> flags = std::make_unique<SlotFlags>();
};

bool Defends(int side) {
    return gScenario.mission[side] == 3;
}

const char* const kModeCaptions[3] = {"Arty - Under Command", "Arty - Direct Support",
                                      "Arty - General Support"};
const char* const kModeHelps[3] = {"Artillery is Under Command - press to change",
                                   "Artillery in Direct Support - press to change",
                                   "Artillery in General Support - press to change"};

// Runs before the first draw and again after the allies screen, which may have left the side with
// another nation. The load comes first because the slot flags are worked out from what is loaded;
// the unit pages restart at the side's first unit.
void Reload(PurchaseState& s) {
    LoadNationOob(gScenario.nation[s.side]);
    ComputeSlotFlags(*s.flags);
    ComputeUnitAvailability(s.side);
    s.units.first = FirstUnitOfSide(s.side);
    s.units.stack.Clear();
}

void Button(int16_t id, int16_t x, int16_t y, int frame, const char* caption, const char* help) {
    AddShapeButton(&gMenu, id, x, y, gButtonSheet, int16_t(frame), "%s", caption);
    SetButtonHelp(id, "%s", help);
}

// The points ceiling above which repair points are no longer turned into
// purchase points, by player 1's mission.
uint16_t RepairCeiling() {
    // Each value is 750 below the matching Max Points figure, for instance 25250 + 750 = 26000, so
    // a conversion started below it cannot pass that figure.
    switch (gScenario.mission[0]) {
    case 3:
        return 25250;
    case 2:
        return 31750;
    default:
        return 64250;
    }
}

void DrawFormationList(PurchaseState& s) {
    int16_t all[kOobSlots];
    s.listed = ListPurchaseFormations(s.side, s.category, *s.flags, all, kOobSlots);
    const int pages = PurchasePageCount(s.listed);
    if (s.page >= pages) s.page = 0;
    std::fill(gPreviewPicture, gPreviewPicture + kPreviewEntries, int16_t(0));
    std::fill(gPreviewUnit, gPreviewUnit + kPreviewEntries, int16_t(0));
    SetCurrentFont(gFontValue);
    // Row i shows entry page * 25 + i: with page 1, row 3 is entry 28, with id 5 at height 97.
    // Empty rows get slot -1, which Act refuses.
    for (int i = 0; i < kListedPerPage; ++i) {
        const int n = s.page * kListedPerPage + i;
        s.pageSlots[i] = n < s.listed ? all[n] : int16_t(-1);
        if (n >= s.listed) continue;
        const int slot = all[n];
        const int16_t id = int16_t(kFirstFormationId + i);
        const zr::OobFormationType f = oobview::Formation(slot);
        if (gShowIDNos == 1)
            AddShapeButton(&gMenu, id, 52, int16_t(55 + 14 * i), gButtonSheet, kListFrame,
                           "%d - %.15s", slot, f.name);
        else
            AddShapeButton(&gMenu, id, 52, int16_t(55 + 14 * i), gButtonSheet, kListFrame, "%.15s",
                           f.name);
        int unit = RepresentativeUnit(slot);
        // When the representative unit is not available, the picture and the help text come from
        // FormationPictureUnit's choice instead; the row still carries the formation's own name.
        if (!gUnitAvailable[unit]) unit = FormationPictureUnit(slot);
        const zr::OobUnitType& u = oobview::Unit(unit);
        gPreviewPicture[id - 2] = int16_t(u.picture);
        gPreviewUnit[id - 2] = int16_t(unit);
        SetButtonHelp(id, "%.15s", u.name);
    }
    if (s.listed > kListedPerPage || s.page > 0) {
        SetCurrentFont(gFontLabel);
        gTextColourTables[0][9] = 14;
        // Its glyphs end above the page button below. Just under the last
        // row it stands in line with the list's title, left of where the
        // rows' centred captions begin, so it does not read as one more row
        // of the list.
        PrintAt(kListTitleX, 402, "Page %d of %d\n", s.page + 1, pages);
        SetCurrentFont(gFontValue);
        AddShapeButton(&gMenu, kNextPageId, 52, 418, gButtonSheet, kListFrame,
                       "Next Formations Page");
        if (pages > 1)
            AddShapeButton(&gMenu, kPreviousPageId, 52, 432, gButtonSheet, kListFrame,
                           "Previous Formations Page");
    }
}

// Entry 9 of the colour table holds the colour for the prints that follow, so each assignment must
// stand before its PrintAt; Draw restores the defaults afterwards.
void DrawTexts(const PurchaseState& s) {
    const int side = s.side;
    const char* nation = NationNameOfCode(gScenario.nation[side]);
    // The value font throughout, its lines apart inside their box: the
    // header on the box's first row below its upper frame (centred across
    // the box only) and the two rating lines a little below their nominal
    // places.
    SetCurrentFont(gFontValue);
    gTextColourTables[0][9] = 14;
    constexpr int16_t kHeaderRow = -kPointsBoxTop; // a negative top: this row itself
    if (gCamp >= 2)
        PrintCentred(340, kHeaderRow, 350, 0, " %s  SUPPORT POINTS %d    \n",
                     nation ? nation : "Unused", PointsLeft());
    else
        PrintCentred(340, kHeaderRow, 350, 0, " %s  POINTS %d     \n", nation ? nation : "Unused",
                     PointsLeft());
    SetCurrentFont(gFontValue);
    gTextColourTables[0][9] = 13;
    PrintAt(260, 151, "FORCE VALUE %d", SideCostTotal(side));
    int32_t penalty = 0;
    // The call's result picks the colour, 14 for an overload and 13 otherwise; the penalty it
    // fills in is shown only in the help of the artillery mode button.
    gTextColourTables[0][9] = ArtilleryOverloadPoints(side, penalty) ? 14 : 13;
    PrintAt(370, 151, "Artillery%% %d", ArtilleryPercent(side));
    gTextColourTables[0][9] = 10;
    PrintAt(260, 140, "Base Experience: %d Morale: %d", BaseExperienceRating(side),
            BaseMoraleRating(side));
    SetCurrentFont(gFontLabel);
    gTextColourTables[0][9] = 14;
    PrintAt(kListTitleX, 38, "SELECT FORMATION");
    SetCurrentFont(gFontValue);
    if (gCamp == 1) {
        // Two pixels right of and five above (240, 34), where the line
        // crossed the top frame of the picture box below it and the right
        // frame of the list's panel beside it: it stands on the ground
        // between the status line, that panel and that box.
        constexpr int16_t kCoreLimitX = 242, kCoreLimitY = 29;
        // The 200 matches the unit limit that PurchaseScreen sets for gCamp 1 and must change with
        // it. 180 units print 20 remaining; from 200 on the other text avoids a zero or negative
        // remainder.
        const int units = CountUnits(side);
        if (units < 200) {
            gTextColourTables[0][9] = 13;
            PrintAt(kCoreLimitX, kCoreLimitY, "Max Core Troops ~= %d [%d remain]", 200,
                    200 - units);
        } else {
            gTextColourTables[0][9] = 14;
            PrintAt(kCoreLimitX, kCoreLimitY, "Max Core Troops ~= %d - limit reached", 200);
        }
    }
    struct Total {
        const char* label;
        int y, value;
    } totals[4] = {
        {"Units", 401, CountUnits(side)},
        {"Formations", 411, CountFormationsOfSide(side)},
        {"Mines/DT/Trench/BW", 421, gMineBuy},
        {"Remaining Air Strikes", 431, gExpandCoreMode ? s.airStrikesAtEntry : gAirControl[side]}};
    // The values stand in their column at x 389, or just after a label too
    // long for it, so that no number covers its label.
    for (const Total& t : totals) {
        gTextColourTables[0][9] = 242;
        PrintAt(275, t.y, "%s", t.label);
        gTextColourTables[0][9] = 118;
        // A label 60 wide ends its gap at 339, so the value stays at 389; one 130 wide pushes it
        // to 409.
        PrintAt(std::max(389, 275 + TextWidth(t.label) + kTotalsGap), t.y, "%d", t.value);
    }
}

void DrawButtons(PurchaseState& s) {
    const int side = s.side;
    SetCurrentFont(gFontButton);
    if (!gNoPurchaseExit)
        Button(kExitId, 292, 365, kCategoryButtonFrame, "EXIT",
               "Exit back to opening menu. CAUTION!! This cancels any purchasing!");
    Button(kArmourId, 341, 169, kCategoryButtonFrame, "ARMOUR", "Select Armoured Units");
    Button(kArmourId + 1, 242, 198, kCategoryButtonFrame, "ARTILLERY",
           "Select Gun and Artillery Units");
    Button(kArmourId + 2, 242, 169, kCategoryButtonFrame, "INFANTRY", "Select Infantry Type Units");
    Button(kArmourId + 3, 341, 198, kCategoryButtonFrame, "MISC", "Select Miscellaneous Units");
    if (gCamp != 1)
        Button(kAlliesId, 242, 225, kCategoryButtonFrame, "ALLIES",
               "Choose units from a different nation");
    Button(kDoneId, 341, 225, kCategoryButtonFrame, "DONE",
           "End Unit Selection and begin your deployment");
    // Category 3, for example, gives 1003. The style is changed after the button was added, and
    // RedrawButton then shows it.
    const int16_t selected = int16_t(kArmourId + s.category - 1);
    SetButtonStyle(&gMenu, selected, kButtonSelected);
    RedrawButton(&gMenu, selected, 0);

    SetCurrentFont(gFontValue);
    if (Defends(side) && gCamp != 1 && PointsLeft() > 9)
        Button(kMinesId, 258, 279, kListFrame, "Mines/DT/Trenches/BW x5",
               "Spend 10 to Purchase 5 Mines/Dragon Teeth/Barbed Wire or Trenches");
    if (gCamp != 1) {
        Button(kViewMapId, 258, 294, kListFrame, "View map", "Go view the map");
        // Falls back to 0 outside 0 to 2, since the value indexes the three captions and the three
        // helps.
        const int mode =
            gArtilleryCommandMode >= 0 && gArtilleryCommandMode <= 2 ? gArtilleryCommandMode : 0;
        AddShapeButton(&gMenu, kArtilleryModeId, 258, 259, gButtonSheet, kListFrame, "%s",
                       kModeCaptions[mode]);
        int32_t penalty = 0;
        if (ArtilleryOverloadPoints(side, penalty))
            SetButtonHelp(kArtilleryModeId, "%s (VP to Enemy: %d) ", kModeHelps[mode],
                          int(penalty));
        else
            SetButtonHelp(kArtilleryModeId, "%s", kModeHelps[mode]);
    }
    Button(kEncyclopaediaId, 258, 309, kListFrame, "Encyclopaedia", "View Weapons Encyclopaedia");
    if (gCamp != 1) Button(kMissionId, 258, 324, kListFrame, "Mission", "Show Mission Data");
    // Cleared on each draw, so the offer Act relies on is never older than the buttons.
    s.repairOffered = false;
    // With gCamp 0, Max Points is offered to side 0 only while the points left equal those at
    // entry, so it goes once something is bought.
    if (gCamp == 0 && side == 0 && PointsLeft() == s.pointsAtEntry) {
        Button(kMaxPointsId, 258, 339, kListFrame, "Max Points", "Set Purchase Points to Maximum");
    } else if (gCamp != 0 && side == 0 && gScenario.battlesFought != 0 && !gExpandCoreMode &&
               gMoney > 999 && gAllowed < RepairCeiling()) {
        // Reached only outside gCamp 0 and after an earlier battle, with at least 1000 repair
        // points and gAllowed under the ceiling; that is, when a press can be paid in full and its
        // 750 fit.
        s.repairOffered = true;
        AddShapeButton(&gMenu, kRepairPointsId, 258, 339, gButtonSheet, kListFrame,
                       "Use Repair Points");
        SetButtonHelp(kRepairPointsId,
                      "Spend 1000 Campaign Repair Points (%d remain) to gain 750 Build Points for "
                      "support troops now",
                      int(gMoney));
    }
}

void Draw(PurchaseState& s) {
    gPreviewPhotoOn = 1;
    gPreviewPanelOn = 0;
    int32_t ox = 0, oy = 0;
    GetScreenOrigin(ox, oy);
    gPreviewPhotoX = int16_t(255);
    gPreviewPhotoY = int16_t(47);
    ShowSoleMenu(&gMenu);
    RequireButtonSheet("batbut.shp");
    gCurrentPane = 5;
    gTextBackground = -1;
    ClearButtonHelp();
    SetStatusPane(int16_t(ox + 66), int16_t(oy + 4), int16_t(ox + 572), int16_t(oy + 20));
    CreateButtonMenu(&gMenu, 4, 80, -1, "\n");
    // These are the same modes and categories in which the listing keeps only off-map support
    // formations, so the flag is set just while those are listed, and it still stands when Act
    // opens the buy list.
    gSupportDiscount = (gArtilleryCommandMode == 1 || gArtilleryCommandMode == 2) &&
                       (s.category == kArtilleryPage || s.category == kMiscPage);
    s.units.next = UnitListPanel(true, s.units.first, true, true, -1);
    DrawTexts(s);
    DrawFormationList(s);
    DrawButtons(s);
    SetDefaultTextColours();
    // New buttons have no hover yet: find it, or the help of the button
    // under a still pointer would wait for the pointer to move.
    PollMenuInput(0);
    UpdateStatusLine(0, 0);
    RefreshDisplayFor(5);
}

// Takes one id. A case that changes the page ends at the redraw flag, while those that leave the
// screen or do nothing return early. Row ids are tested first, then the unit list panel gets its
// turn, and only then the screen's own buttons.
void Act(PurchaseState& s, int16_t id) {
    const int side = s.side;
    if (id >= kFirstFormationId && id < kFirstFormationId + kListedPerPage) {
        const int16_t slot = s.pageSlots[id - kFirstFormationId];
        // The counts are tested before buying, so a side at 199 of 200 units may still open the
        // buy list. At the limit the press is dropped but the page is redrawn.
        if (slot >= 0 && CountFormationsOfSide(side) < kMaxFormationsOfSide &&
            CountUnits(side) < s.unitLimit)
            BuyListScreen(side, slot);
        s.redraw = true;
        return;
    }
    if (ActOnUnitList(id, side, s.units, true)) {
        s.redraw = true;
        return;
    }
    switch (id) {
    case kMissionId:
        ShowBattleInfoPanel(side);
        break;
    case kEncyclopaediaId:
        EncyclopaediaScreen();
        // The listing reads the loaded order of battle, so the side's own is loaded again after
        // the encyclopaedia.
        LoadNationOob(gScenario.nation[side]);
        gPreviewPhotoOn = 1;
        break;
    case kMaxPointsId:
        gAllowed = gScenario.mission[0] == 3 ? 26000 : gScenario.mission[0] == 2 ? 32500 : 65000;
        break;
    case kViewMapId:
        gPreviewPhotoOn = 0;
        gOfferMapGenerator =
            side == 0 && gScenario.turn == 0 && gCampNum != 3 && !gEditorMode ? 1 : 0;
        DeploymentScreen(2);
        gActiveSide = int16_t(side);
        break;
    case kRepairPointsId:
        if (!s.repairOffered) return;
        // The purse is tested again before it is charged: 1400 repair points become 400, and
        // gAllowed rises by 750 without wrapping.
        if (gMoney > 999) {
            gMoney -= 1000;
            gAllowed = SaturatingAdd(gAllowed, 750);
        }
        // For gCampNum 5 each side has its own purse, copied into gMoney at entry, so the
        // remaining sum is written back here.
        if (gCampNum == 5) gMoney2[side] = gMoney;
        break;
    case kArtilleryModeId:
        // Steps 0, 1, 2 and back to 0. The page returns to the first because the mode can shorten
        // the artillery and misc lists.
        gArtilleryCommandMode = int16_t(gArtilleryCommandMode >= 2 ? 0 : gArtilleryCommandMode + 1);
        s.page = 0;
        break;
    case kArmourId:
    case kArmourId + 1:
    case kArmourId + 2:
    case kArmourId + 3:
        s.category = id - kArmourId + 1;
        s.page = 0;
        break;
    case kMinesId:
        if (!(Defends(side) && gCamp != 1 && PointsLeft() > 9)) return;
        gMineBuy = SaturatingAdd(gMineBuy, 5);
        gSpent = SaturatingAdd(gSpent, 10);
        break;
    case kAlliesId:
        if (gCamp == 1) return;
        s.toAllies = true;
        return;
    case kNextPageId:
        // Both page buttons wrap: with 3 pages, next from page 2 shows page 0 and previous from
        // page 0 shows page 2.
        s.page = s.page + 1 >= PurchasePageCount(s.listed) ? 0 : s.page + 1;
        break;
    case kPreviousPageId:
        s.page = s.page == 0 ? PurchasePageCount(s.listed) - 1 : s.page - 1;
        break;
    case kDoneId:
        s.result = 1;
        return;
    case kExitId:
        s.result = 0;
        return;
    default:
        return;
    }
    s.redraw = true;
}

// Common end for both results. The side gets back the nation it came with, since the allies screen
// may have replaced it, and the artillery penalty is settled while the command mode still holds
// its last value.
void Leave(PurchaseState& s) {
    gPreviewPhotoOn = 0;
    SetMouseCursor(kCursorHourglass);
    CloseButtonMenu(&gMenu);
    ClearMouseClicks();
    ClearActiveMenus();
    // Exit also drops the campaign mode, so the caller finds gCamp 0 along with a result of 0.
    if (s.result == 0) {
        gCamp = 0;
        DrawBackground(0);
    }
    SetSideNation(s.side, s.nationAtEntry);
    gCapturedMode = 0;
    SettleArtilleryPenalty(s.side);
    gArtilleryCommandMode = 0;
    gSupportDiscount = 0;
}

} // namespace

uint8_t PurchaseScreen(int side) {
    PurchaseState s;
    s.side = side & 1;
    StopPaletteCycling();
    gArtilleryCommandMode = 0;
    gSupportDiscount = 0;
    ClearArtilleryPenalty(s.side);
    DrawBackground(0);
    ComputeScreenLayout();
    s.airStrikesAtEntry = gAirControl[s.side];
    if (gExpandCoreMode) gAirControl[s.side] = 99;
    s.pointsAtEntry = PointsLeft();
    s.nationAtEntry = gScenario.nation[s.side];
    gActiveSide = int16_t(s.side);
    if (gCampNum == 5) gMoney = gMoney2[s.side];
    SetMouseCursor(kCursorArrow);
    // Neither side comes to the battle broken, whatever the last one left.
    gForceBroken[0] = gForceBroken[1] = 0;
    s.unitLimit = gCamp == 1 ? 200 : 500;
    ClearActiveMenus();
    ClearMouseClicks();
    // Each pass is one stretch on this page with one nation. It ends with a result, or with
    // toAllies set, after which another pass reloads for the nation the side then has.
    while (s.result < 0) {
        Reload(s);
        s.page = 0;
        s.redraw = true;
        const auto drawIfFlagged = [&s] {
            if (!s.redraw) return;
            s.redraw = false;
            Draw(s);
        };
        drawIfFlagged();
        const bool windowOpen = RunScreenLoop([&](int16_t id) {
            // The status line comes after the input is acted on: the screen
            // that a button opens shows its own frame first.
            Act(s, id);
            if (s.toAllies || s.result >= 0) return false;
            // Redrawn at once, so a click that follows finds the new buttons.
            drawIfFlagged();
            ShowScreenPass();
            return true;
        });
        // A closed window leaves result at -1, and without this the outer loop would open the page
        // again.
        if (!windowOpen) s.result = 0;
        if (s.toAllies) {
            s.toAllies = false;
            CloseButtonMenu(&gMenu);
            AlliesScreen(s.side);
        }
    }
    Leave(s);
    return uint8_t(s.result);
}
