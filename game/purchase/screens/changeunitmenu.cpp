/*
 * Runs a screen on which one of a side's units is picked and turned into another unit type.
 * ChangeUnitMenu holds one ChangeState for the visit: Draw rebuilds the candidate list and the
 * buttons from it, and Act maps a pressed id back onto that list, changes the unit or the view,
 * and flags a redraw. Ids are only positions in the list last drawn, so a change must be followed
 * by a Draw before the next input is acted on. Campaign and editor share this path but filter
 * candidates by different rules.
 */
#include "purchase/screens/changeunitmenu.h"

#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/oobcache.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/mapview/mapcursor.h"
#include "platform/palcycle.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "purchase/rules/nationratings.h"
#include "purchase/rules/oobview.h"
#include "purchase/screens/purchasemode.h"
#include "purchase/screens/unitlistpanel.h"
#include "shell/screens/shellscreens.h"

#include <algorithm>

namespace {

enum : int16_t {
    kFirstCandidateId = 2,
    kMoreId = 1000,
    kPreviousId = 1001,
    kArmourId = 2001, // .. 2004 Misc
    kChangeAllId = 2098,
    kExitId = 2099,
};
constexpr int kShownCandidates = 20;
// The editor's category of a class category (carriers under Misc).
constexpr int kChangeGroupPage[8] = {0, 1, 4, 2, 3, 3, 4, 2};

bool IsSpg(int c) {
    return ClassIn(c, {18, 19, 21, 22, 38, 39, 52, 128, 130, 137, 139});
}
bool IsArmouredCar(int c) {
    return ClassIn(c, {11, 108, 230, 240});
}
bool IsMotorcycle(int c) {
    return ClassIn(c, {49, 187, 188});
}
constexpr int kFoVehicle = 57;

// Either end of the change can rule it out: a fixed-wing class, or class 42 or 54, is refused both
// as the old class and as the new. Past that only the new class counts, except that player one's
// headquarters also finds category 1 types under category 3. Fortification classes are kept out of
// 2 and let into 4.
bool EditorAllows(int u, int c, int category, bool playerOneHq) {
    if (IsFixedWingClass(u) || IsFixedWingClass(c) || u == 54 || u == 42 || c == 54 || c == 42)
        return false;
    const int d = ChangeCategoryOfClass(c);
    switch (category) {
    case 1:
        return d == 1 && c != 0 && c != 254;
    case 2:
        return d == 2 && !IsFortificationClass(c);
    case 3:
        return d == 3 || (d == 1 && playerOneHq);
    case 4:
        return d == 4 || IsFortificationClass(c);
    default:
        return false;
    }
}

// The order of the tests matters: the barred target classes hold even for headquarters, and
// headquarters then takes any other class that is not naval before the unit's own kind is looked
// at.
bool CampaignAllows(int u, bool headquarters, int c, bool naval) {
    if (ClassIn(c, {0, 41, 42, 43, 44, 46, 47, 48, 50, 54, 55, 60, 61, 62, 228, 243, 254, 255}))
        return false;
    if (headquarters) return !naval;
    if (u == 53) return false;
    const int g = ClassCategoryOf(u), gc = ClassCategoryOf(c);
    auto groupIn = [gc](std::initializer_list<int> set) { return ClassIn(gc, set); };
    if (g == kCatArmour) {
        if (IsSpg(u)) return !naval && groupIn({1, 2, 3, 7});
        if (IsArmouredCar(u)) return groupIn({1, 2});
        if (u == kFoVehicle)
            return !naval && (c == kFoVehicle || IsFootObserverClass(c) || groupIn({2, 3, 7}));
        return gc == 1;
    }
    // Tested ahead of the carrier and soft branch, which would otherwise decide for a motorcycle
    // class whose category is one of those, and by a different set.
    if (IsMotorcycle(u)) return ClassIn(c, {11, 32, 108, 230, 240}) || groupIn({2, 4});
    if (g == kCatCarrier || g == kCatSoft)
        return groupIn({2, 6}) || ClassIn(c, {11, 32, 49, 108, 187, 188, 230, 240});
    if (g == kCatGun || g == kCatArtillery) {
        if (naval) return false;
        if (g == kCatArtillery && IsAnyMachineGunClass(c)) return false;
        return groupIn({3, 7}) || IsSpg(c) || c == 133 || c == 181 || IsAnyMachineGunClass(c) ||
               IsFootObserverClass(c) || c == kFoVehicle;
    }
    if (g == kCatInfantry || g == kCatSupport) {
        if (groupIn({4, 5})) return true;
        if (IsFootObserverClass(u) && c == kFoVehicle) return true;
        return IsAnyMachineGunClass(u) && gc == kCatGun && !naval;
    }
    return false;
}

bool ServesAtDate(const zr::OobUnitType& t) {
    return oobview::ServesAtBattleDate(t);
}

// State of one visit. select asks the next Draw to take the category from the unit, and Act sets
// it after another unit is picked; candidates and offset describe the list on screen, which Act
// needs to turn an id into a type.
struct ChangeState {
    int unit = -1;
    int side = 0;
    int category = 1;
    int offset = 0;
    bool changeAll = false;
    bool select = true;
    std::vector<int16_t> candidates;
    UnitListPages units;
    bool redraw = true, done = false;
};

void Select(ChangeState& s) {
    s.category = ChangeCategoryOfClass(gUnit[s.unit].unitClass);
    ClearButtonHelp();
    gPreviewPhotoOn = 1;
    gPreviewPanelOn = 1;
    s.select = false;
}

void Draw(ChangeState& s) {
    if (s.select) Select(s);
    s.candidates = ChangeCandidates(s.unit, s.category);
    // A list that has shrunk below the part shown (a change cost points, or
    // a shorter category) starts again at its head rather than show nothing.
    if (s.offset >= int(s.candidates.size())) s.offset = 0;
    std::fill(gPreviewPicture, gPreviewPicture + kPreviewEntries, int16_t(0));
    std::fill(gPreviewUnit, gPreviewUnit + kPreviewEntries, int16_t(0));
    ShowSoleMenu(&gMenu);
    int32_t ox = 0, oy = 0;
    GetScreenOrigin(ox, oy);
    SetStatusPane(int16_t(ox + 66), int16_t(oy + 4), int16_t(ox + 572), int16_t(oy + 20));
    RequireButtonSheet("batbut.shp");
    gCurrentPane = 5;
    gTextBackground = -1;
    CreateButtonMenu(&gMenu, 10, 40, -1, "\n");
    // Set before UnitListPanel draws, since the panel's backdrop depends on it; the loop clears it
    // again before acting on input.
    gChangeUnitMode = 1;
    s.units.next = UnitListPanel(true, s.units.first, true, true, int16_t(s.unit));
    SetCurrentFont(GameFont(kFontZr7));
    gTextColourTables[0][9] = 243;
    PrintAt(67, 44, "CHANGE UNIT MENU");
    SetCurrentFont(gFontValue);
    if (!gEditorMode) PrintAt(45, 59, "Spend: %d\n", int(gMoney));
    gTextColourTables[0][9] = 1;
    PrintAt(38, 76, "   SELECT UNIT TYPE");
    // With 45 candidates and offset 40 the end is min(45, 60) = 45, so five are shown, under ids 2
    // to 6.
    const int shownEnd = std::min(int(s.candidates.size()), s.offset + kShownCandidates);
    int y = 88;
    for (int i = s.offset; i < shownEnd; ++i) {
        // Help and previews only for the candidates shown: ids of a long
        // list would otherwise reach the menu's own buttons.
        const int16_t id = int16_t(kFirstCandidateId + (i - s.offset));
        const zr::OobUnitType& t = oobview::Unit(s.candidates[std::size_t(i)]);
        // A gun with speed 0 is marked by one asterisk, or by two when its size is above 2: size 2
        // gives one, size 3 gives two.
        if (ClassCategoryOf(t.unitClass) == kCatGun && t.speed == 0)
            AddTextButtonAt(id, 40, int16_t(y), &gMenu, t.size > 2 ? "  %.15s**" : "  %.15s*",
                            t.name);
        else
            AddTextButtonAt(id, 40, int16_t(y), &gMenu, "  %.15s", t.name);
        SetButtonHelp(id, "%.15s", t.name);
        gPreviewPicture[id - 2] = int16_t(t.picture);
        gPreviewUnit[id - 2] = s.candidates[std::size_t(i)];
        y += 14;
    }
    // Twenty rows of 14 from 88 put this button at 368 and Previous at 382, clear of Exit at 400.
    if (shownEnd < int(s.candidates.size())) {
        AddTextButtonAt(kMoreId, 40, int16_t(y), &gMenu, "  More units");
        SetButtonHelp(kMoreId, "Show more unit types");
        y += 14;
    }
    if (s.offset > 0) {
        AddTextButtonAt(kPreviousId, 40, int16_t(y), &gMenu, "  Previous");
        SetButtonHelp(kPreviousId, "Show previous unit types");
    }
    SetCurrentFont(gFontButton);
    if (gEditorMode) {
        struct Category {
            int16_t id, x, y;
            const char *caption, *help;
        } categories[4] = {{2001, 237, 367, "Armour", "Select Armoured Units"},
                           {2003, 357, 367, "Infantry", "Select Infantry Type Units"},
                           {2002, 237, 400, "Artillery", "Select Gun and Artillery Units"},
                           {2004, 357, 400, "Misc", "Select Miscellaneous Units"}};
        for (const Category& c : categories) {
            AddShapeButton(&gMenu, c.id, c.x, c.y, gButtonSheet, 5, "%s", c.caption);
            SetButtonHelp(c.id, "%s", c.help);
        }
    }
    AddShapeButton(&gMenu, kExitId, 50, 400, gButtonSheet, 5, "Exit");
    SetButtonHelp(kExitId, "Exit Change unit screen");
    if (!gEditorMode) {
        AddShapeButton(&gMenu, kChangeAllId, 150, 400, gButtonSheet, 5, "%s",
                       s.changeAll ? "Change All" : "Change One");
        SetButtonHelp(kChangeAllId, "%s",
                      s.changeAll ? "Change the selected unit AND all others of its OOB type "
                                  : "Change only the selected unit");
    }
    SetDefaultTextColours();
    RefreshDisplayFor(5);
}

void Act(ChangeState& s, int16_t id) {
    // Act sees the list as last drawn, where offset is either inside it or 0, so this is 0 for an
    // empty list and no candidate id then matches.
    const int shown = std::min(kShownCandidates, int(s.candidates.size()) - s.offset);
    if (id >= kFirstCandidateId && id < kFirstCandidateId + shown) {
        const int type = s.candidates[std::size_t(s.offset + id - kFirstCandidateId)];
        if (s.changeAll)
            ChangeAllOfType(s.unit, type, s.side);
        else
            ChangeUnitTo(s.unit, type);
    } else if (id >= kDeleteFormationId && id < kDeleteFormationId + kMaxUnits) {
        // The id is a base plus the unit's index. A press here picks that unit as the one to
        // change; a free slot or a unit of the other side is ignored without a redraw.
        const int u = id - kDeleteFormationId;
        if (!IsUnitSlot(u) || !gUnit[u].inUse || gUnit[u].side != s.side) return;
        s.unit = u;
        s.select = true;
    } else if (gEditorMode && id >= kArmourId && id <= kArmourId + 3) {
        // The list of the new category opens as far on as the last one was.
        s.category = id - kArmourId + 1;
    } else {
        switch (id) {
        case kMoreId:
            s.offset += kShownCandidates;
            break;
        case kPreviousId:
            s.offset = 0;
            break;
        case kPreviousUnitsId:
        case kNextUnitsId:
        case kFirstUnitsId:
            ActOnUnitList(id, s.side, s.units, false);
            if (id == kFirstUnitsId) s.offset = 0;
            break;
        case kChangeAllId:
            if (gEditorMode) return;
            s.changeAll = !s.changeAll;
            break;
        case kExitId:
            s.done = true;
            return;
        default:
            return;
        }
    }
    s.redraw = true;
}

} // namespace

