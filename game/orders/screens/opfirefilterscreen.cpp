/*
 * Runs an editing loop over a copy of one unit's op-fire filter, held in a FilterScreen together
 * with the unit, its side and what the map shows. Each pass hands a button to Act, or the pointer
 * to HandleMap, then rebuilds the panel if the redraw flag is set, draws the overwatch circle and
 * presents the picture. Edits stay in the copy until Act passes it to one of the rule functions
 * for clearing, applying, copying to the formation or saving as a scheme. ChangeUnit swaps unit
 * and copy together. Cursor, current pane, target mode and side panel are globals that the screen
 * sets on entry or while running and puts in order when it ends.
 */
#include "orders/screens/opfirefilterscreen.h"

#include "combat/rules/spotting.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/unitrecord.h"
#include "orders/rules/mapmarkers.h"
#include "orders/rules/opfireedits.h"
#include "orders/rules/orderservices.h"
#include "orders/rules/unitcycling.h"
#include "orders/screens/mapfocus.h"
#include "orders/screens/unitpanels.h"
#include "orders/screens/widepanel.h"
#include "platform/entry.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mappick.h"
#include "platform/mapview/mapunits.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/minimap.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/prompts.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "platform/toolkit/waits.h"
#include "shell/screens/shellscreens.h"

#include <cctype>

