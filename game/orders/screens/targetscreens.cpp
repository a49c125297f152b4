/*
 * Lets the player choose what a unit fires at, how far it may fire and which weapon it uses.
 * TargetScreen walks through gTargetList and hands the choice to SelectTarget or
 * SelectTargetAndFire; FireRangeScreen turns a button, key or typed number into a range and can
 * pass it on to the formation; FireSelectedWeaponMenu paints its panel and returns. Both loops
 * keep their state in locals, set redraw when it changes, and let a draw function rebuild the
 * shared gMenu from it. The three share the current pane and text settings, so each sets these
 * before it prints.
 */
#include "orders/screens/targetscreens.h"

#include "combat/rules/combatflags.h"
#include "combat/rules/fireorder.h"
#include "combat/rules/firetarget.h"
#include "combat/rules/hitchance.h"
#include "combat/rules/messagedelay.h"
#include "combat/rules/shots.h"
#include "combat/rules/spotting.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/opfire.h"
#include "data/unitrecord.h"
#include "orders/rules/movemessages.h"
#include "orders/rules/orderservices.h"
#include "orders/rules/targetlist.h"
#include "orders/screens/opfirefilterscreen.h"
#include "orders/screens/unitpanels.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mappick.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/minimap.h"
#include "platform/screenlayout.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/prompts.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "platform/toolkit/waits.h"
#include "shell/screens/shellscreens.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr int kSidePanel = 1;
constexpr int kWeaponPane = 6;
// Highest zoom level the TARGET screen's buttons reach; the lowest is 0.
constexpr int kMaxZoom = 5;

// Guards the entry of each of the three screens: the index must lie below both the count of units
// in use and the size limit.
bool IsListedUnit(int unit) {
    return unit >= 0 && unit < gUnitCount && unit < kMaxUnits;
}

// A range in the units the settings ask for: yards, metres (50 a hex) or hexes.
void PrintRange(int x, int y, unsigned hexes) {
    if (gRangeCode == 0)
        PrintAt(x, y, "%u yards", hexes * 50);
    else if (gRangeCode == 1)
        PrintAt(x, y, "%u metres", hexes * 50);
    else
        PrintAt(x, y, "%u hexes", hexes);
}

// Drawing the TARGET screen moved the cursor to the target, so it goes back to the firing unit
// before the map is centred.
void LeaveForMap(int unit) {
    CloseButtonMenu(&gMenu);
    ClearMouseClicks();
    ClearActiveMenus();
    gCursorX = gLoc[unit].x;
    gCursorY = gLoc[unit].y;
    CentreMapOn(gCursorX, gCursorY, 1, gLoc[unit].side);
}

// ---- TARGET --------------------------------------------------------------

enum TargetId : int16_t {
    kPreviousTarget = 2,
    kNextTarget = 3,
    kSelectTarget = 4,
    kZoomIn = 6,
    kZoomOut = 7,
    kSelectAndFire = 8,
    kLeaveTargets = 9,
};

struct TargetButton {
    int16_t id, x, y, frame;
    char key;
    const char* help;
};
// Each hotkey gives the same id as a click on its button. Esc arrives as kEscapeId and leaves the
// screen just as q does.
constexpr TargetButton kTargetButtons[] = {
    {kNextTarget, 4, 30, 200, 'n', "Go to the Next Target on List\n"},
    {kPreviousTarget, 36, 30, 210, 'p', "Go to the Previous Target on List\n"},
    {kSelectTarget, 68, 30, 235, 't', "Select this Unit as a Target\n"},
    {kZoomIn, 4, 60, 300, '+', "Zoom the Map\n"},
    {kZoomOut, 36, 60, 305, '-', "Unzoom the Map\n"},
    {kSelectAndFire, 68, 60, 240, 'f', "Select this Unit as a Target and Fire\n"},
    {kLeaveTargets, 36, 90, 440, 'q', "Exit without Setting Target\n"},
};

int ListLength() {
    int n = 0;
    // The list ends at the first negative entry. The bound is tested first, because a full list
    // has no such entry.
    while (n < int(std::size(gTargetList)) && gTargetList[n] >= 0)
        ++n;
    return n;
}

