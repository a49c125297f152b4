/*
 * Shows a company with its HQ units and platoons, and moves a platoon to another company. Both
 * screens run the same page loop over a CompanyState: the draw function fills the list and builds
 * the buttons, and the handler turns a button id back into a formation through that list, so a
 * page must be drawn before its ids mean anything. ActOnList serves the choices the two screens
 * share. CompanyStructureScreen opens CrossAttachScreen for the selected platoon, and its result
 * decides whether the selection is kept.
 */
#include "orders/screens/companystructure.h"

#include "combat/rules/messagedelay.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/leader.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "orders/rules/formationhq.h"
#include "orders/screens/hqtexts.h"
#include "orders/screens/unitpanels.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "platform/toolkit/waits.h"
#include "shell/screens/shellscreens.h"

#include <string>

namespace {

// Row ids run from 100 to 129, which allows 30 rows and also sets the size of FormationList's
// array. The other ids must stay outside that range, or ActOnList would take them for rows.
enum : int16_t {
    kRowBase = 100,
    kRowLast = 129,
    kExitId = 900,
    kFirstPageId = 901,
    kNextPageId = 902,
    kActionId = 903,
};
// The lowest y at which a list row may start.
constexpr int kListBottom = 375;
// The title row, on the strip above the display: at y 37 its letters would
// run over the display's upper frame.
constexpr int16_t kTitleY = 28;
// The list rows, 15 apart: the long thin bar of the battle button sheet
// (the purchase list's), whose rows do not cover each other, with the
// caption in the value font that keeps inside it; the exit button's caption
// in the same font keeps inside its small button.
constexpr const char* kRowSheet = "batbut.shp";
constexpr int16_t kRowFrame = 40;

// A unit's number as the company screens print it: core units plain,
// auxiliary units with "x", the rest (support) with "s".
const char* UnitNumberFormat(int unit, const char* core, const char* aux, const char* support) {
    // Core is tested first, so a unit with both marks prints as core. The three formats must take
    // the same arguments in the same order, since the caller passes one set whichever is chosen.
    if (gUnit[unit].coreUnit) return core;
    return gUnit[unit].auxStatus ? aux : support;
}

void PrintHqUnitLine(int formation, int x, int y) {
    const int16_t hq = FormationHqUnit(formation);
    // Without an HQ unit the line is left out, and the unit table is not read at -1.
    if (hq < 0) return;
    PrintAt(
        x, y,
        UnitNumberFormat(hq, "Unit: %s%d %.15s \n", "Unit: %s%dx %.15s \n", "Unit: %s%ds %.15s \n"),
        FormationLetters(formation), gUnit[hq].formPosition, gUnit[hq].name);
}

void PrintCommander(int formation, int x, int y, const char* dead) {
    // The formation's hq slot is also the commander's leader slot, as leaders are numbered like
    // units. When it is no unit slot, the caller's own wording for a dead commander is printed.
    const int16_t leader = gForm[formation].hq;
    if (!IsUnitSlot(leader))
        PrintAt(x, y, "%s", dead);
    else
        PrintAt(x, y, "Commander : %s %.15s\n", LeaderRankTitle(leader), LeaderName(leader));
}

// The units of a formation in rows from y: number, name, status and leader.
int PrintFormationUnits(int formation, int y, int numberX, int statusX, int leaderX, bool spaced) {
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u) {
        const UnitRecord& r = gUnit[u];
        if (!r.inUse || r.formation != formation) continue;
        SetTextInk(10);
        if (spaced)
            PrintAt(numberX, y, UnitNumberFormat(u, "%s%d > %.15s", "%s%dx> %.15s", "%s%ds> %.15s"),
                    FormationLetters(formation), r.formPosition, r.name);
        else {
            PrintAt(numberX, y, UnitNumberFormat(u, "%s%d>", "%s%dx>", "%s%ds>"),
                    FormationLetters(formation), r.formPosition);
            PrintAt(numberX + 30, y, "%-15.15s ", r.name);
        }
        // The higher limit is tested first: abandoned or worse gives ink 15, any lesser status
        // from 1 up gives 14, and 0 keeps the normal 10.
        SetTextInk(r.status >= kStatusAbandoned ? 15 : r.status >= 1 ? 14 : 10);
        PrintAt(statusX, y, "%s", UnitStatusWord(u, 0));
        SetTextInk(10);
        if (IsLeaderSlot(r.leader) && r.leader >= 0)
            PrintAt(leaderX, y, "%s %.15s", LeaderRankTitle(r.leader), LeaderName(r.leader));
        y += 10;
    }
    // The y of the next free row, so the caller can place what follows: three units from y 78
    // return 108.
    return y;
}

