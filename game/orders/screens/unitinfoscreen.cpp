/*
 * Shows one unit's data page and serves its switches: names, weapons on or off, smoke dischargers,
 * armour view and helicopter altitude. UnitInfoScreen fills an InfoState and gives it to
 * RunPageLoop with Draw and Act; Act changes the unit or the state and flags a redraw, and Draw
 * then rebuilds the page and its menu from scratch. The left column flows down by gTextCursorY,
 * each block starting where the last one ended, while the right column uses fixed rows. Where the
 * left column runs too long, its armour panel moves into the right one.
 */
#include "orders/screens/unitlistscreen.h"

#include "combat/rules/transports.h"
#include "data/battlestate.h"
#include "data/classarmour.h"
#include "data/formation.h"
#include "data/leader.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "orders/rules/loadpairing.h"
#include "orders/rules/unitlistpaging.h"
#include "orders/rules/unitsettings.h"
#include "orders/screens/hqtexts.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/unitpanel.h"
#include "platform/palcycle.h"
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
#include "shell/screens/oobunitinfo.h"
#include "shell/screens/shellscreens.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// The ids from kSlotBase up are taken by the weapon rows, so slot 2 has id 12; a new id must stay
// clear of 10 to 13.
enum : int16_t {
    kRenameUnitId = 1,
    kRenameLeaderId = 2,
    kSlotBase = 10,
    kInformationId = 25,
    kDischargersId = 50,
    kArmourViewId = 51,
    kClimbId = 100,
    kDescendId = 200,
    kContinueId = kEscapeId,
};
// The class whose page gets the altitude panel and its two buttons.
constexpr int kHelicopterClass = 53;
// The Continue and Information buttons' row, and the row of the armour
// panel's lowest figures below its switch's line.
constexpr int kCommandRowTop = 400;
// The 14 is the drop from the switch's line to the panel, the same 14 that DrawLeftColumn adds
// when it draws the panel.
constexpr int kArmourPanelLowestRow = 14 + 49;
// The last row inside the display's lower frame.
constexpr int kDisplayFoot = 382;
// The right column: the leader's six values from y 200, ten apart, then
// "Kills:" and the medals below it, five to a row of 16 pixels.
constexpr int kRightColumnX = 373, kLeaderValuesTop = 200, kLeaderValueRows = 6;
// Row 260, straight below six values ten apart. A value added to the leader table needs
// kLeaderValueRows raised as well, or it prints over this row.
constexpr int kKillsRow = kLeaderValuesTop + 10 * kLeaderValueRows;
constexpr int kMedalsPerRow = 5, kMedalRowHeight = 16;

struct InfoState {
    int unit = 0;
    int armourView = 0; // 0 steel, 1 anti-HEAT
    // Frame drawn beside the unit's class, set once from its experience when the screen opens.
    int badge = 6;
    // Turns 1 once the helicopter's altitude has changed, and is what UnitInfoScreen returns.
    int result = 0;
    bool redraw = true, done = false;
};

// Decides on the left column and the helicopter panel; the right column is drawn without asking.
bool ShowsData(int unit) {
    return gUnit[unit].side == gActiveSide || gEditorMode;
}

// The medals of the leader's kills: one for each hundred, ten and single.
struct Medals {
    // Hundreds, tens and singles in this order, which the frame table in DrawRightColumn follows.
    int counts[3];
    int total;
};
Medals LeaderMedals(int unit) {
    const int kills = gLeader[unit].kills < 0 ? 0 : gLeader[unit].kills;
    // 237 kills give 2, 3 and 7, together 12 medals. The hundreds have no upper limit, so 1200
    // kills give 12 of the first kind; a negative count is taken as 0.
    Medals m{{kills / 100, kills / 10 % 10, kills % 10}, 0};
    m.total = m.counts[0] + m.counts[1] + m.counts[2];
    return m;
}

// The first row below the right column's medals.
int RightColumnFoot(int unit) {
    // Rounds up to full rows: 12 medals fill 3 rows and the foot is 260 + 12 + 48, that is 320.
    // Without medals it is 272.
    const int rows = (LeaderMedals(unit).total + kMedalsPerRow - 1) / kMedalsPerRow;
    return kKillsRow + 12 + kMedalRowHeight * rows;
}