// Shown instead of the screen when the list is empty, so the drawing code can count on at least
// one target.
void NoTargets(int unit) {
    ClearTextPane();
    PrintAt(16, 12, "NO TARGETS ");
    CentreMapOn(gLoc[unit].x, gLoc[unit].y, 1, gLoc[unit].side);
    PresentBackBuffer();
    WaitMs(1000);
    WaitMessageDelay();
}

// A line on the map from one unit's hex to the other's.
void DrawLineBetweenUnits(int unit, int other) {
    // Without two units that pass IsBattleUnit no line is drawn and the display is not refreshed.
    if (!IsBattleUnit(unit) || !IsBattleUnit(other)) return;
    DrawHexLine(gLoc[unit].x, gLoc[unit].y, gLoc[other].x, gLoc[other].y);
    RefreshDisplay();
}

void DrawTargetScreen(int unit, int target) {
    ComputeScreenLayout(1);
    ShowSoleMenu(&gMenu);
    RequireButtonSheet("newbut.shp");
    // The menu is made first: a key typed while the map is drawn waits for it.
    gCurrentPane = kSidePanel;
    CreateButtonMenu(&gMenu, 4, 5, -1, "   TARGET   \n");
    // The cursor goes to the target, which makes the zoom buttons centre on it too.
    gCursorX = gLoc[target].x;
    gCursorY = gLoc[target].y;
    CentreMapOn(gCursorX, gCursorY, 1, gLoc[unit].side);
    DrawLineBetweenUnits(unit, target);
    ShowUnitStatusLine(target, 1);
    const int range = UnitDistance(target, unit);
    // The flag is up just around this calculation, as it is around BuildTargetList, and must be
    // down again before any real fire is worked out.
    gHitChancePreview = 1;
    // The accuracy shown is that of the weapon in slot 0; the other slots do not enter into it.
    const int chance = ComputeHitChance(unit, gUnit[unit].weapon[0], target, range, 0);
    gHitChancePreview = 0;
    gCurrentPane = kMessagePane;
    gTextBackground = -1;
    SetCurrentFont(gFontValue);
    SetTextInk(13);
    PrintAt(320, 4, "Range to Target ");
    PrintRange(320, 14, unsigned(range));
    // A negative chance is shown as 0%.
    PrintAt(320, 24, "Accuracy %d%%", std::max(chance, 0));
    PresentBackBuffer();

    for (const TargetButton& b : kTargetButtons) {
        AddShapeButtonKey(&gMenu, b.id, b.x, b.y, gButtonSheet, b.frame, b.key, "%s", "");
        SetButtonHelp(b.id, "%s", b.help);
    }
    DrawMiniMap(gActiveSide, 1);
    PresentBackBuffer();
}

// ---- RANGE ---------------------------------------------------------------

enum RangeId : int16_t {
    // The ids from kRangeZero to kRangeNine must stay consecutive: the range is the id less
    // kRangeZero, so id 7 means 5 hexes. The drawing loops, RangeKey and RangeOfId all count on
    // this.
    kRangeZero = 2,
    kRangeNine = 11,
    kQuarter = 12,
    kHalf = 13,
    kThreeQuarters = 14,
    kMaximum = 15,
    kChooseRange = 16,
    kFormationSwitch = 17,
    kFilter = 18,
    kQuitRange = 19,
};

// The longest reach of the unit's weapons that have rounds and are in
// action; at least 2.
int MaximumRange(int unit) {
    const UnitRecord& u = gUnit[unit];
    // The start value is the result for a unit with no usable weapon. With usable ranges of 12 and
    // 30 the result is 30; knock out the longer weapon and it is 12.
    int longest = 2;
    for (int slot = 0; slot < kWeaponSlots; ++slot) {
        const WeaponRecord* w = WeaponAt(u.weapon[slot]);
        // An empty slot is ruled out first, since the range is read from w below.
        if (!w || u.knockedOut[slot] != 0 || RoundsLeft(unit, slot, -1) <= 0) continue;
        longest = std::max<int>(longest, w->range);
    }
    return longest;
}

