#include "purchase/screens/buylistscreen.h"

#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/formation.h"
#include "data/oobcache.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitslots.h"
#include "orders/screens/unittypepage.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/screenlayout.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "platform/toolkit/waits.h"
#include "purchase/rules/classpredicates.h"
#include "purchase/rules/formationbuy.h"
#include "purchase/rules/nationratings.h"
#include "purchase/rules/oobview.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/screens/purchasemode.h"
#include "purchase/screens/unitlistpanel.h"
#include "shell/core/helptexts.h"
#include "shell/screens/helpscreen.h"
#include "shell/screens/oobunitinfo.h"
#include "shell/screens/shellscreens.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

enum : int16_t {
    kBuyId = 2,
    kExitId = 4,
    kFirstUnitButtonId = 101,
    kLastUnitButtonId = 150,
    kInformationId = 333,
    kUnitDataId = 334,
    kFirstClassPageId = 1000,
    kNextClassPageId = 1001,
};
constexpr int kClassPageTop = 71, kClassPageBottom = 428, kButtonPitch = 15;
constexpr int kHeadingBand = 26;      // a light green
constexpr int kWorkListX = 260;       // the work list's first column, inside the text panel
constexpr int kWorkListNameX = 377;   // the column of the units' names
constexpr int kTextPanelRight = 462;  // the last pixel a text of the panel may reach
constexpr int kTextPanelBottom = 455; // the last row a text of the panel may reach
constexpr int kPageTop = 240;         // the unit type's data page, below the photograph
constexpr int kPagePane = 6;

struct ClassEntry {
    int unitClass;
    int unit; // the unit the work list uses for the class now
};

struct BuyListState {
    int side = 0, slot = 0;
    int cost = 0;
    int selected = 0;
    int experienceMod = 0, moraleMod = 0;
    int firstClass = 0, nextClassPage = -1;
    std::vector<int> buttonUnits; // by button number - 1
    UnitListPages units;
    bool redraw = true, done = false;
};

std::vector<ClassEntry> ClassList() {
    std::vector<ClassEntry> classes;
    for (const PurchaseEntry& e : gPurchaseList) {
        if (e.unit <= 0) continue;
        const int c = oobview::Unit(e.unit).unitClass;
        bool known = false;
        for (const ClassEntry& k : classes)
            known = known || k.unitClass == c;
        if (!known) classes.push_back({c, e.unit});
    }
    return classes;
}

// The available units of a class in unit order, at most 23.
std::vector<int> Alternatives(int unitClass) {
    std::vector<int> units;
    for (int u = 1; u < 1000 && int(units.size()) < kAlternativesPerClass; ++u)
        if (gUnitAvailable[u] && oobview::Unit(u).unitClass == unitClass) units.push_back(u);
    return units;
}

void AddAlternativeButton(int16_t id, int y, int unit) {
    const zr::OobUnitType& u = oobview::Unit(unit);
    const bool gun = ClassCategoryOf(u.unitClass) == kCatGun;
    const bool air = (u.unitClass == 44 || u.unitClass == 243) && u.armour[13] != 0;
    const bool ids = gShowIDNos == 1;
    if (gun && ids)
        AddTextButtonAt(id, 33, int16_t(y), &gMenu, u.size > 2 ? " %d - %.15s**" : "  %d - %.15s*",
                        unit, u.name);
    else if (gun)
        AddTextButtonAt(id, 33, int16_t(y), &gMenu, u.size > 2 ? "  %.15s**" : "  %.15s*", u.name);
    else if (air && ids)
        AddTextButtonAt(id, 33, int16_t(y), &gMenu, " %d - %.15s (%d)", unit, u.name, u.armour[13]);
    else if (air)
        AddTextButtonAt(id, 33, int16_t(y), &gMenu, "  %.15s (%d)", u.name, u.armour[13]);
    else if (ids)
        AddTextButtonAt(id, 33, int16_t(y), &gMenu, " %d - %.15s", unit, u.name);
    else
        AddTextButtonAt(id, 33, int16_t(y), &gMenu, "  %.15s", u.name);
}