// The passengers along the load chain, three names on the first line and
// then two a line.
void PrintPassengers(int unit) {
    int p = gUnit[unit].passenger;
    PrintAt(50, gTextCursorY, "Passenger: ");
    // Stops after 20 names, so even a chain that led back to itself would come to an end.
    for (int n = 0; n < 20 && IsUnitSlot(p); ++n) {
        if (n > 0) PrintAtCursor(", ");
        // A new line starts before names 3, 5, 7 and so on, counted from 0. The empty text just
        // moves the cursor, and the comma stays at the end of the line above.
        if (n >= 3 && n % 2 == 1) PrintAt(50, gTextCursorY + 10, "%s", "");
        PrintAtCursor("%s%d> %.15s", FormationLetters(gUnit[p].formation), gUnit[p].formPosition,
                      gUnit[p].name);
        p = gUnit[p].passenger;
    }
    PrintAtCursor("\n");
}

// Prints on the row gTextCursorY stands on and ends that line, so the caller sets the row first. A
// range of 12 reads 600 yd, 600 m or plain 12.
void PrintRange(int range) {
    const unsigned distance = unsigned(range) * 50u;
    if (gRangeCode == 0)
        PrintAt(305, gTextCursorY, "%u yd\n", distance);
    else if (gRangeCode == 1)
        PrintAt(305, gTextCursorY, "%u m\n", distance);
    else
        PrintAt(305, gTextCursorY, "%u\n", unsigned(range));
}

void DrawWeapons(const UnitRecord& u) {
    for (int slot = 0; slot < kWeaponSlots; ++slot) {
        const WeaponRecord* w = WeaponAt(u.weapon[slot]);
        const int y = gTextCursorY;
        // An empty slot, an unknown weapon and a knocked-out one all get the dash and no button,
        // so they cannot be switched.
        if (u.weapon[slot] < 0 || !w || u.knockedOut[slot]) {
            // The dash, a single row of ink, is set a pixel low: on its
            // row's place it would lie on one of the display's scan lines,
            // as if on another ground than the rows around it.
            PrintAt(50, y + 1, "  -");
            // Counted from y and not from the lowered dash, so the rows below do not slip by a
            // pixel.
            gTextCursorY = int16_t(y + GfxFontLineHeight(gCurrentFont));
            continue;
        }
        const int16_t id = int16_t(kSlotBase + slot);
        AddTextButtonAt(id, 50, int16_t(y), &gMenu, "%.15s", w->name);
        if (u.fireEnabled[slot]) {
            SetButtonHelp(id, "%.15s active, press to make inactive.", w->name);
        } else {
            SetButtonHelp(id, "%.15s inactive, press to activate.", w->name);
            // The selected look marks a weapon that is switched off.
            SetButtonStyle(&gMenu, id, kButtonSelected);
        }
        PrintAt(180, y, "%d", u.ammo[slot][kAmmoHe]);
        PrintAt(210, y, "%d", u.ammo[slot][kAmmoAp]);
        // The sabot and HEAT counts are shown for the main gun alone.
        if (slot == 0) {
            PrintAt(245, y, "%d", u.ammo[slot][kAmmoSabot]);
            PrintAt(275, y, "%d", u.ammo[slot][kAmmoHeat]);
        }
        // The columns printed above may have moved the cursor, and PrintRange goes by it.
        gTextCursorY = int16_t(y);
        PrintRange(w->range);
    }
}