// A paged list of formations as buttons 100 + i from y; `qualifies` picks
// them. Returns the formations listed by button order; `more` is set when
// the page was cut.
struct FormationList {
    int16_t formation[kRowLast - kRowBase + 1];
    int count = 0;
    bool cut = false;
};

template <typename Qualifies> FormationList ListFormations(int first, int y, Qualifies qualifies) {
    FormationList list;
    // The second pass runs only when the first listed nothing, as when the page starts after the
    // last formation that qualifies.
    for (int pass = 0; pass < 2 && list.count == 0; ++pass) {
        // A page that finds nothing starts once more from formation 0.
        for (int f = pass == 0 ? first : 0; f < kMaxFormations; ++f) {
            if (!qualifies(f)) continue;
            // Tested only once a further formation qualifies, so a list that exactly fills the
            // page is not cut. From y 90 the rows stand at 90, 105 and so on to 375, which makes
            // 20, and a 21st sets cut.
            if (y > kListBottom || list.count > kRowLast - kRowBase) {
                list.cut = true;
                break;
            }
            list.formation[list.count++] = int16_t(f);
            y += 15;
        }
    }
    return list;
}

// Prepares the window, background and an empty menu that both screens draw on. It has to come
// first in a draw, since it sets up the menu anew, and it leaves the value font on for the page's
// text.
void BeginPage() {
    int32_t ox = 0, oy = 0;
    SetupCentredWindows(ox, oy);
    gCurrentPane = kScreenPane;
    gTextBackground = -1;
    ShowGraphicsPicture("BIGLCD7.SHP");
    RequireButtonSheet("battle.shp");
    ShowSoleMenu(&gMenu);
    ClearButtonHelp();
    SetPageStatusPane();
    CreateButtonMenu(&gMenu, 110, 330, -1, "");
    SetCurrentFont(gFontValue);
}

// "First Page" and "Next Page" below a list that was cut.
void AddPageButtons(const FormationList& list, int y) {
    if (!list.cut) return;
    UseButtonSheet("menubut1.shp");
    SetCurrentFont(gFontButton);
    AddShapeButton(&gMenu, kFirstPageId, 24, int16_t(y), gButtonSheet, 10, "%s", "First Page");
    SetButtonHelp(kFirstPageId, "Move to first page of platoons listing");
    // Beside "First Page", not over it: the button is 144 wide.
    AddShapeButton(&gMenu, kNextPageId, 174, int16_t(y), gButtonSheet, 10, "%s", "Next Page");
    SetButtonHelp(kNextPageId, "Move to next page of platoons listing");
}

// State that lasts from one redraw to the next. The company is a formation index, the list holds
// what the last draw showed, redraw starts true so the first page appears, and done ends the loop.
struct CompanyState {
    int company = -1, side = 0;
    int first = 0;     // the page's first formation
    int selected = -1; // the platoon shown in detail, -1: the first listed
    FormationList list;
    bool redraw = true, done = false;
};

// The listed formations as buttons 100 + k from y (15 apart), the selected
// one marked, the page buttons below them and the exit button.
void AddFormationRows(CompanyState& s, int y, const char* caption, const char* help,
                      const char* exitCaption) {
    RequireButtonSheet(kRowSheet);
    SetCurrentFont(gFontValue);
    // Only a missing selection is filled in. A platoon chosen on another page stays selected after
    // paging: its details still show, though no row here is marked.
    if (s.selected < 0 && s.list.count > 0) s.selected = s.list.formation[0];
    for (int k = 0; k < s.list.count; ++k, y += 15) {
        const int f = s.list.formation[k];
        const int16_t id = int16_t(kRowBase + k);
        // The caption format must take two strings, the formation's letters and then its name; the
        // help format takes the letters alone.
        AddShapeButton(&gMenu, id, 24, int16_t(y), gButtonSheet, kRowFrame, caption,
                       FormationLetters(f), gForm[f].name);
        SetButtonHelp(id, help, FormationLetters(f));
        if (f == s.selected) SetButtonStyle(&gMenu, id, kButtonSelected);
    }
    // By now y has moved past the last row, so the page buttons stand right below it: three rows
    // from 90 put them at 135.
    AddPageButtons(s.list, y);
    // The rows and the page buttons each chose their own sheet and font, so the exit button has to
    // set both again.
    RequireButtonSheet("newbut.shp");
    SetCurrentFont(gFontValue);
    AddShapeButton(&gMenu, kExitId, 85, 420, gButtonSheet, 8, "%s", exitCaption);
    SetButtonHelp(kExitId, "Exit this screen [Esc]");
}

