#include "purchase/screens/unitlistpanel.h"

#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/formation.h"
#include "data/pbemstore.h"
#include "data/purchasetables.h"
#include "data/rules/rebuild.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "data/usercampaign.h"
#include "platform/gamefolder.h"
#include "platform/input.h"
#include "platform/mapview/mapcursor.h"
#include "platform/text.h"
#include "platform/toolkit/buttoninks.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "purchase/rules/classpredicates.h"
#include "purchase/rules/formationdisband.h"
#include "purchase/rules/oobview.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/screens/purchasemode.h"
#include "shell/screens/shellscreens.h"

#include <cctype>
#include <cstdio>
#include <exception>

namespace {

// One line a unit in the value font (its 12 pixels a line: at 7 the lines
// would print over each other), 3 more pixels before each new formation.
constexpr int16_t kPanelX = 474, kHeaderY = 35, kLineX = 478, kLineStep = 12, kPanelBottom = 430;

// The message pane of the deletion rules; the key typed, 0 for none.
// The pane is 30 pixels wider than (190, 41)-(450, 55), as far as keeps the
// longer "cannot delete" message on one line inside it (centred in 260
// pixels it would be broken onto a second line), and centred where that
// pane was.
int16_t DeletionMessage(const char* text, int32_t waitMs) {
    return ShowMessagePane(175, 41, 465, 55, text, true, waitMs);
}

void NoteDeletionFailure(int unit) {
    if (std::FILE* f = std::fopen(GamePath(kPbemPathsLog).c_str(), "a")) {
        std::fprintf(f, "Crash detected in DeleteLastFormation with index %d \n", unit);
        std::fclose(f);
    }
}

void DeleteFormationOf(int16_t unit) {
    const UnitRecord& target = gUnit[unit];
    const int f = target.formation, side = target.side;
    if (!gEditorMode && target.auxStatus) {
        DeletionMessage("You cannot delete an auxiliary troop formation!", 1000);
        return;
    }
    if (unit == FirstUnitOfSide(side)) return;
    bool core = false;
    for (int u = 0; u < kMaxUnits; ++u)
        if (InUseOfSide(u, side) && gUnit[u].formation == f &&
            (gUnit[u].hitCause || gUnit[u].coreUnit))
            core = true;
    const bool airRefund = FormationHasAirSupport(gForm[f].oobFormation, true);
    if (f == 0) return;
    bool raiseAllowed = false;
    if (core) {
        // In the campaign's first battle the core force is still being
        // chosen, unless a FIXED-core user campaign brought it with its
        // first scenario.
        const bool firstBattle = gScenario.battlesFought == 0;
        if (gRebuildMenuUsed || (firstBattle && UserCampaignCoreType() != kFixedCore)) {
            const int16_t key = DeletionMessage("Delete existing core formation? Y/N", 0);
            if (std::tolower(key & 0xff) != 'y') return;
            raiseAllowed = !firstBattle;
        } else {
            DeletionMessage("You cannot delete an existing core formation!", 1000);
            return;
        }
    }
    DisbandFormation(f, side, raiseAllowed, airRefund);
}

} // namespace