// The class page from the first class shown; false when it holds no button.
bool LayOutClassPage(BuyListState& s, const std::vector<ClassEntry>& classes) {
    s.buttonUnits.clear();
    s.nextClassPage = -1;
    // A unit's button is one pitch tall, so it neither covers the next one
    // nor reaches into the band of the class below.
    const int16_t savedMaxHeight = gMaxButtonHeight;
    gMaxButtonHeight = kButtonPitch;
    int y = kClassPageTop;
    for (int k = s.firstClass; k < int(classes.size()); ++k) {
        const std::vector<int> units = Alternatives(classes[std::size_t(k)].unitClass);
        const int n = int(units.size());
        if (y + 10 + kButtonPitch * n >= kClassPageBottom) {
            s.nextClassPage = k;
            break;
        }
        // The class's heading, then its units one to a line below it.
        y += 10;
        // The heading's dark ink stands on a light band across the list.
        for (int line = 0; line < 12; ++line)
            GfxLine(gPaneTable[5], 30, y + line, 246, y + line, kHeadingBand);
        SetCurrentFont(gFontValue);
        gTextColourTables[0][9] = 1;
        PrintAt(32, y, "  %s", gUnitClassNames[classes[std::size_t(k)].unitClass]);
        for (int unit : units) {
            if (int(s.buttonUnits.size()) > kLastUnitButtonId - kFirstUnitButtonId) break;
            s.buttonUnits.push_back(unit);
            y += kButtonPitch;
            const int16_t id = int16_t(100 + s.buttonUnits.size());
            AddAlternativeButton(id, y, unit);
            if (unit == classes[std::size_t(k)].unit) SetButtonStyle(&gMenu, id, kButtonSelected);
        }
        // The heading has a line of its own above the buttons: each class
        // takes one pitch more than its units, which is what fills a page.
        y += kButtonPitch - 10;
    }
    gMaxButtonHeight = savedMaxHeight;
    return !s.buttonUnits.empty();
}

// A work list line: the kind at the panel's left and the unit's name in its
// column at x 377, or a space after a kind too long for the column. A name
// that would then pass the panel's right edge ends at the edge, and a kind
// too long to stand before it is cut short: the name is never cut.
struct WorkListLine {
    char kind[64];
    char name[16];
    int nameX;
};
WorkListLine LayOutWorkListLine(const char* kind, const char* name) {
    WorkListLine line{};
    std::snprintf(line.kind, sizeof line.kind, "%s", kind);
    std::snprintf(line.name, sizeof line.name, "%.15s", name);
    const int gap = TextWidth(" ");
    line.nameX = std::max(kWorkListNameX, kWorkListX + TextWidth(line.kind) + gap);
    line.nameX = std::min(line.nameX, kTextPanelRight - TextWidth(line.name));
    for (std::size_t n = std::strlen(line.kind);
         n > 0 && kWorkListX + TextWidth(line.kind) + gap > line.nameX; --n)
        line.kind[n - 1] = '\0';
    return line;
}

void PrintWorkList() {
    SetCurrentFont(gFontValue);
    int y = gTextCursorY;
    const int lineHeight = GfxFontLineHeight(gCurrentFont);
    for (const PurchaseEntry& e : gPurchaseList) {
        if (e.unit <= 0) continue;
        // A line lies below 429 when its foot would reach past that row.
        if (y + lineHeight > 429) {
            gTextColourTables[0][9] = 14;
            PrintAt(300, y, "--- More (not listed) ---\n");
            return;
        }
        const zr::OobUnitType& u = oobview::Unit(e.unit);
        gTextColourTables[0][9] = e.group % 2 == 0 ? 40 : 99;
        const WorkListLine line = LayOutWorkListLine(gUnitClassNames[u.unitClass], u.name);
        PrintAt(kWorkListX, y, "%s", line.kind);
        PrintAt(int16_t(line.nameX), y, "%s\n", line.name);
        y = gTextCursorY;
    }
}