// Called again whenever the switch between unit and formation flips, as that button's caption and
// help are fixed when it is made.
void DrawRangeScreen(int unit, bool formation) {
    GfxFill(gPaneTable[kSidePanel], 0);
    ShowSoleMenu(&gMenu);
    // The menu is made first: a key typed while the map is drawn waits for it.
    gCurrentPane = kSidePanel;
    gTextBackground = -1;
    CreateButtonMenu(&gMenu, 20, 30, -1, "   RANGE\n");
    RedrawMap(1, gActiveSide);
    ShowUnitStatusLine(unit, 1);
    gCurrentPane = kSidePanel;
    for (int id = kRangeZero; id <= kRangeNine; ++id)
        AddNumberedButton(int16_t(id), &gMenu, "  %d\n", id - kRangeZero);
    AddNumberedButton(kQuarter, &gMenu, "Q.1/4\n");
    AddNumberedButton(kHalf, &gMenu, "H.1/2\n");
    AddNumberedButton(kThreeQuarters, &gMenu, "T.3/4\n");
    AddNumberedButton(kMaximum, &gMenu, "M.Max\n");
    AddNumberedButton(kChooseRange, &gMenu, "RANGE\n");
    AddNumberedButton(kFormationSwitch, &gMenu, formation ? "FORM \n" : "UNIT \n");
    AddNumberedButton(kFilter, &gMenu, "FILTR\n");
    AddNumberedButton(kQuitRange, &gMenu, "QUIT \n");
    SetButtonHelp(kRangeZero, "Set Max Fire Range to Zero\n");
    // Range 1 has its own line for the singular "hex"; the loop below covers 2 to 9.
    SetButtonHelp(kRangeZero + 1, "Set Max Fire Range to 1 hex\n");
    for (int id = kRangeZero + 2; id <= kRangeNine; ++id)
        SetButtonHelp(int16_t(id), "Set Max Fire Range to %d hexes\n", id - 2);
    SetButtonHelp(kQuarter, "Set Max Fire Range to 25%% of Maximum Range\n");
    SetButtonHelp(kHalf, "Set Max Fire Range to 50%% of Maximum Range\n");
    SetButtonHelp(kThreeQuarters, "Set Max Fire Range to 75%% of Maximum Range\n");
    SetButtonHelp(kMaximum, "Set Max Fire Range to Maximum Range\n");
    SetButtonHelp(kChooseRange, "Choose a specific range (E)");
    if (formation)
        SetButtonHelp(kFormationSwitch,
                      "Range will apply to all units in this formation, press to change (A)");
    else
        SetButtonHelp(kFormationSwitch, "Range will apply to this unit only, press to change (A)");
    SetButtonHelp(kFilter, "Op-Fire Filtering [,]");
    SetButtonHelp(kQuitRange, "Exit without changes (ESC or X)");
    DrawMiniMap(gActiveSide, 1);
    PresentBackBuffer();
    SetTextInk(11);
}

// The id a key without a button stands for, -1 none.
int16_t RangeKey(int key) {
    // The key '7' becomes id 9, which RangeOfId turns back into 7 hexes.
    if (key >= '0' && key <= '9') return int16_t(kRangeZero + key - '0');
    switch (key) {
    // On this page q means a quarter of the range, while in the TARGET screen it leaves; here x
    // leaves.
    case 'q':
        return kQuarter;
    case 'h':
        return kHalf;
    case 't':
        return kThreeQuarters;
    case 'm':
        return kMaximum;
    case 'e':
        return kChooseRange;
    case 'a':
        return kFormationSwitch;
    case ',':
        return kFilter;
    case 'x':
        return kEscapeId;
    default:
        return -1;
    }
}

// The range typed at the prompt: a negative answer or Esc gives 0, more
// than 255 gives 200.
int PromptedRange() {
    const int answer = PromptNumber(kMessagePane, "Enter a max range (in hexes): ");
    if (answer < 0) return 0;
    // An answer of 255 is kept as typed; 256 already becomes 200.
    if (answer > 255) return 200;
    return answer;
}

// The range an id sets, -1 when it sets none.
int RangeOfId(int16_t id, int maximum) {
    if (id >= kRangeZero && id <= kRangeNine) return id - kRangeZero;
    switch (id) {
    case kQuarter:
        // Fractions are cut off, not rounded: a maximum of 30 gives 7, 15 and 22 for the three
        // parts, and a maximum of 2 gives 0 for the quarter.
        return int(maximum * 0.25);
    case kHalf:
        return int(maximum * 0.5);
    case kThreeQuarters:
        return int(maximum * 0.75);
    case kMaximum:
        return maximum;
    case kChooseRange:
        // Asks the player, so a call with this id waits for input. The answer is never negative,
        // which means the prompt always sets a range and closes the page, even after Esc.
        return PromptedRange();
    default:
        return -1;
    }
}

} // namespace