namespace {

enum FilterButton : int16_t {
    kZoomIn = 2,
    kZoomOut = 3,
    kFindUnit = 4,
    kNextUnit = 5,
    kPreviousUnit = 6,
    kFindOverwatch = 7,
    kPlatoon = 8,
    kRadius = 9,
    kCircleAfv = 10,
    kCircleSoft = 11,
    kCircleInfantry = 12,
    kArmourMin = 13,
    kArmourMax = 14,
    kAfvRange = 15,
    kInfantryRange = 16,
    kCircleAtg = 17,
    kClear = 18,
    kApply = 19,
    kSoftRange = 20,
    kAtgRange = 21,
    // The first of three consecutive ids: 23 and 24 load schemes 2 and 3, so no other button may
    // use them.
    kLoadScheme1 = 22,
    kNextFormation = 25,
    // The first of three consecutive ids: 27 and 28 save schemes 2 and 3 and must stay free.
    kSaveScheme1 = 26,
    kClearDark = 30,
    kUnitView = 31,
    kAaaHold = 32,
    // Shares the id of the Escape key, so the exit button and the key end the loop by the same
    // path.
    kExit = kEscapeId,
};

constexpr int16_t kSaveFrame = 1081;

// The shown fields hold the circle as it is drawn on the map. They are copied from the working
// filter on a redraw, a map pick and a radius change, so a change to the overwatch hex or radius
// elsewhere reaches the circle with the next redraw.
struct FilterScreen {
    int unit = -1;
    int side = 0;
    OpFireFilter work{};
    int16_t shownX = -1, shownY = -1, shownRadius = 0;
    // Starts true so that the first pass draws the whole screen.
    bool redraw = true;
};

struct IconButton {
    int16_t id, x, y, frame;
    char key;
    const char* help;
};

// The scheme buttons count up from the first id of their group, and Act turns the id back into a
// scheme number by subtraction.
constexpr IconButton kIcons[] = {
    {kZoomIn, 14, 32, 300, '+', "Zoom Map IN [+]"},
    {kZoomOut, 46, 32, 305, '-', "Zoom Map OUT [-]"},
    {kFindUnit, 78, 32, 455, 'f', "Find Current Unit [F]"},
    {kNextUnit, 110, 32, 200, 'n', "Next Unit [N]"},
    {kPreviousUnit, 142, 32, 210, 'p', "Previous Unit [P]"},
    {kNextFormation, 174, 32, 765, 'g', "Find the Next Formation HQ Unit\n"},
    {kFindOverwatch, 206, 32, 290, 'o', "Find Op-Fire Overwatch Hex [O]"},
    {kClear, 14, 400, 875, '.', "CLEAR this unit's Op-Fire filtering [.]"},
    {kApply, 46, 400, 280, '/', "APPLY this op-fire filtering scheme to the unit [/]"},
    {kPlatoon, 78, 400, 825, 'm', "Apply this unit's Op-Fire filtering to the entire Platoon [M]"},
    {kExit, 110, 400, 485, 27, "Exit To Main Menu [ESC]"},
    {kLoadScheme1, 14, 350, 845, '1', "Load Standard Filter 1 [1]"},
    {kLoadScheme1 + 1, 46, 350, 845, '2', "Load Standard Filter 2 [2]"},
    {kLoadScheme1 + 2, 78, 350, 845, '3', "Load Standard Filter 3 [3]"},
    // Each save button answers to the key its help text names.
    {kSaveScheme1, 142, 350, kSaveFrame, '5', "SAVE current scheme as Standard Filter 1 [5]"},
    {kSaveScheme1 + 1, 174, 350, kSaveFrame, '6', "SAVE current scheme as Standard Filter 2 [6]"},
    {kSaveScheme1 + 2, 206, 350, kSaveFrame, '7', "SAVE current scheme as Standard Filter 3 [7]"},
};

// A captioned button; unlike an icon it is cut from the shared menu button shapes and carries its
// own text.
struct TextButton {
    int16_t id, x, y, frame;
    char key;
    const char* caption;
    const char* help;
};

// These five concern the overwatch circle, while the settings below it are measured from the
// unit's own hex.
constexpr TextButton kCircleButtons[] = {
    {kRadius, 240, 100, 20, 'r', "Radius", "Change Overwatch Hex Radius [R]"},
    {kCircleAfv, 10, 120, 20, 'a', "AFV?", "Engage AFV if in Overwatch Radius? [A]"},
    {kCircleSoft, 75, 120, 20, 's', "Soft Veh?",
     "Engage Soft vehicles if in Overwatch Radius? [S]"},
    {kCircleInfantry, 140, 120, 20, 'i', "Infantry?", "Engage Infantry if in Overwatch Radius [I]"},
    {kCircleAtg, 205, 120, 20, 'v', "ATG?", "Engage AT Guns if in Overwatch Radius? [V]"},
};

// The setting buttons with the field each shows; -1 for the hold on
// aircraft, which shows "Yes" or "No".
struct SettingButton {
    TextButton button;
    // Byte offset into OpFireFilter, read through Bytes. A field listed here has to be one byte
    // wide, or the panel would show just a part of it.
    int field;
};

// The four ranges are offsets 0 to 3 within the range array: AFV, infantry, soft vehicles, guns.
// Act writes the same indexes, so a change of order has to be made in both places.
constexpr SettingButton kSettings[] = {
    {{kArmourMax, 9, 180, 48, 'x', "Steel Armour Front MAX",
      "Engage Armoured targets if STEEL FRONT is <= This Maximum value [X]"},
     offsetof(OpFireFilter, armourMax)},
    {{kArmourMin, 9, 195, 48, 'z', "Steel Armour Front MIN",
      "Engage Armoured targets if STEEL FRONT is >= This minimum value [Z]"},
     offsetof(OpFireFilter, armourMin)},
    {{kAfvRange, 9, 210, 48, 'c', "Armour Engagement Range",
      "Engage Armoured targets at this range or less [C]"},
     offsetof(OpFireFilter, range) + 0},
    {{kInfantryRange, 9, 225, 48, 'i', "Infantry Engagement Range",
      "Engage Infantry targets at this range or less [I]"},
     offsetof(OpFireFilter, range) + 1},
    {{kSoftRange, 9, 240, 48, 's', "Soft Vehicle Engagement Range",
      "Engage soft vehicles at this range or less [S]"},
     offsetof(OpFireFilter, range) + 2},
    {{kAtgRange, 9, 255, 48, 'u', "ATG/ATGM Engagement Range",
      "Engage AT-Guns or ATGM targets at this range or less [U]"},
     offsetof(OpFireFilter, range) + 3},
    {{kAaaHold, 9, 270, 48, ';', "AAA Weapons Hold", "Engage Aircraft targets (or not) [;]"}, -1},
};

// Caption and help go through "%s", so a percent sign in a text is printed and not read as a
// format.
void AddTextButton(const TextButton& b) {
    AddShapeButtonKey(&gMenu, b.id, b.x, b.y, gShapeMenuBut[0], b.frame, b.key, "%s", b.caption);
    SetButtonHelp(b.id, "%s", b.help);
}

// Views the filter as raw bytes, which the language allows for any object, so that one loop can
// print fields picked by offset.
const uint8_t* Bytes(const OpFireFilter& f) {
    return reinterpret_cast<const uint8_t*>(&f);
}

// Passing -1, -1 stands for no hex, so a filter without an overwatch hex also takes away a marker
// placed earlier.
void ShowOverwatchMarker(const FilterScreen& s) {
    if (HasOverwatchHex(s.work))
        PlaceFireOrderMarker(s.unit, s.work.overwatchX, s.work.overwatchY);
    else
        PlaceFireOrderMarker(s.unit, -1, -1);
}

// Rebuilds menu, buttons and panel text from the working copy. The menu is created before any
// button is added, and the button sheet is loaded before the icons use it.
void Redraw(FilterScreen& s) {
    gStatusUnit = int16_t(s.unit);
    ShowSoleMenu(&gMenu);
    RequireButtonSheet("newbut.shp");
    FillPaneRecorded(kMessagePane, 0);
    FillPaneRecorded(1, 0);
    CreateButtonMenu(&gMenu, 14, 395, 0, "");
    gMenu.pane = 1;
    gCurrentPane = 1;
    gTextBackground = -1;
    SetTextInk(10);
    PrintAt(210, 2, "OP FIRE FILTER");
    for (const IconButton& b : kIcons) {
        AddShapeButtonFrames(&gMenu, b.id, b.x, b.y, gButtonSheet, b.frame, b.key);
        SetButtonHelp(b.id, "%s", b.help);
    }
    ShowOverwatchMarker(s);
    // Brought up to date before the text below, which prints the shown radius, and before the
    // circle is drawn later in the pass.
    s.shownX = s.work.overwatchX;
    s.shownY = s.work.overwatchY;
    s.shownRadius = s.work.overwatchRadius;
    AddTextButton({kClearDark, 14, 382, 15, 'd', "Clear Dark", "Clear dark hexes [D]"});
    AddTextButton({kUnitView, 100, 382, 15, '}', "Unit View",
                   "Show all hexes visible to unit (in all directions) [}]"});

    gCurrentPane = 1;
    SetTextInk(11);
    PrintAt(2, 80, HasOverwatchHex(s.work) ? "OVERWATCH HEX (ACTIVE)" : "OVERWATCH HEX");
    const UnitRecord& u = gUnit[s.unit];
    // Tests the working copy's flag, so the line follows the edits made here. The name is cut to
    // 15 characters to fit the panel.
    if (s.work.active) {
        SetTextInk(13);
        PrintAt(2, 16, "Unit %s%d - %.15s (FILTERED)", FormationLetters(u.formation),
                int(u.formPosition), u.name);
    } else {
        SetTextInk(14);
        PrintAt(2, 19, "Unit %s%d - %.15s (NOT Filtered)", FormationLetters(u.formation),
                int(u.formPosition), u.name);
    }
    SetTextInk(13);
    const auto flag = [](uint8_t on, char letter) { return on ? letter : '-'; };
    // The letters run A, S, I, G while the flags are stored as AFV, infantry, soft, guns, hence
    // the index order 0, 2, 1, 3. With hex 12,7, radius 3 and AFV and infantry on, the line reads
    // "Overwatch Hex 012:007 Radius 03 A:-:I:-".
    PrintAt(2, 100, "Overwatch Hex %3.3d:%3.3d Radius %2.2d %c:%c:%c:%c", int(s.work.overwatchX),
            int(s.work.overwatchY), int(s.shownRadius), flag(s.work.engage[0], 'A'),
            flag(s.work.engage[2], 'S'), flag(s.work.engage[1], 'I'), flag(s.work.engage[3], 'G'));
    for (const TextButton& b : kCircleButtons)
        AddTextButton(b);
    SetTextInk(11);
    PrintAt(2, 160, "RANGES FROM CURRENT UNIT HEX");
    for (const SettingButton& b : kSettings) {
        AddTextButton(b.button);
        // Pane and ink are set again for each row, so the value lands in the panel whatever the
        // button call left behind.
        gCurrentPane = 1;
        SetTextInk(13);
        // The negative field of the aircraft row must be caught here, before it could be used as
        // an offset.
        if (b.field < 0)
            PrintAt(200, b.button.y, "%s", s.work.antiAircraftHold ? "Yes" : "No");
        else
            PrintAt(200, b.button.y, "%3.3d", int(Bytes(s.work)[b.field]));
    }
    SetTextInk(10);
    // Shown by the pass's present, so that input waits for the whole screen.
    DrawMiniMap(int16_t(gViewingSide), 0);
    ShowUnitStatusLine(s.unit, 0);
}

// Moves the screen to another unit: the working copy is loaded afresh.
void ChangeUnit(FilterScreen& s, int unit) {
    // A search that found no unit gives no valid slot; the screen then stays on the present unit
    // with its edits intact.
    if (!IsUnitSlot(unit)) return;
    // The old unit's marker has to go while s.unit still names it; after the next line the marker
    // calls are for the new unit.
    PlaceFireOrderMarker(s.unit, -1, -1);
    s.unit = unit;
    s.work = LoadWorkingCopy(unit);
    ShowOverwatchMarker(s);
    ClearHexMarks();
    // CopyToPlatoon takes its formation from this global, so it has to follow the unit.
    gCurrentFormation = gUnit[unit].formation;
    CentreOnUnit(unit);
}

// Puts each numeric question of the screen in the message pane; the answer comes back unchecked,
// and the callers pass it on to a clamp or a setter.
int AskNumber(const char* label) {
    return PromptNumber(kMessagePane, label);
}

void AskAaaHold(FilterScreen& s) {
    FillPaneRecorded(kMessagePane, 12);
    gCurrentPane = kMessagePane;
    PrintAt(8, 2, "Hold AAA Fire [Y/N] : ");
    RefreshDisplay();
    WaitForKeyOrClick();
    // The mask keeps the value within 0 to 255, the range tolower accepts, and either letter case
    // will do. A key other than Y or N leaves the hold as it was.
    const int key = std::tolower(gLastKey & 0xFF);
    if (key == 'y') s.work.antiAircraftHold = 1;
    if (key == 'n') s.work.antiAircraftHold = 0;
    // The answer must not linger as a key press: 'n' is also the shortcut of the Next Unit button.
    gLastKey = 0;
}

void CopyToPlatoon(FilterScreen& s) {
    // The working copy is applied to the unit first, because the copy to the formation is given
    // the unit and not the edited filter. In the other order the platoon would get the unit's
    // former settings.
    ApplyUnitFilterFrom(s.unit, s.work);
    const int count = CopyFilterToFormation(s.unit, s.side, gCurrentFormation);
    FillPaneRecorded(kMessagePane, 0);
    gCurrentPane = kMessagePane;
    SetTextInk(10);
    PrintAt(2, 10, "%d Units Changed in formation %s", count, FormationLetters(gCurrentFormation));
    RefreshDisplay();
    WaitMs(1000);
}

// Carries out one button on the working copy or the map. The loop has already set the redraw flag,
// so no case has to ask for it, and an id without a case, such as the exit, changes nothing.
void Act(FilterScreen& s, int16_t id) {
    switch (id) {
    case kZoomIn:
    case kZoomOut:
        // Both zoom buttons share the call: a step of 1 for in, -1 for out.
        StepZoomAtCursor(id == kZoomIn ? 1 : -1);
        break;
    case kFindUnit: {
        // A loaded unit's carrier, with the carrier's own filter.
        const int unit = FindCurrentUnitTarget(s.unit);
        if (unit != s.unit) ChangeUnit(s, unit);
        CentreOnUnit(s.unit);
        break;
    }
    case kNextUnit:
        ChangeUnit(s, NextUnitOfSide(s.unit, s.side, 1));
        break;
    case kPreviousUnit:
        ChangeUnit(s, PreviousUnitOfSide(s.unit));
        break;
    case kNextFormation:
        // The unit found in the next formation may be riding in another, so it goes through the
        // same carrier lookup as the Find button.
        ChangeUnit(s, FindCurrentUnitTarget(FindNextFormation(s.unit)));
        break;
    case kFindOverwatch:
        // Hex columns start at 1 for an overwatch hex, so 0 or less means there is none to go to
        // and the cursor stays.
        if (s.work.overwatchX > 0) {
            gCursorX = s.work.overwatchX;
            gCursorY = s.work.overwatchY;
            ShowCursorHexOwnSide();
        }
        break;
    case kClear:
        ClearUnitFilterFrom(s.unit, s.work);
        break;
    case kApply:
        // Writes the edits to the unit; leaving the screen or stepping to another unit without
        // this, the clear or the platoon button drops them.
        ApplyUnitFilterFrom(s.unit, s.work);
        break;
    case kPlatoon:
        CopyToPlatoon(s);
        break;
    case kLoadScheme1:
    case kLoadScheme1 + 1:
    case kLoadScheme1 + 2:
        // Turns the ids 22, 23 and 24 into the scheme numbers 1, 2 and 3. The scheme is read into
        // the working copy, so the unit keeps its filter until it is applied.
        ReadOpFireSettings(id - 21, s.work);
        break;
    case kSaveScheme1:
    case kSaveScheme1 + 1:
    case kSaveScheme1 + 2:
        // Ids 26, 27 and 28 become the scheme numbers 1, 2 and 3. What is saved is the working
        // copy, applied or not.
        WriteOpFireSettings(id - 25, s.work);
        break;
    case kClearDark:
        ClearHexMarks();
        break;
    case kUnitView:
        MarkVisibleHexes(s.unit);
        break;
    case kRadius: {
        const int answer = AskNumber("Overwatch Radius in Hexes (0=this hex ONLY, -1 CLEAR) : ");
        SetOverwatchRadius(s.work, answer);
        // A negative answer clears the overwatch hex, so its marker goes too; 0 is a valid radius
        // that covers the hex itself.
        if (answer < 0) PlaceFireOrderMarker(s.unit, -1, -1);
        s.shownRadius = s.work.overwatchRadius;
        break;
    }
    case kCircleAfv:
        // Flips the flag between 0 and 1. The four circle flags use the same order as the ranges:
        // AFV, infantry, soft vehicles, guns.
        s.work.engage[0] ^= 1;
        break;
    case kCircleInfantry:
        s.work.engage[1] ^= 1;
        break;
    case kCircleSoft:
        s.work.engage[2] ^= 1;
        break;
    case kCircleAtg:
        s.work.engage[3] ^= 1;
        break;
    case kArmourMax:
        // The armour limits go through setters that are given the whole filter, while each range
        // below is clamped and stored by itself.
        SetArmourMaximum(s.work, AskNumber("Maximum Armour thickness to engage ? : "));
        break;
    case kArmourMin:
        SetArmourMinimum(s.work, AskNumber("Minimum Armour thickness to engage ? : "));
        break;
    case kAfvRange:
        s.work.range[0] = ClampFilterAnswer(AskNumber("Max range to engage AFV? (hexes): "));
        break;
    case kInfantryRange:
        s.work.range[1] = ClampFilterAnswer(AskNumber("Max range to engage Infantry? (hexes): "));
        break;
    case kSoftRange:
        s.work.range[2] =
            ClampFilterAnswer(AskNumber("Max range to engage Soft Vehicles? (hexes): "));
        break;
    case kAtgRange:
        s.work.range[3] =
            ClampFilterAnswer(AskNumber("Max range to engage AT-Guns and ATGMs? (hexes): "));
        break;
    case kAaaHold:
        AskAaaHold(s);
        break;
    default:
        break;
    }
}

// Takes scrolling, minimap clicks and overwatch picks from the pointer. Scrolling redraws the map
// at once and leaves the panel alone, since no value shown there has changed.
void HandleMap(FilterScreen& s, bool buttonCame) {
    if (!buttonCame && !s.redraw && ScrollMapByRequest()) RedrawMap(1, gViewingSide);
    if (!buttonCame && MiniMapClick(int16_t(gViewingSide), 0))
        DrawMiniMap(int16_t(gViewingSide), 1);
    // A pass that ran a button has set this flag, so the click on the button is not also taken as
    // a pick on the map.
    if (s.redraw) return;
    // Kept because the pick moves the cursor before the hex can be checked.
    const int16_t oldX = gCursorX, oldY = gCursorY;
    const bool picked = PickAtPointer();
    ClearMouseClicks();
    if (!picked) return;
    // A click on the map's border sets nothing, and the cursor stays on the
    // hex the screen works on rather than on a hex that can be no overwatch.
    if (!IsOverwatchPickHex(gCursorX, gCursorY)) {
        gCursorX = oldX;
        gCursorY = oldY;
        return;
    }
    // Working and shown hex are set together, so the circle already stands on the new hex in this
    // pass.
    s.work.overwatchX = s.shownX = gCursorX;
    s.work.overwatchY = s.shownY = gCursorY;
    s.shownRadius = s.work.overwatchRadius;
    ShowOverwatchMarker(s);
    // The panel prints the hex numbers and whether the overwatch hex is active, so it has to be
    // rebuilt after a pick.
    s.redraw = true;
}

void DrawOverwatchCircle(const FilterScreen& s) {
    // Without an overwatch hex the coordinates are below 1 and there is no circle to draw.
    if (s.shownX < 1 || s.shownY < 1) return;
    DrawHexCircle(s.shownX, s.shownY, s.shownRadius, 15);
}

} // namespace