// Returns false when the page holds no unit (the screen then closes).
bool Draw(BuyListState& s) {
    ShowSoleMenu(&gMenu);
    RequireButtonSheet("batbut.shp");
    gCurrentPane = 5;
    gTextBackground = -1;
    CreateButtonMenu(&gMenu, 33, 80, -1, "\n");
    if (s.units.first < 0) s.units.first = FirstUnitOfSide(s.side);
    gUnitListBuyBackdrop = 1;
    s.units.next = UnitListPanel(true, s.units.first, true, true, -1);
    gUnitListBuyBackdrop = 0;
    const std::vector<ClassEntry> classes = ClassList();
    if (!LayOutClassPage(s, classes)) return false;
    SetCurrentFont(gFontButton);
    if (s.firstClass > 0)
        AddShapeButtonKey(&gMenu, kFirstClassPageId, 33, 438, gButtonSheet, 20, '<', "First");
    if (s.nextClassPage >= 0)
        AddShapeButtonKey(&gMenu, kNextClassPageId, 160, 438, gButtonSheet, 20, '>', "Next");

    const zr::OobFormationType f = oobview::Formation(s.slot);
    SetCurrentFont(gFontLabel);
    gTextColourTables[0][9] = 243;
    if (gShowIDNos == 1)
        PrintAt(270, 36, "[%d] %.15s\n", s.slot, f.name);
    else
        PrintAt(270, 36, "%.15s\n", f.name);
    SetCurrentFont(gFontValue);
    gTextColourTables[0][9] = 240;
    // In this font the cost line of a large budget is wider than the room
    // right of x 270: it moves left, no further than the work list's column,
    // and where it is still too wide its second label is the shorter
    // "Points Left".
    char costLine[64];
    std::snprintf(costLine, sizeof costLine, "Cost: %u   Points Remaining: %u", unsigned(s.cost),
                  unsigned(PointsLeft()));
    if (kWorkListX + TextWidth(costLine) - 1 > kTextPanelRight)
        std::snprintf(costLine, sizeof costLine, "Cost: %u   Points Left: %u", unsigned(s.cost),
                      unsigned(PointsLeft()));
    const int costX = std::max(kWorkListX, std::min(270, kTextPanelRight - TextWidth(costLine)));
    PrintAt(int16_t(costX), 54, "%s\n", costLine);
    gTextColourTables[0][9] = 14;
    PrintAt(270, 64, "Experience Mod: %d  Morale Mod: %d \n\n", s.experienceMod, s.moraleMod);
    PrintWorkList();
    const int end = gTextCursorY;
    int32_t ox = 0, oy = 0;
    GetScreenOrigin(ox, oy);
    if (end < 175) ShowUnitPhoto(oobview::Unit(s.selected).picture, ox + 270, oy + 175);
    if (end < kPageTop) {
        gBuyExperienceMod = int8_t(s.experienceMod);
        gBuyMoraleMod = int8_t(s.moraleMod);
        // In a pane of its own over the text panel, so that no line of the
        // page runs into the unit list beside it or below the panel.
        SetPane(kPagePane, int16_t(ox + kWorkListX), int16_t(oy + kPageTop),
                int16_t(ox + kTextPanelRight + 1), int16_t(oy + kTextPanelBottom + 1));
        gCurrentPane = kPagePane;
        gPageOriginX = 0;
        gPageOriginY = 0;
        WeaponEncyclopaediaPage(s.selected, s.side, 1);
        gCurrentPane = kScreenPane;
    }
    SetCurrentFont(gFontButton);
    AddShapeButton(&gMenu, kBuyId, 33, 36, gButtonSheet, 5, "BUY");
    AddShapeButton(&gMenu, kExitId, 130, 36, gButtonSheet, 5, "EXIT");
    if (FormationTextExists(gScenario.nation[s.side & 1], s.slot))
        AddShapeButton(&gMenu, kInformationId, 35, 64, gButtonSheet, 15, "Information");
    AddShapeButton(&gMenu, kUnitDataId, 151, 64, gButtonSheet, 20, "Unit Data");
    if (gSupportDiscount) {
        SetCurrentFont(gFontValue);
        gTextColourTables[0][9] = 14;
        if (gArtilleryCommandMode == 1)
            PrintAt(50, 66, "D/S: %d%% cost", 75);
        else
            PrintAt(50, 66, "G/S: %d%% cost", 50);
    }
    SetDefaultTextColours();
    RefreshDisplayFor(5);
    return true;
}