void DrawCompany(CompanyState& s) {
    BeginPage();
    const FormationRecord& c = gForm[s.company];
    const int16_t hq = FormationHqUnit(s.company);
    SetTextInk(14);
    // A company record at level 3 is the battle group's HQ and gets its own title.
    if (c.level == 3)
        PrintAt(50, kTitleY, "STRUCTURE OF BATTLE GROUP HQ (%s COMPANY)",
                FormationLetters(s.company));
    else
        PrintAt(50, kTitleY, "STRUCTURE OF %s COMPANY", FormationLetters(s.company));
    if (hq >= 0 && gUnit[hq].coreUnit) PrintAt(400, kTitleY, "CORE");
    SetTextInk(10);
    PrintAt(50, 55, "Company Name : %.15s\n", c.name);
    PrintCommander(s.company, 250, 55, "Commander : DEAD!\n");
    PrintHqUnitLine(s.company, 460, 55);
    SetTextInk(14);
    PrintAt(50, 66, "HQ Platoon\n");
    int y = PrintFormationUnits(s.company, 78, 50, 180, 280, false);
    // The list starts 20 below the last HQ unit, so a larger HQ leaves room for fewer platoons.
    // ListFormations and AddFormationRows must get the same y, or the cut would not match the rows
    // drawn.
    s.list = ListFormations(s.first, y + 20, [&](int f) {
        const FormationRecord& r = gForm[f];
        // A platoon's higherHq holds the number of the company's HQ unit, not the company's
        // formation index. With no HQ unit the list stays empty, and hq >= 0 keeps a platoon whose
        // higherHq is also -1 from matching.
        return r.inUse && r.side == s.side && hq >= 0 && r.higherHq == hq && r.level == 0;
    });
    AddFormationRows(s, y + 20, " %s Platoon - %.15s", "Show details of %s platoon", "EXIT");
    if (IsFormationSlot(s.selected)) {
        const int p = s.selected;
        const int16_t phq = FormationHqUnit(p);
        SetCurrentFont(gFontValue);
        SetTextInk(14);
        PrintAt(290, 157,
                phq >= 0 && gUnit[phq].coreUnit ? "%s Platoon - %.15s CORE" : "%s Platoon - %.15s",
                FormationLetters(p), gForm[p].name);
        SetTextInk(10);
        PrintCommander(p, 290, 170, "Commander is Dead!");
        PrintHqUnitLine(p, 450, 170);
        PrintFormationUnits(p, 192, 270, 400, 490, true);
        // Platoons can be moved only before the first turn or in the editor.
        if (gScenario.turn == 0 || gEditorMode) {
            UseButtonSheet("menubut1.shp");
            SetCurrentFont(gFontButton);
            AddShapeButton(&gMenu, kActionId, 350, 435, gButtonSheet, 10, "%s",
                           "Cross-Attach Platoon");
            SetButtonHelp(kActionId, "Place this platoon under a different Company Commander");
        }
    }
    SetDefaultTextColours();
    RefreshDisplayFor(kScreenPane);
    s.redraw = false;
}

// The next page starts after the last formation listed, wrapping to 0.
int NextPageStart(const FormationList& list) {
    if (list.count == 0) return 0;
    // Counting on from the formation itself, not from the number of rows, skips those that did not
    // qualify: after a page ending with formation 41 the search resumes at 42.
    const int next = list.formation[list.count - 1] + 1;
    return next >= kMaxFormations ? 0 : next;
}

// Extends CompanyState so that AddFormationRows and ActOnList serve this screen too. Here company
// is the platoon's present company and selected is the one it may go to. A result of 1 means the
// CANCEL button; 0 means assigned or left with Escape.
struct CrossState : CompanyState {
    int platoon = -1;
    int result = 0;
};