// The mask keeps the index inside the eight entries. Class category 2, for example, gives 4, so it
// comes under Misc, and 7 gives 2, Artillery.
int ChangeCategoryOfClass(int unitClass) {
    return kChangeGroupPage[ClassCategoryOf(unitClass) & 7];
}

// Puts the 1000 unit types into buckets by class and reads the buckets in class order, so the list
// runs by class and, within a class, by slot, without a sort. An unused unit gives an empty list.
// The order of battle of the unit's nation must already be loaded.
std::vector<int16_t> ChangeCandidates(int unit, int category) {
    std::vector<int16_t> list;
    if (!IsUnitSlot(unit) || !gUnit[unit].inUse) return list;
    const UnitRecord& x = gUnit[unit];
    const int side = x.side & 1, nation = gScenario.nation[side], u = x.unitClass;
    const bool headquarters = unit == FirstUnitOfSide(side);
    const bool playerOneHq = unit == FirstUnitOfSide(0);
    std::vector<int16_t> byClass[kUnitClasses];
    for (int k = 0; k < 1000; ++k)
        byClass[oobview::Unit(k).unitClass].push_back(int16_t(k));
    for (int c = gEditorMode ? 0 : 1; c < kUnitClasses; ++c)
        for (int16_t k : byClass[c]) {
            const zr::OobUnitType& t = oobview::Unit(k);
            // Classes 41 and 42 skip the nation test, but the rules below still refuse 42 in both
            // modes and 41 in the campaign.
            if (t.nation != nation && c != 41 && c != 42) continue;
            if (!ServesAtDate(t)) continue;
            // Types dearer than the purse are left out and one that costs exactly gMoney stays, so
            // the list can shrink after a paid change.
            if (!gEditorMode && UnitCostForSide(t.cost, side, 0, 0) > gMoney) continue;
            const bool naval = oobview::WeaponClass(t.weapon[0]) == 10;
            if (gEditorMode ? !EditorAllows(u, c, category, playerOneHq)
                            : !CampaignAllows(u, headquarters, c, naval))
                continue;
            list.push_back(k);
        }
    return list;
}