void TargetScreen(int unit, int currentTarget) {
    if (!IsListedUnit(unit)) return;
    ComputeScreenLayout(1);
    // Raised while the list is built and lowered right after, in the same way as in
    // DrawTargetScreen.
    gHitChancePreview = 1;
    BuildTargetList(unit);
    gHitChancePreview = 0;
    const int n = ListLength();
    if (n == 0) {
        NoTargets(unit);
        return;
    }
    // Opens on the unit's present target if it is in the list, otherwise on the first entry.
    int shown = 0;
    for (int k = 0; k < n; ++k)
        if (gTargetList[k] == currentTarget) shown = k;
    CloseButtonMenu(&gMenu);
    ClearScreen(0);
    ClearButtonHelp();
    bool redraw = true;
    // Drawn before the first pass and after each frame, before the next serve.
    const auto drawIfFlagged = [&] {
        if (!redraw) return;
        DrawTargetScreen(unit, gTargetList[shown]);
        redraw = false;
    };
    drawIfFlagged();
    RunScreenLoop([&](int16_t id) {
        UpdateStatusLine(15, 1);
        // Both select buttons act on the target on display, as it stood before this pass changes
        // anything.
        const int target = gTargetList[shown];
        if (id == kPreviousTarget) {
            // The list wraps round: with 3 targets, previous from 0 shows 2 and next from 2 shows
            // 0.
            shown = shown == 0 ? n - 1 : shown - 1;
            redraw = true;
        } else if (id == kNextTarget) {
            shown = shown + 1 >= n ? 0 : shown + 1;
            redraw = true;
        } else if (id == kSelectTarget) {
            SelectTarget(unit, target);
            return false;
        } else if (id == kSelectAndFire) {
            // A unit that cannot fire ends the pass without a frame.
            if (SelectTargetAndFire(unit, target).refused != FireRefusal::kNone) return true;
            ShowCursorHex();
            return false;
        } else if (id == kZoomIn || id == kZoomOut) {
            // At either end the level stays the same, for example 5 when zooming in from 5, and
            // the screen is just drawn again.
            const int level = std::clamp(gZoom + (id == kZoomIn ? 1 : -1), 0, kMaxZoom);
            SetZoom(level);
            CentreMapOn(gCursorX, gCursorY, 1, gLoc[unit].side);
            redraw = true;
        } else if (id == kLeaveTargets || id == kEscapeId) {
            return false;
        } else if (id == -1 && gLeftClick && PickAtPointer()) {
            // A click on a unit in the list brings it on display without selecting it; a click on
            // any other unit changes nothing.
            for (int k = 0; k < n; ++k)
                if (gTargetList[k] == gPickedUnit) {
                    shown = k;
                    redraw = true;
                }
        }
        PresentBackBuffer();
        drawIfFlagged();
        return true;
    });
    // Reached by every way out of the loop, whether or not a target was chosen.
    LeaveForMap(unit);
}