void DrawCrossAttach(CrossState& s) {
    BeginPage();
    const int p = s.platoon;
    const int16_t phq = FormationHqUnit(p);
    const bool core = phq >= 0 && gUnit[phq].coreUnit;
    SetTextInk(14);
    PrintAt(50, kTitleY,
            core ? "Cross Attaching Core Platoon %s" : "Cross Attaching Support Platoon %s",
            FormationLetters(p));
    SetTextInk(10);
    PrintAt(50, 55, "Platoon Name : %.15s\n", gForm[p].name);
    PrintCommander(p, 250, 55, "Commander : DEAD!\n");
    PrintHqUnitLine(p, 460, 55);
    s.list = ListFormations(s.first, 90,
                            [&](int f) { return IsCrossAttachCandidate(p, f, s.company, s.side); });
    AddFormationRows(s, 90, " %s Co - %.15s", "Place under Command of %s Company HQ", "CANCEL");
    if (IsFormationSlot(s.selected)) {
        const int c = s.selected;
        const int16_t chq = FormationHqUnit(c);
        SetCurrentFont(gFontValue);
        SetTextInk(14);
        PrintAt(290, 157,
                chq >= 0 && gUnit[chq].coreUnit ? "%s Co - %.15s CORE \n" : "%s Co - %.15s \n",
                FormationLetters(c), gForm[c].name);
        SetTextInk(10);
        PrintCommander(c, 290, 170, "Commander is Dead!");
        UseButtonSheet("menubut1.shp");
        SetCurrentFont(gFontButton);
        AddShapeButton(&gMenu, kActionId, 350, 435, gButtonSheet, 10, "%s", "Assign to this CHQ");
        SetButtonHelp(kActionId, "Assign this platoon to this Company");
    }
    SetDefaultTextColours();
    RefreshDisplayFor(kScreenPane);
    s.redraw = false;
}

// A row selects its formation; First and Next page the list. False for
// any other choice.
bool ActOnList(CompanyState& c, int16_t id) {
    // The check against the count ignores row ids that the current page does not use. Id 102 picks
    // the third formation listed.
    if (id >= kRowBase && id <= kRowLast && id - kRowBase < c.list.count)
        c.selected = c.list.formation[id - kRowBase];
    else if (id == kFirstPageId)
        c.first = 0;
    else if (id == kNextPageId)
        c.first = NextPageStart(c.list);
    else
        return false;
    return true;
}

} // namespace

void CompanyStructureScreen(int formation, int side) {
    if (!IsFormationSlot(formation)) return;
    CompanyState s;
    s.company = CompanyFormation(formation);
    s.side = side;
    // A formation that leads to no company opens no screen, so the draw code can index gForm with
    // the company freely.
    if (s.company < 0) return;
    ClearActiveMenus();
    RunPageLoop(s, DrawCompany, [](CompanyState& c, int16_t id) {
        // A negative id means that no button was chosen in this pass.
        if (id < 0) return;
        // Set before the cross-attach screen can open, because that screen builds its own buttons
        // in the same menu and this page must be drawn again afterwards.
        c.redraw = true;
        if (ActOnList(c, id)) return;
        if (id == kActionId && IsFormationSlot(c.selected)) {
            const int p = c.selected;
            // After a result of 0 the platoon may belong to another company, so the selection is
            // dropped and the next draw takes the first one listed. A result of 1 keeps it.
            if (CrossAttachScreen(p, FormationHqUnit(p), c.company, c.side) == 0) c.selected = -1;
        } else if (id == kExitId || id == kEscapeId)
            c.done = true;
    });
}

// The second argument, the platoon's HQ unit, is not used; the draw function looks it up itself. A
// platoon that is no formation slot returns 1, like CANCEL, so the caller keeps its selection.
uint8_t CrossAttachScreen(int platoon, int, int company, int side) {
    if (!IsFormationSlot(platoon)) return 1;
    CrossState s;
    s.platoon = platoon;
    s.company = company;
    s.side = side;
    ClearActiveMenus();
    RunPageLoop(s, DrawCrossAttach, [](CrossState& c, int16_t id) {
        if (id < 0) return;
        c.redraw = true;
        if (ActOnList(c, id)) return;
        if (id == kActionId && IsFormationSlot(c.selected)) {
            CrossAttachPlatoon(c.platoon, c.selected);
            SetCurrentFont(gFontValue);
            SetTextInk(14);
            // The letters are copied because the same PrintAt needs a second FormationLetters
            // result, and the first must not depend on its pointer outlasting that call.
            const std::string platoonLetters = FormationLetters(c.platoon);
            PrintAt(350, 425, "%s Platoon Assigned To %s Company", platoonLetters.c_str(),
                    FormationLetters(c.selected));
            SetDefaultTextColours();
            // The message has to be presented before the wait, or the delay would pass with the
            // old picture on the screen.
            PresentBackBuffer();
            WaitMessageDelay();
            c.result = 0;
            c.done = true;
        } else if (id == kExitId) {
            c.result = 1;
            c.done = true;
        } else if (id == kEscapeId) {
            c.result = 0;
            c.done = true;
        }
    });
    return uint8_t(s.result);
}
