/*
 * Runs the headquarters menu as a draw-and-act loop over one HqMenuState. Draw rebuilds the whole
 * pane and its buttons from that state, and Act turns a button's id into a new state, a call to
 * another screen or a change to a formation. The unit list and the formation rows share one page
 * layout, so a formation gets a row only while the page lists it. A chosen formation travels back
 * as the return value of HqMenu, and the unit to go to through gHqMenuUnit.
 */
#include "orders/screens/hqmenu.h"

#include "ai/screens/waypointsscreen.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/formation.h"
#include "data/leader.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "orders/rules/coreforce.h"
#include "orders/rules/formationhq.h"
#include "orders/rules/unitlistpaging.h"
#include "orders/screens/companystructure.h"
#include "orders/screens/hqtexts.h"
#include "orders/screens/unitpanels.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapunits.h"
#include "platform/palcycle.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/prompts.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "purchase/rules/artillerylimit.h"
#include "shell/screens/shellscreens.h"

#include <algorithm>

namespace {

// From 1000 up, an id is a base plus a slot, so 4012 means the leader button of formation 12. Act
// tests these ranges before the single ids, so the unit range from 5000 has to end below
// kFirstPageId, or a page button would be taken for a unit.
enum : int16_t {
    kExitId = 7,
    kReactionId = 8,
    kFixLevelId = 9,
    kCompanyId = 10,
    kLabelsId = 12,
    kFixLeaderId = 13,
    kWayPointsBase = 1000,
    kToComputerBase = 2000,
    kToHumanBase = 3000,
    kFormationBase = 4000,
    kUnitBase = 5000,
    kFirstPageId = 8000,
    kNextPageId = 8001,
};

// Draw works out `side` again on each redraw from the formation shown; Act changes the formation
// and the page.
struct HqMenuState {
    int formation = 0;
    int side = 0;
    int firstFormation = 0; // the unit list's page
    int firstCommand = -1;  // where the panel's "Commands" list starts
    // `redraw` starts true so that the first pass has a page to draw; Draw clears it and Act sets
    // it again.
    bool redraw = true, done = false;
};

// The formation's letters with its level, and their ink.
void PrintFormationLevel(int formation, int y) {
    static constexpr const char* kLevelText[] = {"%s>", "%s>     Company HQ",
                                                 "%s>     Batallion HQ", "%s>     Battle Group HQ"};
    static constexpr uint8_t kLevelInk[] = {118, 14, 243, 15};
    // Both tables have entries for levels 0 to 3; a level of 4 or more gets the bare letters in
    // ink 11.
    const int level = gForm[formation].level;
    SetTextInk(level < 4 ? kLevelInk[level] : 11);
    PrintAt(80, y, level < 4 ? kLevelText[level] : "%s>", FormationLetters(formation));
}

// The unit list on the right: level letters, condition, and one button a unit.
HqListPage DrawUnitList(const HqMenuState& s) {
    // The page is returned to Draw because DrawFormationRows needs its `listed` flags.
    const HqListPage page = LayOutHqListPage(s.side, s.firstFormation);
    static constexpr uint8_t kLevelInk[] = {118, 14, 243, 15};
    static constexpr char kLevelLetter[] = {'P', 'C', 'B', 'H'};
    // The rows are closer than a bevelled button is tall: plain captions.
    {
        // The block ends the life of `plain` after the unit rows, before the "First" and "Next"
        // buttons are added.
        const PlainRowButtons plain(kHqRowPitch);
        for (int k = 0; k < page.rows; ++k) {
            const int u = page.row[k].unit, y = page.row[k].y;
            const int f = gUnit[u].formation;
            SetCurrentFont(gFontValue);
            // The formation's designated headquarters shows its level letter at x 455; another
            // unit gets a dash at x 475. A level of 4 or more falls back to 0 and so reads 'P'.
            if (gForm[f].designatedHq == u) {
                const int level = gForm[f].level < 4 ? gForm[f].level : 0;
                SetTextInk(kLevelInk[level]);
                PrintAt(455, y, "%c", kLevelLetter[level]);
            } else {
                SetTextInk(11);
                PrintAt(475, y, "-");
            }
            UnitConditionMark(u, y);
            const char* format = "%s> %.15s\n";
            // In a campaign a unit outside the core force carries a mark after its letters: "x"
            // when auxStatus is set, "s" when it is not. Formation letters "A" would thus read
            // "Ax>" or "As>", while a core unit keeps "A>".
            if (gCampNum != 0 && !gUnit[u].coreUnit)
                format = gUnit[u].auxStatus ? "%sx> %.15s\n" : "%ss> %.15s\n";
            AddTextButtonAt(int16_t(kUnitBase + u), 505, int16_t(y), &gMenu, format,
                            FormationLetters(f), gUnit[u].name);
        }
    }
    if (s.firstFormation > 0) {
        AddTextButtonAt(kFirstPageId, 540, 445, &gMenu, "First\n");
        SetButtonHelp(kFirstPageId, "Back to the first unit.");
    }
    // A negative nextFirst means that no further page follows.
    if (page.nextFirst >= 0) {
        AddTextButtonAt(kNextPageId, 488, 445, &gMenu, "Next\n");
        SetButtonHelp(kNextPageId, "Start with the next formation.");
    }
    return page;
}

// Leaves gFontButton current whichever font the caption took, so a long caption does not change
// the text set after it.
void AddCommandButton(int16_t id, int16_t x, int16_t y, int16_t frame, const char* caption,
                      const char* help) {
    // A caption wider than the button's frame in the button font is set in
    // the smaller value font, so that it keeps inside the button.
    const GfxFrameSize size = GfxShapeFrameSize(ShapeOfBlock(gButtonSheet), frame);
    // The font has to be set before TextWidth, since the width is compared as the caption would
    // look in the button font.
    SetCurrentFont(gFontButton);
    if (TextWidth(caption) > size.width) SetCurrentFont(gFontValue);
    AddShapeButton(&gMenu, id, x, y, gButtonSheet, frame, "%s", caption);
    SetCurrentFont(gFontButton);
    SetButtonHelp(id, "%s", help);
}

// The formations of the side whose headquarters the unit list shows.
void DrawFormationRows(const HqListPage& page, int side) {
    // `r` counts the rows drawn, not the formations passed, so skipped formations leave no hole.
    // The third one shown stands at 40 + 20 * 2 = 80.
    int r = 0;
    for (int f = 0; f < kMaxFormations; ++f) {
        const FormationRecord& rec = gForm[f];
        const int16_t hq = FormationHqUnit(f);
        if (!rec.inUse || rec.side != side || hq < 0 || !page.listed[f]) continue;
        if (!gUnit[hq].inUse || gUnit[hq].status > kStatusRouted) continue;
        const int y = 40 + 20 * r++;
        // An excepted headquarters keeps its buttons, with "not available" as their help; Act does
        // not open the way-points screen for it.
        const bool excepted = IsHqExceptedClass(gUnit[hq].unitClass);
        AddShapeButtonKey(&gMenu, int16_t(kWayPointsBase + f), 35, int16_t(y), gButtonSheet, 510,
                          'w', "%s", "");
        SetButtonHelp(int16_t(kWayPointsBase + f), "%s",
                      excepted ? "not available" : "Set Movement Way-Points");
        // gFormCon 0 is human control, so the button offers the change to the computer; a nonzero
        // value offers the way back.
        if (gFormCon[f] == 0) {
            AddShapeButtonKey(&gMenu, int16_t(kToComputerBase + f), 57, int16_t(y), gButtonSheet,
                              515, 'h', "%s", "");
            SetButtonHelp(int16_t(kToComputerBase + f), "%s",
                          excepted ? "not available" : "Toggle to Computer Control\n");
        } else {
            AddShapeButtonKey(&gMenu, int16_t(kToHumanBase + f), 57, int16_t(y), gButtonSheet, 520,
                              'c', "%s", "");
            SetButtonHelp(int16_t(kToHumanBase + f), "%s",
                          excepted ? "not available" : "Toggle to Human Control\n");
        }
        SetCurrentFont(gFontValue);
        PrintFormationLevel(f, y + 6);
    }
    // The leaders' buttons come from the menu sheet, after the icons.
    UseButtonSheet("menubut1.shp");
    // The rows are walked twice so that the icons of batbut.shp are all placed before the sheet
    // changes. Both loops must skip the same formations, or a leader's button would stand beside
    // another formation's icons.
    r = 0;
    for (int f = 0; f < kMaxFormations; ++f) {
        const FormationRecord& rec = gForm[f];
        const int16_t hq = FormationHqUnit(f);
        if (!rec.inUse || rec.side != side || hq < 0 || !page.listed[f]) continue;
        if (!gUnit[hq].inUse || gUnit[hq].status > kStatusRouted) continue;
        const int y = 40 + 20 * r++;
        AddShapeButton(&gMenu, int16_t(kFormationBase + f), 96, int16_t(y + 3), gButtonSheet, 40,
                       " %s %.15s", LeaderRankTitle(hq), LeaderName(hq));
    }
}

// The button sheets set the order here: batbut.shp must be loaded before the lists are drawn, and
// menubut1.shp before the command buttons, because each button takes its frame from gButtonSheet
// as it is added.
void Draw(HqMenuState& s) {
    StopPaletteCycling();
    int32_t ox = 0, oy = 0;
    SetupCentredWindows(ox, oy);
    gCurrentPane = kScreenPane;
    gTextBackground = -1;
    ShowGraphicsPicture("BIGLCD7.SHP");
    ShowSoleMenu(&gMenu);
    ClearButtonHelp();
    CreateButtonMenu(&gMenu, 210, 25, -1, "");
    // This test has to come before gCurrentFormation is overwritten; afterwards the two would be
    // equal and a new formation would keep the old start of its "Commands" list.
    if (s.formation != gCurrentFormation) s.firstCommand = -1;
    gCurrentFormation = int16_t(s.formation);
    const int16_t hq = FormationHqUnit(s.formation);
    // The side comes from the headquarters unit's place on the map; a formation without one falls
    // back to the active side.
    s.side = hq >= 0 ? gLoc[hq].side : gActiveSide;
    BuildSideUnitList(s.side);
    SetStatusPane(int16_t(ox + 66), int16_t(oy + 4), int16_t(ox + 572), int16_t(oy + 20));
    RequireButtonSheet("batbut.shp");
    const HqListPage page = DrawUnitList(s);
    DrawFormationRows(page, s.side);
    // The map cursor moves to the headquarters of the formation shown and stays where it was when
    // there is none.
    if (hq >= 0) {
        gCursorX = gLoc[hq].x;
        gCursorY = gLoc[hq].y;
    }
    FormationInfoPanel(s.formation, s.firstCommand);
    UseButtonSheet("menubut1.shp");
    SetCurrentFont(gFontButton);
    if (gEditorMode) {
        AddCommandButton(kReactionId, 268, 400, 40, "REACTION",
                         "Set the AI defenders Reaction Turn\n");
        AddCommandButton(kFixLevelId, 268, 380, 40, "FIX CMD", "fix cmd level ID (old scenarios)");
    }
    AddCommandButton(kCompanyId, 268, 340, 40, "Show Company Details",
                     "Show this company's organisational detail");
    AddCommandButton(kLabelsId, 268, 360, 40, "Show/Hide Formation IDs",
                     "Show or hide the organisational detail labels on the troops");
    if (gScenario.turn == 0)
        AddCommandButton(kFixLeaderId, 268, 380, 40, "Fix Formation Leader",
                         "If the formation leader is currently not unit 0 of the platoon - make "
                         "it so");
    AddCommandButton(kExitId, 299, 420, 5, "EXIT", "Quit the HQ Menu\n");
    // The unit, formation and cost totals are shown only while the turn is 0.
    if (gScenario.turn == 0) {
        SetCurrentFont(gFontValue);
        SetTextInk(14);
        PrintAt(225, 445, "Units : %d", CountUnits(s.side));
        PrintAt(125, 445, "Formations : %d", CountFormationsOfSide(s.side));
        PrintAt(299, 445, "FORCE VALUE %d", int(SideCostTotal(s.side)));
    }
    SetDefaultTextColours();
    RefreshDisplayFor(kScreenPane);
    s.redraw = false;
}

// The formation of the unit or headquarters chosen becomes the one shown;
// it is gone to unless its class is excepted.
void GoTo(HqMenuState& s, int formation, int unit) {
    // A unit without a valid formation ends here, leaving both the formation shown and gHqMenuUnit
    // as they were.
    if (!IsFormationSlot(formation)) return;
    s.formation = formation;
    if (IsUnitSlot(unit) && !IsHqExceptedClass(gUnit[unit].unitClass)) gHqMenuUnit = int16_t(unit);
}

void Act(HqMenuState& s, int16_t id) {
    // A negative id means that no button was pressed, so nothing is redrawn.
    if (id < 0) return;
    // A redraw is assumed for every id; the branches that change nothing on this page take it
    // back.
    s.redraw = true;
    if (id >= kWayPointsBase && id < kWayPointsBase + kMaxFormations) {
        const int f = id - kWayPointsBase;
        const int16_t hq = FormationHqUnit(f);
        // The headquarters is looked up again and its class checked, because the button is present
        // for excepted classes too.
        if (hq >= 0 && !IsHqExceptedClass(gUnit[hq].unitClass)) WayPointsScreen(f);
    } else if (id >= kToComputerBase && id < kToComputerBase + kMaxFormations) {
        // The second argument has the meaning of gFormCon: 1 for the computer, 0 for a human.
        SetFormationControl(id - kToComputerBase, 1);
    } else if (id >= kToHumanBase && id < kToHumanBase + kMaxFormations) {
        SetFormationControl(id - kToHumanBase, 0);
    } else if (id >= kFormationBase && id < kFormationBase + kMaxFormations) {
        GoTo(s, id - kFormationBase, FormationHqUnit(id - kFormationBase));
    } else if (id >= kUnitBase && id < kUnitBase + kMaxUnits) {
        GoTo(s, UnitFormation(id - kUnitBase), id - kUnitBase);
    } else {
        switch (id) {
        case kExitId:
        case kEscapeId:
            s.done = true;
            break;
        case kReactionId:
            StoreReactionTurn(s.formation,
                              PromptNumber(kTopLinePane, "Enter AI Reaction Turn (99=AI decides, "
                                                         "98=AI will never react) : "));
            break;
        case kFixLevelId:
            StoreCommandLevel(
                s.formation,
                PromptNumber(kTopLinePane, "Enter correct level (0=Plt 1=Co 3=BGHQ) :"));
            break;
        case kCompanyId: {
            const int16_t hq = FormationHqUnit(s.formation);
            CompanyStructureScreen(s.formation, hq >= 0 ? gLoc[hq].side : s.side);
            break;
        }
        case kLabelsId:
            gShowUnitLabels = !gShowUnitLabels;
            // Draw does not read gShowUnitLabels, so the page would look the same after a redraw.
            s.redraw = false;
            break;
        case kFixLeaderId:
            FixFormationLeader(s.formation);
            break;
        case kFirstPageId:
            s.firstFormation = 0;
            break;
        case kNextPageId: {
            // The layout is worked out again from the side and first formation that Draw used,
            // which gives the start of the next page without keeping the old layout in the state.
            const HqListPage page = LayOutHqListPage(s.side, s.firstFormation);
            if (page.nextFirst >= 0) s.firstFormation = page.nextFirst;
            break;
        }
        default:
            s.redraw = false;
            break;
        }
    }
}

// Whether formation `c` is listed among the commands of formation `f`,
// whose headquarters unit is `hq`.
bool IsCommandOf(const FormationRecord& c, const FormationRecord& f, int hq) {
    // higherHq holds a unit, so it is compared with the headquarters unit and not with a
    // formation. The test for hq >= 0 keeps two negative values from counting as a match. Levels
    // of 2 and above are left out of the list.
    return c.inUse && c.side == f.side && hq >= 0 && c.higherHq == hq && c.level < 2;
}

// How many of the blank lines between the detail panel's parts it keeps,
// from the top: all of them unless its lines would then run past the
// display's lower frame, and the lower ones go first. A company's list of
// commands counts whole (it is cut to the room left), a platoon's
// commander with its four lines.
int InfoPanelBlankLines(int formation, int firstCommand) {
    // A platoon with a living leader, no reaction turn and 5 units needs 3 + 6 + 1 + 5 + 4 = 19
    // lines and would like 1 + 2 + 1 = 4 blank ones. If the frame has room for 21 lines, 2 blanks
    // are kept; with room for 19 or fewer, none.
    const FormationRecord& f = gForm[formation];
    int units = 0;
    // The units are counted by the same conditions as FormationInfoPanel prints them.
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u)
        units += gUnit[u].inUse && gUnit[u].formation == formation;
    const bool leader = IsUnitSlot(f.hq), reaction = f.reactTurn != 0;
    const bool company = f.level == 1 || f.level == 3;
    int commands = 0;
    const int16_t hq = FormationHqUnit(formation);
    // A negative firstCommand starts at formation 0, as in the panel's own loop.
    for (int k = firstCommand < 0 ? 0 : firstCommand; company && k < kMaxFormations; ++k)
        commands += IsCommandOf(gForm[k], f, hq);
    // The heading, name and control; the leader with his five ratings;
    // UNITS and the units; then the commands or the commander.
    const int lines = 3 + reaction + (leader ? 6 : 1) + 1 + units + (company ? 1 + commands : 4);
    // One blank for each call of gap() in FormationInfoPanel: after the control line, the reaction
    // turn, the leader's name, his ratings and the UNITS heading. A gap added or removed there
    // must be counted here too.
    const int blanks = 1 + reaction + (leader ? 2 : 1) + 1;
    const int room = (kHqListBottom - kHqListTop) / GfxFontLineHeight(gFontValue);
    // The lower bound turns a negative remainder into no blanks; the upper one stops a short panel
    // from being spread out.
    return std::clamp(room - lines, 0, blanks);
}

} // namespace