void ChangeUnitMenu(int unit) {
    if (!IsUnitSlot(unit) || !gUnit[unit].inUse) return;
    ChangeState s;
    s.unit = unit;
    s.side = gUnit[unit].side & 1;
    StopPaletteCycling();
    ClearActiveMenus();
    ClearMouseClicks();
    gActiveSide = int16_t(s.side);
    s.units.first = FirstUnitOfSide(s.side);
    ComputeScreenLayout();
    // Candidates are read from the loaded order of battle, so this comes before the first Draw.
    LoadNationOob(gScenario.nation[s.side]);
    const auto drawIfFlagged = [&s] {
        if (!s.redraw) return;
        s.redraw = false;
        Draw(s);
    };
    // The hover previews stand in this page's places only while the menu is
    // polled and the status line drawn.
    const auto previewsHere = [] {
        FrameRect(gPaneTable[kScreenPane], kChangeMenuPhotoFrame.x0, kChangeMenuPhotoFrame.y0,
                  kChangeMenuPhotoFrame.x1, kChangeMenuPhotoFrame.y1, 14);
        // One pixel inside the frame: 160 wide from 267 ends at 426 and 80 high from 24 ends at
        // 103, just short of the far corner (427, 104).
        gPreviewPhotoX = int16_t(kChangeMenuPhotoFrame.x0 + 1);
        gPreviewPhotoY = int16_t(kChangeMenuPhotoFrame.y0 + 1);
        gPreviewPanelX = 245;
        gPreviewPanelY = 120;
        gChangeUnitMode = 1;
    };
    drawIfFlagged();
    RunScreenLoop(previewsHere, [&](int16_t id) {
        // A pass without input draws the status line while the previews still have this page's
        // places, so it stands before they are moved.
        if (id < 0) UpdateStatusLine(243, 0);
        gPreviewPhotoX = 240;
        gPreviewPhotoY = 40;
        gPreviewPanelX = 210;
        gPreviewPanelY = 120;
        gChangeUnitMode = 0;
        // Esc does nothing here: Exit is the only way out.
        if (id != kEscapeId) Act(s, id);
        if (s.done) return false;
        // Redrawn at once, so a click that follows finds the new buttons.
        drawIfFlagged();
        PresentBackBuffer();
        return true;
    });
    // The loop's result is not looked at, so this clean-up serves both Exit and a closed window.
    gPreviewPanelOn = 0;
    gPreviewPhotoOn = 0;
    gChangeUnitMode = 0;
    SetPageStatusPane();
    CloseButtonMenu(&gMenu);
    ClearMouseClicks();
    ClearActiveMenus();
}