void FireRangeScreen(int unit) {
    if (!IsListedUnit(unit)) return;
    GfxFill(gPaneTable[kSidePanel], 0);
    RedrawMap(1, gActiveSide);
    ClearHexMarks();
    CloseButtonMenu(&gMenu);
    ClearActiveMenus();
    ClearMouseClicks();
    ClearButtonHelp();
    // A local copy: the switch on the page changes this one, and gApplyToFormation is not written
    // here.
    bool formation = gApplyToFormation != 0;
    const int side = gActiveSide;
    // Worked out once on entry; the quarter, half, three-quarter and Max buttons all count from
    // it.
    const int maximum = MaximumRange(unit);
    bool redraw = true;
    // Drawn before the first pass and after each frame, before the next serve.
    const auto drawIfFlagged = [&] {
        if (!redraw) return;
        DrawRangeScreen(unit, formation);
        redraw = false;
    };
    drawIfFlagged();
    RunScreenLoop([&](int16_t id) {
        // Keys are looked at just when no button answered in this pass. The key is cleared even if
        // it means nothing, so it is not looked up again.
        if (id == -1 && gLastKey > 0) {
            id = RangeKey(std::tolower(gLastKey));
            gLastKey = 0;
        }
        UpdateStatusLine(15, 1);
        if (id == kQuitRange || id == kEscapeId) return false;
        if (id == kFormationSwitch) {
            // The page is drawn again with no frame shown in this pass.
            formation = !formation;
            redraw = true;
            drawIfFlagged();
            return true;
        }
        if (id == kFilter) {
            OpFireFilterScreen(unit);
            // Makes the way out through the filter screen skip the copy to the formation after the
            // loop.
            formation = false;
            return false;
        }
        const int range = RangeOfId(id, maximum);
        // An id that sets no range gives -1 and the page stays open; 0 is a valid range and closes
        // it.
        if (range >= 0) {
            SetFireRange(unit, range);
            return false;
        }
        PresentBackBuffer();
        drawIfFlagged();
        return true;
    });
    // Comes after SetFireRange, as the call takes the unit and not the number: the unit must
    // already hold the new range.
    if (formation) CopyFireRangeToFormation(unit, side);
    FillPaneRecorded(kTopLinePane, 15);
    CloseButtonMenu(&gMenu);
    ClearMouseClicks();
    ClearHexMarks();
}

void FireSelectedWeaponMenu(int unit) {
    if (!IsListedUnit(unit)) return;
    const UnitRecord& u = gUnit[unit];
    const int range = UnitDistance(unit, u.target);
    SetPane(kWeaponPane, 180, 290, 481, 421);
    SetCurrentFont(gFontValue);
    SetTextInk(13);
    GfxFill(gPaneTable[kWeaponPane], 1);
    gCurrentPane = kWeaponPane;
    gTextBackground = -1;
    // The left margin is shared by all text, so it is saved here and put back once the panel is
    // printed.
    const int16_t margin = gLeftMargin;
    gLeftMargin = 8;
    PrintAt(12, 6, "FIRE ONLY THE SELECTED WEAPON");
    PrintAt(12, 16, "select a weapon to fire (1-4)\n");
    gTextCursorY = int16_t(gTextCursorY + 9);
    for (int slot = 0; slot < kWeaponSlots; ++slot) {
        // A negative weapon number is ruled out before the lookup.
        const WeaponRecord* w = u.weapon[slot] >= 0 ? WeaponAt(u.weapon[slot]) : nullptr;
        if (!w) {
            // An empty slot still uses up a row, so the rows stay in step with the numbers 1 to 4
            // the player is asked for.
            PrintAtCursor("-                  \n");
            continue;
        }
        // With 10 armour-piercing, 5 sabot and 3 HEAT rounds, slot 0 shows ap:18, while another
        // slot shows its 10 alone.
        const uint8_t* rounds = u.ammo[slot];
        // The main gun's armour-piercing count holds all its anti-tank rounds.
        const int ap =
            slot == 0 ? rounds[kAmmoAp] + rounds[kAmmoSabot] + rounds[kAmmoHeat] : rounds[kAmmoAp];
        // Held for the whole row, as the columns are printed one by one and the last one ends the
        // line.
        const int y = gTextCursorY;
        PrintAt(8, y, "%d. %.15s ", slot + 1, w->name);
        PrintAt(150, y, "he:%d", rounds[kAmmoHe]);
        PrintAt(200, y, "ap:%d", ap);
        PrintAt(250, y, "rg:%d\n", w->range);
    }
    // For a target number outside 0 to 999 the two target lines are left out, and gUnit is not
    // read with it.
    if (u.target >= 0 && u.target <= 999) {
        gTextCursorY = int16_t(gTextCursorY + 9);
        PrintAtCursor("Target: %.15s\n", gUnit[u.target].name);
        PrintAtCursor("Range:  %3u hex", unsigned(range));
        if (range > 1) PrintAtCursor("es");
    }
    // The size follows the corners given to SetPane, less one: 481 - 180 - 1 is 300 and 421 - 290
    // - 1 is 130.
    FrameRect(gPaneTable[kWeaponPane], 0, 0, 300, 130, 8);
    gLeftMargin = margin;
    PresentBackBuffer();
}