void DrawLeftColumn(InfoState& s) {
    const int unit = s.unit;
    const UnitRecord& u = gUnit[unit];
    SetCurrentFont(gFontValue);
    // The column's rows are a line of its font apart, closer than a bevelled
    // button is tall: its buttons are plain captions a line high.
    const PlainRowButtons plain(int16_t(GfxFontLineHeight(gFontValue)));
    SetTextInk(10);
    AddTextButtonAt(kRenameUnitId, 50, 56, &gMenu, "%s%d> %.15s\n", FormationLetters(u.formation),
                    u.formPosition, u.name);
    SetButtonHelp(kRenameUnitId, "Change the unit name.");
    SetTextInk(14);
    PrintAt(50, 72, "Unit Class: %s\n\n", gUnitClassNames[u.unitClass]);
    SetTextInk(10);
    DrawShapeFrame(gPaneTable[kScreenPane], gShapeActMenu, s.badge, 284, 58);
    PrintAt(50, 82, "%s \n\n", UnitStatusText(unit, true));
    static constexpr const char* kLinks[] = {"  Out of Contact", "  Radio Contact", "  In Contact"};
    // A link value above 2 is shown as "In Contact", which keeps the index inside the table.
    PrintAt(50, gTextCursorY, "CHQ Link     %s\n", kLinks[u.commandLink > 2 ? 2 : u.commandLink]);
    PrintAt(50, gTextCursorY, "Suppression  %3d\n\n\n", u.suppression);
    const int headings = gTextCursorY;
    PrintAt(50, headings, "WEAPON");
    PrintAt(180, headings, "HE");
    PrintAt(210, headings, "AP");
    PrintAt(240, headings, "SABOT");
    PrintAt(270, headings, "HEAT");
    PrintAt(300, headings, "Range\n\n");
    DrawWeapons(u);
    // The smoke row appears for a unit with a main weapon or with dischargers; the button in it
    // needs dischargers.
    if (u.weapon[0] >= 0 || u.smokeDischarger) {
        const int y = gTextCursorY;
        PrintAt(50, y, "Smoke Ammo");
        PrintAt(152, y, " %3d", u.smokeRounds);
        if (u.smokeDischarger) {
            AddTextButtonAt(kDischargersId, 175, int16_t(y), &gMenu, ":sd %d\n", u.smokeDischarger);
            // A set switch means the dischargers do not react, shown by the selected look as with
            // the weapons.
            if (u.reactionSwitch) {
                SetButtonStyle(&gMenu, kDischargersId, kButtonSelected);
                SetButtonHelp(kDischargersId, "Smoke dischargers off - unit will not fire in "
                                              "reaction to enemy action");
            } else {
                SetButtonHelp(kDischargersId,
                              "Smoke dischargers free - unit may fire in reaction to enemy");
            }
        }
        // Set by hand, so the next block starts ten pixels down with or without the button.
        gTextCursorY = int16_t(y + 10);
    }
    struct Value {
        const char* label;
        int value;
    };
    const Value values[] = {
        {"Men ", u.men},
        {"Radio ", u.radio},
        {"Fire Control", u.fireControl},
        {"Size ", u.size},
        {"Cost ", u.cost},
        {"Vision", u.vision},
        {"Range Finder", u.rangeFinder},
        {"Carry cost ", CargoWeight(unit)},
        {"Carry capacity ", CarryCapacity(unit)},
    };
    int y = gTextCursorY;
    PrintAt(50, y, "Damage ");
    PrintAt(152, y, " %3d\n\n", u.damage);
    // The row is read again after every line end, because the line breaks in the text move the
    // cursor.
    y = gTextCursorY;
    PrintAt(50, y, "Speed ");
    PrintAt(152, y, " %d:%d\n", u.speed, u.swimSpeed);
    for (const Value& v : values) {
        y = gTextCursorY;
        PrintAt(50, y, "%s", v.label);
        PrintAt(152, y, "%d\n", v.value);
    }
    // One of these lines is printed at most: a unit with passengers shows them and not its raft or
    // barge.
    if (IsUnitSlot(u.passenger))
        PrintPassengers(unit);
    else if (u.boatBorne && gClassCategory[u.unitClass] >= 4 && gClassCategory[u.unitClass] <= 5)
        PrintAt(50, gTextCursorY, "Carrys Inflatable Raft\n");
    else if (u.boatBorne && u.unitClass == 48)
        PrintAt(50, gTextCursorY, "Carrys a Barge\n");
    if (gClassArmoured[u.unitClass] || IsFortificationClass(u.unitClass)) {
        int16_t top = int16_t(gTextCursorY + 4);
        int16_t x = 120;
        // A long column pushes the panel past the display's lower frame: it
        // then stands in the right column below the medals, at the display's
        // foot at the lowest.
        const int height = kArmourPanelLowestRow + GfxFontLineHeight(gCurrentFont);
        // With a font line of 10 pixels, for example, the height is 73, so a panel that would
        // start below row 309 moves to the right column.
        if (top + height > kDisplayFoot) {
            x = kRightColumnX;
            // With that height and 12 medals the foot asks for row 324 and the limit gives 309;
            // without medals it stands at 276.
            top = int16_t(std::min(RightColumnFoot(unit) + 4, kDisplayFoot - height));
        }
        if (s.armourView == 0) {
            AddTextButtonAt(kArmourViewId, x, top, &gMenu, "Steel Armour");
            SetButtonHelp(kArmourViewId, "Showing Steel Armour - press to show HEAT");
        } else {
            AddTextButtonAt(kArmourViewId, x, top, &gMenu, "Anti-HEAT Armour");
            SetButtonHelp(kArmourViewId, "Showing HEAT Armour - press to show Reactive");
        }
        DrawUnitIconPanel(x, top + 14, unit, 0, s.armourView);
    }
}