void Act(BuyListState& s, int16_t id) {
    if (id >= kFirstUnitButtonId && id <= kLastUnitButtonId) {
        const std::size_t n = std::size_t(id - kFirstUnitButtonId);
        if (n >= s.buttonUnits.size()) return;
        s.selected = s.buttonUnits[n];
        SwapWorkListClass(s.selected);
        s.cost = WorkListCost(s.side, s.moraleMod, s.experienceMod);
        s.redraw = true;
        return;
    }
    if (ActOnUnitList(id, s.side, s.units, true)) {
        s.redraw = true;
        return;
    }
    switch (id) {
    case kBuyId:
        BuyFormation(s.side, s.slot);
        if (AllocateFormation(s.side) < 0) {
            s.done = true;
            return;
        }
        for (int i = kPurchaseListEntries - 1; i >= 0; --i) {
            if (gPurchaseList[i].unit <= 0) continue;
            if (IsAirClass(oobview::Unit(gPurchaseList[i].unit).unitClass) &&
                gAirControl[s.side & 1] == 0 && !gEditorMode)
                s.done = true;
            break;
        }
        break;
    case kInformationId:
        ShowFormationInfoText(gScenario.nation[s.side & 1], s.slot);
        break;
    case kUnitDataId:
        ShowOobUnitInfo(s.selected, gScenario.nation[s.side & 1]);
        break;
    case kFirstClassPageId:
        s.firstClass = 0;
        break;
    case kNextClassPageId:
        if (s.nextClassPage > 0) s.firstClass = s.nextClassPage;
        break;
    case kExitId:
        s.done = true;
        return;
    default:
        return;
    }
    s.redraw = true;
}

} // namespace

int WorkListCost(int side, int moraleMod, int experienceMod) {
    int32_t cost = 0;
    for (const PurchaseEntry& e : gPurchaseList) {
        if (e.unit <= 0) continue;
        int price = UnitCostForSide(oobview::Unit(e.unit).cost, side, moraleMod, experienceMod);
        if (gSupportDiscount)
            price = TruncatedProduct(price, gArtilleryCommandMode == 1 ? 0.75 : 0.5);
        cost += price;
    }
    return cost > 65535 ? 65535 : int(cost);
}

void SwapWorkListClass(int unit) {
    const int c = oobview::Unit(unit).unitClass;
    for (PurchaseEntry& e : gPurchaseList)
        if (e.unit > 0 && oobview::Unit(e.unit).unitClass == c) e.unit = int16_t(unit);
}

void ShowNoUnitsAvailable() {
    int32_t ox = 0, oy = 0;
    GetScreenOrigin(ox, oy);
    const int pane =
        OpenTempPane(int16_t(ox + 200), int16_t(oy + 200), int16_t(ox + 500), int16_t(oy + 230));
    if (pane < 0) return;
    GfxFill(gPaneTable[pane], 12);
    const int32_t savedPane = gCurrentPane;
    gCurrentPane = pane;
    gTextBackground = -1;
    SetCurrentFont(gFontValue);
    gTextColourTables[0][9] = 11;
    PrintAt(8, 8, "No units are available for this formation at this date!");
    PrintAt(8, 18, "           - Contact The OOB designer");
    PresentBackBuffer();
    WaitForInput(2000);
    gCurrentPane = savedPane;
    CloseTempPane(pane);
    SetDefaultTextColours();
}

void BuyListScreen(int side, int slot) {
    BuyListState s;
    s.side = side & 1;
    s.slot = slot;
    if (!LoadNationOob(gScenario.nation[s.side])) return;
    ClearActiveMenus();
    // An empty, dated-out or impossible slot leaves the work list empty:
    // the page then holds no unit and only the message shows.
    s.cost = slot >= 0 && slot < 1000 ? FormationCost(slot, s.side) : 0;
    if (slot < 0 || slot >= 1000)
        for (PurchaseEntry& e : gPurchaseList)
            e = {};
    s.selected = gPurchaseList[0].unit;
    const zr::OobFormationType f = oobview::Formation(slot);
    s.experienceMod = int8_t(f.expMod);
    s.moraleMod = int8_t(f.morMod);
    ClearMouseClicks();
    s.units.first = FirstUnitOfSide(s.side);
    // False when the page holds no unit: the screen then ends.
    const auto drawIfFlagged = [&s] {
        if (!s.redraw) return true;
        s.redraw = false;
        if (Draw(s)) return true;
        ShowNoUnitsAvailable();
        return false;
    };
    if (drawIfFlagged())
        RunScreenLoop([&](int16_t id) {
            Act(s, id);
            if (s.done) return false;
            // Redrawn at once, so a click that follows finds the new buttons.
            if (s.redraw) {
                if (!drawIfFlagged()) return false;
                PollMenuInput(0); // the hover of the new buttons, for the status line
            }
            ShowScreenPass();
            return true;
        });
    gPreviewPhotoX = 240;
    gPreviewPhotoY = 40;
    gPreviewPanelX = 235;
    gPreviewPanelY = 120;
    CloseButtonMenu(&gMenu);
    ClearMouseClicks();
    ClearActiveMenus();
}