int16_t UnitListPanel(bool backdrop, int16_t first, bool clickable, bool paging, int16_t selected) {
    const int side = gActiveSide;
    if (backdrop)
        ShowGraphicsPicture(gUnitListBuyBackdrop ? "BIGLCD8.SHP"
                            : gChangeUnitMode    ? "BIGLCD4.SHP"
                                                 : "BIGLCD8B.SHP");
    SetCurrentFont(gFontValue);
    gTextBackground = -1;
    gTextColourTables[0][9] = 118;
    PrintAt(kPanelX, kHeaderY, "UNIT LIST  Cost %u\n", unsigned(gSpent));
    SetUnitListTextColours();
    // The lines are plain text that lights up under the pointer, no taller
    // than they are apart.
    const int16_t savedMaxHeight = gMaxButtonHeight;
    gMaxButtonHeight = kLineStep;
    gButtonStyleTemplate = {};
    gButtonStyleTemplate.inUse = 1;
    gButtonStyleTemplate.bevel = 0;
    const int16_t firstOfSide = FirstUnitOfSide(side);
    int16_t last = -1;
    bool wrapped = firstOfSide < 0;
    int y = kHeaderY + 14, previousFormation = -2;
    int16_t u = InUseOfSide(first, side) ? first : firstOfSide;
    for (int steps = 0; u >= 0 && steps < kMaxUnits; ++steps) {
        const UnitRecord& r = gUnit[u];
        if (r.formation != previousFormation) y += 3;
        previousFormation = r.formation;
        char label[8];
        std::snprintf(label, sizeof label, "%s%s", FormationLetters(r.formation),
                      gCamp != 0 && r.hitCause == 1 ? "c" : "");
        const bool bare = r.coreUnit == 0;
        if (!clickable || (r.formation == 0 && selected < 0)) {
            gTextColourTables[0][9] = 242;
            PrintAt(kLineX, y, bare ? "%ss> %.15s\n" : "%s>  %.15s\n", label, r.name);
        } else {
            const int16_t id = int16_t(kDeleteFormationId + u);
            AddTextButtonAt(id, kLineX, int16_t(y), &gMenu,
                            bare && gCamp != 0 ? "%ss> %.15s" : "%s>  %.15s", label, r.name);
            if (u == selected) SetButtonStyle(&gMenu, id, kButtonSelected);
            if (selected < 0)
                SetButtonHelp(id, "Delete formation %s", label);
            else if (!gChangeUnitMode)
                SetButtonHelp(id, "Select this unit %s", label);
        }
        y += kLineStep;
        last = u;
        // A page whose last line is the side's last unit has come back to the
        // first unit: it offers no Next, even when that line filled it.
        const int16_t next = NextUnitSlotOfSide(side, u, true);
        if (next == firstOfSide || next == u || next < 0) {
            wrapped = true;
            break;
        }
        if (y > kPanelBottom) break;
        u = next;
    }
    gButtonStyleTemplate = {};
    gMaxButtonHeight = savedMaxHeight;
    if (paging) {
        const bool previous = first >= 0 && first != firstOfSide;
        if (previous) {
            AddTextButtonAt(kPreviousUnitsId, 550, 440, &gMenu, "Previous");
            SetButtonHelp(kPreviousUnitsId, "Previous units");
        }
        if (!wrapped) {
            AddTextButtonAt(kNextUnitsId, 460, 440, &gMenu, "Next");
            SetButtonHelp(kNextUnitsId, "Next units");
        } else if (previous) {
            AddTextButtonAt(kFirstUnitsId, 460, 440, &gMenu, "First Unit");
            SetButtonHelp(kFirstUnitsId, "Go to first unit");
        }
    }
    SetDefaultTextColours();
    return last;
}

void DeleteLastFormation(int16_t unit) {
    // A unit or formation that does not fit the tables would have ended the
    // deletion through the guard below: it is noted the same way, before
    // anything changes.
    if (!IsUnitSlot(unit) || !gUnit[unit].inUse || !IsFormationSlot(gUnit[unit].formation) ||
        !gForm[gUnit[unit].formation].inUse ||
        gForm[gUnit[unit].formation].side != gUnit[unit].side) {
        NoteDeletionFailure(unit);
        return;
    }
    try {
        DeleteFormationOf(unit);
    } catch (const std::exception&) {
        NoteDeletionFailure(unit);
    }
}

bool ActOnUnitList(int16_t id, int side, UnitListPages& pages, bool deletes) {
    if (deletes && id >= kDeleteFormationId && id < kDeleteFormationId + kMaxUnits) {
        const int16_t unit = int16_t(id - kDeleteFormationId);
        DeleteLastFormation(unit);
        const int16_t r = NextUnitAfterDeletion(pages.first, pages.next, unit);
        if (pages.stack.depth > 0) pages.first = r < 0 ? pages.stack.Pop() : r;
        return true;
    }
    switch (id) {
    case kPreviousUnitsId:
        pages.first = pages.stack.Pop();
        return true;
    case kNextUnitsId:
        pages.stack.Push(pages.first);
        pages.first = pages.next;
        return true;
    case kFirstUnitsId:
        pages.stack.Clear();
        pages.first = FirstUnitOfSide(side);
        return true;
    default:
        return false;
    }
}

int16_t NextUnitAfterDeletion(int16_t first, int16_t next, int16_t deleted) {
    if (!IsUnitSlot(deleted) || !IsUnitSlot(first)) return -1;
    const int side = gUnit[deleted].side;
    const int d = gUnit[deleted].formation, e = gUnit[first].formation;
    const int n = IsUnitSlot(next) ? gUnit[next].formation : -1;
    if ((n == d && e == d) || n <= e) return -1;
    if (first != deleted && e != d) return first;
    int k = -1;
    for (int u = 0; u <= first; ++u)
        if (gUnit[u].side == side && gUnit[u].formation == e) ++k;
    int16_t u = deleted;
    while (u >= 0 && gUnit[u].formation == d)
        u = NextUnitSlotOfSide(side, u, false);
    for (int step = 0; step < k && u >= 0; ++step)
        u = NextUnitSlotOfSide(side, u, false);
    return u;
}