void DrawRightColumn(const InfoState& s) {
    const int unit = s.unit;
    const UnitRecord& u = gUnit[unit];
    int32_t ox = 0, oy = 0;
    GetScreenOrigin(ox, oy);
    // The photo's corners need the screen origin added, while the texts and buttons here are
    // placed without it.
    ShowFramedPhoto(u.picture, ox + 372, oy + 90, ox + 532, oy + 170);
    SetCurrentFont(gFontValue);
    SetTextInk(10);
    AddTextButtonAt(kRenameLeaderId, 393, 180, &gMenu, "%s %.15s", LeaderRankTitle(unit),
                    LeaderName(unit));
    SetButtonHelp(kRenameLeaderId, "Change the leader name.");
    const LeaderRecord& l = gLeader[unit];
    struct Value {
        const char* label;
        int value;
    };
    // The rally figure is what is left: a rally of 5 with 2 used shows 3. The number of rows must
    // match kLeaderValueRows.
    const Value values[] = {{"Rally", l.rally - l.rallyUsed},
                            {"Experience ", u.experience},
                            {"Morale ", u.morale},
                            {"Inf Command", l.infantryCommand},
                            {"Art Command", l.artilleryCommand},
                            {"Arm Command", l.armourCommand}};
    int y = kLeaderValuesTop;
    for (const Value& v : values) {
        PrintAt(393, y, "%s", v.label);
        PrintAt(495, y, "%d", v.value);
        y += 10;
    }
    PrintAt(kRightColumnX, kKillsRow, "Kills:\n");
    // Medals: one for each hundred, ten and single kill, five to a row.
    int medals = 0;
    const Medals m = LeaderMedals(unit);
    // One frame each for a hundred, ten and a single kill. The count of medals runs on across the
    // three kinds, so they share rows: the seventh stands second in the second row, at 393, 288.
    const int frames[] = {10, 4, 5};
    for (int k = 0; k < 3; ++k)
        for (int n = 0; n < m.counts[k]; ++n, ++medals)
            DrawShapeFrame(gPaneTable[kScreenPane], gShapeActMenu, frames[k],
                           kRightColumnX + 20 * (medals % kMedalsPerRow),
                           kKillsRow + 12 + kMedalRowHeight * (medals / kMedalsPerRow));
}

void DrawHelicopter(const InfoState& s) {
    static constexpr const char* kStates[] = {"Landed", "Low altitude", "High altitude"};
    RequireButtonSheet("battle.shp");
    DrawShapeFrame(gPaneTable[kScreenPane], gButtonSheet, 291, 373, 55);
    AddShapeButtonFrames(&gMenu, kClimbId, 525, 58, gButtonSheet, 275, 0);
    SetButtonHelp(kClimbId, "Increase altitude");
    AddShapeButtonFrames(&gMenu, kDescendId, 525, 70, gButtonSheet, 280, 0);
    SetButtonHelp(kDescendId, "Decrease altitude");
    const int state = gUnit[s.unit].flightState;
    SetTextInk(13);
    // A flight state below 0 reads as Landed and one above 2 as High altitude, so the index stays
    // inside the table.
    PrintCentred(378, 55, 521, 81, "%s", kStates[state < 0 ? 0 : state > 2 ? 2 : state]);
    SetTextInk(10);
}