void UnitConditionMark(int unit, int y) {
    if (!IsUnitSlot(unit)) return;
    const UnitRecord& u = gUnit[unit];
    SetCurrentFont(gFontValue);
    SetTextInk(11);
    // Abandoned and destroyed come first, so damage is shown only for other units. Of these, one
    // with no speed and a nonzero moveClass reads "IM". Damage 0 prints "--", 7 prints "-7" and 12
    // prints "12", each two characters wide.
    if (u.status == kStatusAbandoned)
        PrintAt(485, y, "AB");
    else if (u.status == kStatusDestroyed)
        PrintAt(485, y, "KO");
    else if (u.speed > 0 || u.moveClass == 0)
        PrintAt(485, y, u.damage >= 10 ? "%2d" : u.damage > 0 ? "-%d" : "--", u.damage);
    else
        PrintAt(485, y, "IM");
    // Links above 2 count as 2. The ink shows the link (11 for 2, 14 for 1, 15 below that), while
    // the character shows the radio: "R" with one, "*" without.
    const int link = u.commandLink > 2 ? 2 : u.commandLink;
    SetTextInk(link == 2 ? 11 : link == 1 ? 14 : 15);
    PrintAt(465, y, u.radio ? "R" : "*");
    SetTextInk(10);
}

int16_t FormationInfoPanel(int formation, int firstCommand) {
    if (!IsFormationSlot(formation)) return -1;
    const FormationRecord& f = gForm[formation];
    // The number of blanks has to be known before the first line is printed, because the upper
    // gaps use it up first.
    int blankLines = InfoPanelBlankLines(formation, firstCommand);
    // Each call spends one blank line and yields a newline until none are left, then an empty
    // text. With 2 to spend, the first two gaps appear and the later ones close up.
    const auto gap = [&blankLines] { return blankLines-- > 0 ? "\n" : ""; };
    SetCurrentFont(gFontValue);
    SetTextInk(14);
    const char* title = f.level == 1   ? "FORMATION %s (Company HQ)\n"
                        : f.level == 3 ? "FORMATION %s (Battle Group HQ)\n"
                                       : "FORMATION %s (Platoon)\n";
    // The heading stands below the display's upper frame, level with the
    // unit list's first row.
    SetTextCursor(275, kHqListTop);
    PrintAt(275, kHqListTop, title, FormationLetters(formation));
    SetTextInk(10);
    // From here on each line starts at gTextCursorY, which the newline ending the line before has
    // moved down.
    PrintAt(275, gTextCursorY, "%.15s\n", f.name);
    PrintAt(275, gTextCursorY, "%s Controlled\n%s", gFormCon[formation] ? "Computer" : "Human",
            gap());
    if (f.reactTurn != 0) PrintAt(275, gTextCursorY, "Reaction Turn: %d\n%s", f.reactTurn, gap());
    // The formation's `hq` serves as the index of its leader's record; a value outside the unit
    // slots is shown as a dead leader.
    const int16_t leader = IsUnitSlot(f.hq) ? f.hq : int16_t(-1);
    if (leader < 0) {
        SetTextInk(15);
        PrintAt(275, gTextCursorY, "<<Leader Dead!>>\n%s", gap());
    } else {
        const LeaderRecord& l = gLeader[leader];
        PrintAt(275, gTextCursorY, "Leader   %s %.15s\n%s", LeaderRankTitle(leader),
                LeaderName(leader), gap());
        static constexpr const char* kLink[] = {"None", "Radio", "Contact"};
        // Only the last digit of the link counts, held within 0 to 2: 11 gives 1, "Radio", and 17
        // gives 7, which is cut to 2, "Contact".
        const int link = f.commandLink % 10 > 2 ? 2 : f.commandLink % 10;
        // Rally is what remains after the points used; the four values must stay in the order of
        // `labels`.
        const int rows[] = {l.rally - l.rallyUsed, l.infantryCommand, l.artilleryCommand,
                            l.armourCommand};
        const char* labels[] = {"Rally", "Infantry", "Artillery", "Armour"};
        int y = gTextCursorY;
        // The label has no newline, so its value can be printed on the same line; the value's
        // newline then moves the cursor down.
        PrintAt(275, y, "CHQ Link");
        PrintAt(368, y, "%s\n", kLink[link < 0 ? 0 : link]);
        for (int k = 0; k < 4; ++k) {
            y = gTextCursorY;
            PrintAt(275, y, "%s", labels[k]);
            PrintAt(368, y, "%3d\n", rows[k]);
        }
        // This gap is tested instead of printed along with a rating, so the blank comes after the
        // last row only.
        if (*gap()) PrintAt(275, gTextCursorY, "\n");
    }
    SetTextInk(14);
    PrintAt(275, gTextCursorY, "UNITS\n%s", gap());
    SetTextInk(10);
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u) {
        const UnitRecord& r = gUnit[u];
        if (!r.inUse || r.formation != formation) continue;
        const int y = gTextCursorY;
        // `y` is held for the row's three columns; only the status word ends the line.
        PrintAt(266, y, "%s%d>  ", FormationLetters(formation), r.formPosition);
        PrintAt(290, y, "%-15.15s ", r.name);
        PrintAt(380, y, "%s \n", UnitStatusWord(u, 0));
    }
    int16_t cut = -1;
    const int16_t hq = FormationHqUnit(formation);
    if (f.level == 1 || f.level == 3) {
        SetTextInk(14);
        PrintAt(275, gTextCursorY, "Commands:\n");
        SetTextInk(10);
        const int line = GfxFontLineHeight(gCurrentFont);
        for (int k = firstCommand < 0 ? 0 : firstCommand; k < kMaxFormations; ++k) {
            const FormationRecord& c = gForm[k];
            if (!IsCommandOf(c, f, hq)) continue;
            // The list is cut while the line and "(+ more not listed)"
            // still stand above the display's lower frame.
            if (gTextCursorY + 3 * line > kHqListBottom) {
                // The formation at the cut is still printed, its name in full length, and its
                // number is what the method returns. With lines of 10 and a lower edge of 430, a
                // row at 400 is printed as usual and one at 401 is cut.
                PrintAt(275, gTextCursorY, "%s - %s \n", FormationLetters(k), c.name);
                PrintAt(275, gTextCursorY, "(+ more not listed)\n");
                cut = int16_t(k);
                break;
            }
            PrintAt(275, gTextCursorY, "%s - %.15s\n", FormationLetters(k), c.name);
        }
    } else {
        // A platoon is led by a unit, and that unit's formation is the company named here. When
        // there is no such formation, this part stays empty.
        const int16_t higher = FormationHigherHq(formation);
        const int16_t company = UnitFormation(higher);
        if (company >= 0) {
            PrintAt(275, gTextCursorY, "Commanded by %s Company\n", FormationLetters(company));
            PrintAt(275, gTextCursorY, "%.15s\n", gForm[company].name);
            // The commander comes from the company's record, while the unit line below is that of
            // the higher headquarters unit.
            const int16_t commander = gForm[company].hq;
            if (!IsUnitSlot(commander)) {
                PrintAt(275, gTextCursorY, "<<LEADER IS DEAD!>>\n");
            } else {
                PrintAt(275, gTextCursorY, "%s%d %.15s \n", FormationLetters(company),
                        gUnit[higher].formPosition, gUnit[higher].name);
                PrintAt(275, gTextCursorY, "%s %.15s\n", LeaderRankTitle(commander),
                        LeaderName(commander));
            }
        }
    }
    SetDefaultTextColours();
    return cut;
}

int16_t HqMenu(int formation) {
    ClearActiveMenus();
    ClearButtonHelp();
    // It stays -1 unless GoTo accepts a unit, so the caller can tell that none was chosen.
    gHqMenuUnit = -1;
    if (!IsFormationSlot(formation)) {
        const int16_t first = FirstUnitOfSide(gActiveSide);
        gHqMenuUnit = first;
        const int16_t f = UnitFormation(first);
        return f >= 0 ? f : int16_t(0);
    }
    HqMenuState s;
    s.formation = formation;
    const int16_t hq = FormationHqUnit(formation);
    // The side is needed before the first Draw, because the order of battle to load depends on it.
    s.side = hq >= 0 ? gLoc[hq].side : gActiveSide;
    // The mask keeps the index at 0 or 1.
    LoadNationOob(gScenario.nation[s.side & 1]);
    RunPageLoop(s, Draw, Act);
    return int16_t(s.formation);
}