// Both ways out return true, also the early one for an invalid slot, where nothing has been set up
// and so nothing has to be put back.
bool OpFireFilterScreen(int unit) {
    if (!IsUnitSlot(unit)) return true;
    FilterScreen s;
    ClearActiveMenus();
    SetMouseCursor(kCursorGunsight);
    // Stays on for as long as the screen runs; the closing steps must set it back to 0.
    gHexTargetMode = 1;
    ClearButtonHelp();
    s.unit = unit;
    s.side = gLoc[unit].side;
    gCurrentFormation = gUnit[unit].formation;
    UseWideSidePanel();
    PlaceFireOrderMarker(unit, -1, -1);
    gCursorX = gLoc[unit].x;
    gCursorY = gLoc[unit].y;
    CentreMapOn(gCursorX, gCursorY, 0, gActiveSide);
    ClearHexMarks();
    // Loaded before the loop starts, because the first redraw already prints from the working
    // copy.
    s.work = LoadWorkingCopy(unit);

    const auto redrawIfFlagged = [&s] {
        if (!s.redraw) return;
        RedrawMap(0, gViewingSide);
        Redraw(s);
        s.redraw = false;
    };
    RunScreenLoop(redrawIfFlagged, [&](int16_t id) {
        bool done = false;
        UpdateStatusLine(0, 1);
        // The screen's own button ids start at 2, so a lower id means that no button came.
        const bool buttonCame = id > 1;
        if (buttonCame) {
            s.redraw = true;
            Act(s, id);
            SetZoom(gZoom);
            RedrawMap(0, gViewingSide);
            // The exit passes through Act without effect and ends the loop after this pass.
            done = id == kExit;
        }
        HandleMap(s, buttonCame);
        // Redrawn at once, so the input that follows finds the new buttons.
        if (!done) redrawIfFlagged();
        // Drawn over the finished map in each pass and before the present, so the circle appears
        // in the same picture as the map and does not vanish after a scroll.
        DrawOverwatchCircle(s);
        PresentBackBuffer();
        return !done;
    });

    gLastKey = 0;
    ClearMouseClicks();
    ClearHexMarks();
    ClearScreen(0);
    gHexTargetMode = 0;
    SetMouseCursor(kCursorArrow);
    CloseButtonMenu(&gMenu);
    ClearActiveMenus();
    RestoreSidePanel();
    // The closing steps use s.unit and not the parameter, since the player may have stepped to
    // another unit. The orders screen thus finds the cursor on the unit edited last.
    PlaceFireOrderMarker(s.unit, -1, -1);
    gCursorX = gLoc[s.unit].x;
    gCursorY = gLoc[s.unit].y;
    // Zoom and centring follow the return of the normal side panel, so that the map is set up for
    // the layout the caller uses.
    SetZoom(gZoom);
    CentreMapOn(gCursorX, gCursorY, 0, gActiveSide);
    return true;
}