void Draw(InfoState& s) {
    ClearActiveMenus();
    StopPaletteCycling();
    ClearMouseClicks();
    ShowSoleMenu(&gMenu);
    gCurrentPane = kScreenPane;
    gTextBackground = -1;
    ClearButtonHelp();
    gStatusHexInfo = 0;
    ShowGraphicsPicture("BIGLCD2.Shp");
    RequireButtonSheet("battle.shp");
    SetPageStatusPane();
    // The menu must exist before the columns are drawn, as they add their buttons to it.
    CreateButtonMenu(&gMenu, 110, 330, -1, "");
    if (ShowsData(s.unit)) {
        DrawLeftColumn(s);
    }
    DrawRightColumn(s);
    // Asked for again after the columns and before the command buttons take their frames from
    // gButtonSheet.
    RequireButtonSheet("battle.shp");
    SetCurrentFont(gFontButton);
    AddShapeButton(&gMenu, kContinueId, 298, kCommandRowTop, gButtonSheet, 8, "Continue");
    SetButtonHelp(kContinueId, "Exit this screen.");
    AddShapeButton(&gMenu, kInformationId, 464, kCommandRowTop, gButtonSheet, 8, "Information");
    SetButtonHelp(kInformationId, "Show full Encyclopaedia data for the unit");
    if (ShowsData(s.unit) && gUnit[s.unit].unitClass == kHelicopterClass) DrawHelicopter(s);
    SetDefaultTextColours();
    RefreshDisplayFor(kScreenPane);
    s.redraw = false;
}

// A name typed on the status line, given to the unit or its leader.
void Rename(int unit, bool leader, const char* label) {
    const int32_t savedPane = gCurrentPane;
    FillPaneRecorded(kTopLinePane, 12);
    gCurrentPane = kTopLinePane;
    SetCurrentFont(gFontValue);
    PrintAt(8, 2, "%s", label);
    char buffer[kPromptBufferSize] = {};
    // The input starts right behind the label, at 8 plus its width, so a longer label needs no
    // other change.
    EditLineAt(kTopLinePane, buffer, 1, 16, int16_t(8 + TextWidth(label)), 2);
    if (leader)
        RenameLeader(unit, buffer);
    else
        RenameUnit(unit, buffer);
    // Puts back the pane that was current before the status line was used.
    gCurrentPane = savedPane;
}

void Act(InfoState& s, int16_t id) {
    // A negative id is a pass without a button and leaves the page as it is.
    if (id < 0) return;
    // Assumed for every known id, even if the order is then refused; the default case takes it
    // back for the rest.
    s.redraw = true;
    const bool inBattle = IsLoadingInBattle();
    switch (id) {
    case kRenameUnitId:
        if (CanRenameUnit(s.unit)) Rename(s.unit, false, "New Unit Name : ");
        break;
    case kRenameLeaderId:
        Rename(s.unit, true, "New Leader Name : ");
        break;
    case kSlotBase:
    case kSlotBase + 1:
    case kSlotBase + 2:
    case kSlotBase + 3:
        // Turns the id back into a slot, 12 into slot 2.
        ToggleWeaponFire(s.unit, id - kSlotBase);
        break;
    case kInformationId:
        ShowBattleUnitOobInfo(s.unit);
        break;
    case kDischargersId:
        ToggleDischargerReaction(s.unit);
        break;
    case kArmourViewId:
        s.armourView = 1 - s.armourView;
        break;
    case kClimbId:
        // The result stays 1 even if a later step brings the helicopter back to its first
        // altitude.
        if (ClimbHelicopter(s.unit, inBattle)) s.result = 1;
        break;
    case kDescendId:
        if (DescendHelicopter(s.unit, inBattle)) s.result = 1;
        break;
    case kContinueId:
        s.done = true;
        break;
    default:
        s.redraw = false;
        break;
    }
}

} // namespace

int UnitInfoScreen(int unit) {
    // Returns before anything on the display is touched.
    if (!IsUnitSlot(unit) || unit >= gUnitCount) return 0;
    InfoState s;
    s.unit = unit;
    int32_t ox = 0, oy = 0;
    SetupCentredWindows(ox, oy);
    // Loaded before the page is drawn. The mask keeps the index at 0 or 1.
    LoadNationOob(gScenario.nation[gUnit[unit].side & 1]);
    const int exp = gUnit[unit].experience;
    // Experience 49 gives frame 6, 50 gives 7, 80 gives 8, and 100 or more gives 9.
    s.badge = exp < 50 ? 6 : exp < 80 ? 7 : exp < 100 ? 8 : 9;
    RunPageLoop(s, Draw, Act);
    gTextColourTables[0][9] = 13;
    return s.result;
}
