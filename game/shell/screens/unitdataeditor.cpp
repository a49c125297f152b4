#include "shell/screens/unitdataeditor.h"

#include "combat/rules/strengthicons.h"
#include "common/oobfile.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/leader.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/rules/unitedits.h"
#include "data/rules/unithardware.h"
#include "data/scenario.h"
#include "data/servicedates.h"
#include "data/unitclass.h"
#include "data/uniticons.h"
#include "data/unitrecord.h"
#include "platform/filehelpers.h"
#include "platform/input.h"
#include "platform/palcycle.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/prompts.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "platform/toolkit/waits.h"
#include "shell/screens/leadereditor.h"
#include "shell/screens/shellscreens.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

enum : int16_t {
    kNameId = 2,
    kFirstWeaponId = 3, // 3..6: weapon slots 1..4
    kSpeedId = 7,
    kSizeId = 8,
    kRadioId = 9,
    kMenId = 10,
    kFirstArmourId = 11, // 11..17: the armour faces
    kExperienceId = 18,
    kMoraleId = 19,
    kCostId = 20,
    kUnitLeaderId = 21,
    kFormationLeaderId = 22,
    kFireControlId = 23,
    kExitId = 24,
    kMiscellaneousId = 27,
    kCloneId = 30,
};

// Weapon numbers of an order of battle; a byte holds the number.
constexpr int kLastWeaponNumber = zr::kOobWeapons - 1;
// The light red of the ratings: the palette's darker reds do not show on the
// display's green.
constexpr uint8_t kRatingsInk = 76;
constexpr int kArtilleryClass = 10;
constexpr int kNavalGunClass = 10;
// The list: rows as far apart as the list font's lines (rows 8 pixels apart
// would print the names over each other), four columns of them, enough for
// every weapon from 1 to 99 and from 100 on.
constexpr int kListRows = 26, kListColumns = 4, kListEntries = kListRows * kListColumns;
constexpr int kListTop = 70, kListRowStep = 12;
constexpr int kListColumnX[kListColumns] = {50, 185, 320, 455};

struct EditorState {
    int16_t unit = 0;
    int side = 0;
    int16_t unitLeader = -1;
    int16_t formationLeader = -1;
    bool redraw = true, done = false;
};

// The armour faces: the location the HE, AP and SABOT bytes are edited on,
// the further location that shares them (-1 none), the prompts.
struct ArmourFace {
    int location, twin;
    const char* steel;
    const char* heat;
};
constexpr ArmourFace kArmourFaces[] = {
    {0, -1, "Armour - Front Hull : ", "Armour - Front Hull (HEAT) :\t"},
    {1, 2, "Armour - Side Hull : ", "Armour - Side Hull (HEAT) : "},
    {3, -1, "Armour - Rear Hull : ", "Armour - Rear Hull (HEAT) : "},
    {4, -1, "Armour - Front Turret : ", "Armour - Front Turret (HEAT) :\t"},
    {5, 6, "Armour - Side Turret : ", "Armour - Side Turret (HEAT) : "},
    {7, -1, "Armour - Rear Turret : ", "Armour - Rear Turret (HEAT) : "},
    {8, -1, "Armour - Top : ", "Armour - Top (HEAT) : "},
};

struct MenuLine {
    int16_t id;
    const char* caption;
    const char* help;
};
constexpr MenuLine kMenuLines[] = {
    {kNameId, " Name\n", "Type in New Unit Name\n"},
    {3, " Weapon 1\n", "Change Weapon #1\n"},
    {4, " Weapon 2\n", "Change Weapon #2\n"},
    {5, " Weapon 3\n", "Change Weapon #3\n"},
    {6, " Weapon 4\n\n", "Change Weapon #4\n"},
    {kSpeedId, " Speed\n", "Change the Unit's Speed\n"},
    {kSizeId, " Size\n", "Change the Unit's Size (1-6)\n"},
    {kRadioId, " Radio\n", "Set to 1 if Unit has a Radio\n"},
    {kFireControlId, " Fire Control\n", "Set the Fire Control Rating for the Main Gun"},
    {kMenId, " Men\n\n", "Change the Number of Men in the Unit\n"},
    {11, " Armour - Front Hull\n", "Change the Front Hull Armour\n"},
    {12, " Armour - Side Hull\n", "Change the Side Hull Armour\n"},
    {13, " Armour - Rear Hull\n", "Change the Rear Hull Armour\n"},
    {14, " Armour - Front Turret\n", "Change the Front Turret Armour\n"},
    {15, " Armour - Side Turret\n", "Change the Side Turret Armour\n"},
    {16, " Armour - Rear Turret\n", "Change the Rear Turret Armour\n"},
    {17, " Armour - Top\n\n", "Change the Top Armour\n"},
    {kExperienceId, " Experience\n", "Change the Unit Experience\n"},
    {kMoraleId, " Morale\n", "Change the Unit Morale\n"},
    {kCostId, " Cost\n\n", "Change the Unit Value\n"},
    {kMiscellaneousId, "Miscellaneous", "Edit Misc Data items"},
};

struct PageButton {
    int16_t id, x;
    const char* caption;
    const char* help;
};
constexpr PageButton kPageButtons[] = {
    {kCloneId, 58, "Clone", "Update all examples of this unit to these values"},
    {kUnitLeaderId, 190, "Unit Leader", "Edit Unit Leader Data\n"},
    {kFormationLeaderId, 322, "Formation Leader", "Edit Formation Leader Data\n"},
    {kExitId, 454, "Exit", "Exit and Return to the Map\n"},
};
// The value editors on the top line; Esc keeps the field as it was, so a
// designer who backs out of a prompt does not wipe the value to 0.
bool AskByte(uint8_t current, const char* label, uint8_t& answer) {
    bool cancelled = false;
    answer = EditByteValue(kTopLinePane, label, current, &cancelled);
    return !cancelled;
}

void EditByte(int16_t unit, UnitByte field, const char* label) {
    uint8_t v = 0;
    if (AskByte(UnitByteOf(unit, field), label, v)) SetUnitByte(unit, field, v);
}

void EditRounds(int16_t unit, int slot, int ammo, const char* label) {
    uint8_t v = 0;
    if (AskByte(gUnit[unit].ammo[slot][ammo], label, v)) SetWeaponRounds(unit, slot, ammo, v);
}

// The commands that edit byte fields one after another, in their order.
struct ByteCommand {
    int16_t id;
    UnitByte field;
    const char* label;
};
constexpr ByteCommand kByteCommands[] = {
    {kSpeedId, UnitByte::Speed, "New Speed : "},
    {kSpeedId, UnitByte::SwimSpeed, "New Water Speed: "},
    {kSizeId, UnitByte::Size, "New Size : "},
    {kRadioId, UnitByte::Radio, "Radio 0=NO 1=YES : "},
    {kMenId, UnitByte::Men, "Number of Men : "},
    {kExperienceId, UnitByte::Experience, "Unit Experience :"},
    {kMoraleId, UnitByte::Morale, "Unit Morale : "},
    {kFireControlId, UnitByte::FireControl, "Fire Control Rating : "},
    {kFireControlId, UnitByte::RangeFinder, "Range Finder Rating: "},
    {kFireControlId, UnitByte::Stabiliser, "Stabiliser Rating: "},
    {kFireControlId, UnitByte::RateOfFire, "Rate of Fire: "},
    {kFireControlId, UnitByte::Vision, "Vision : "},
};

// True when the id is one of those commands, after running it.
bool EditByteCommand(int16_t unit, int16_t id) {
    bool ran = false;
    for (const ByteCommand& c : kByteCommands)
        if (c.id == id) {
            EditByte(unit, c.field, c.label);
            ran = true;
        }
    return ran;
}

// A byte field edited as a signed number: held to 0..255, so a negative
// answer stores 0 and not a large value.
bool EditSignedByte(uint8_t start, const char* label, uint8_t& result) {
    bool cancelled = false;
    const int16_t v = EditSignedValue(kTopLinePane, label, int16_t(start), &cancelled);
    if (cancelled) return false;
    result = uint8_t(std::clamp<int>(v, 0, 255));
    return true;
}

// An icon or picture number (a 16-bit field, so passed by value).
int16_t EditNumber(int16_t value, const char* label) {
    bool cancelled = false;
    const uint16_t v = EditUnsignedValue(kTopLinePane, label, uint16_t(value), &cancelled);
    return cancelled ? value : int16_t(v);
}

void EditArmour(int16_t unit, const ArmourFace& f) {
    const UnitRecord& u = gUnit[unit];
    uint8_t steel = 0;
    if (EditSignedByte(u.armour[f.location][kAmmoSabot], f.steel, steel))
        SetUnitSteelArmour(unit, f.location, f.twin, steel);
    const int heatFrom = f.twin >= 0 ? f.twin : f.location;
    uint8_t heat = 0;
    if (EditSignedByte(u.armour[heatFrom][kAmmoHeat], f.heat, heat))
        SetUnitHeatArmour(unit, f.location, f.twin, heat);
}

void EditCost(int16_t unit) {
    bool cancelled = false;
    const int16_t v = EditSignedValue(kTopLinePane, "Unit Cost : ", gUnit[unit].cost, &cancelled);
    if (!cancelled) SetUnitCost(unit, v);
}

void EditName(int16_t unit) {
    const UnitRecord& u = gUnit[unit];
    FillPaneRecorded(kTopLinePane, 12);
    gCurrentPane = kTopLinePane;
    char line[kPromptBufferSize] = {};
    std::memcpy(line, u.name, strnlen(u.name, sizeof u.name));
    if (!PromptText(kTopLinePane, line, "New Name : ", 0, kPromptBufferSize, 3, 3)) return;
    SetUnitName(unit, line);
}

// Asks for a weapon number until it names one: -1, -2 and -3 show the
// list from weapon 1, 100 and 200; a number beyond the order of battle
// (which has no weapon behind it) shows it again rather than arming the
// unit with nothing; 0 or another negative number empties the slot; Esc
// keeps it as it was, so backing out does not disarm the unit.
void ChooseWeapon(EditorState& s, int slot) {
    const int16_t unit = s.unit;
    const UnitRecord& u = gUnit[unit];
    const int nation = gScenario.nation[s.side & 1];
    LoadNationOob(nation);
    int16_t page = 1;
    char label[40];
    std::snprintf(label, sizeof label, "Weapon %d ID : ", slot + 1);
    int16_t answer = 0;
    for (;;) {
        ShowWeaponPickList(u.unitClass, page);
        answer = PromptNumber(kTopLinePane, label);
        if (answer == kPromptCancelled) return;
        if (answer >= -3 && answer <= -1) {
            page = int16_t(-answer);
            continue;
        }
        if (answer > kLastWeaponNumber) continue;
        break;
    }
    if (answer <= 0) {
        EmptyWeaponSlot(unit, slot);
        return;
    }
    // No room in the weapon cache: the slot stays.
    if (!ArmWeaponSlot(unit, slot, nation, answer)) return;
    std::snprintf(label, sizeof label, "Weapon %d HE Ammo : ", slot + 1);
    EditRounds(unit, slot, kAmmoHe, label);
    std::snprintf(label, sizeof label, "Weapon %d AP Ammo : ", slot + 1);
    EditRounds(unit, slot, kAmmoAp, label);
    if (slot == 0) {
        uint8_t smoke = 0;
        if (EditSignedByte(u.smokeRounds, "Smoke Ammo : ", smoke))
            SetUnitByte(unit, UnitByte::SmokeRounds, smoke);
        EditByte(unit, UnitByte::SmokeDischarger, "Smoke Discharger Shots:");
        EditRounds(unit, 0, kAmmoSabot, "Sabot Ammo : ");
        EditRounds(unit, 0, kAmmoHeat, "HEAT Ammo : ");
    }
    MarkUnitEdited(unit);
}

void EditMiscellaneous(int16_t unit) {
    const UnitRecord& u = gUnit[unit];
    EditByte(unit, UnitByte::LoadCost, "Cost to Carry: ");
    EditByte(unit, UnitByte::LiftCapacity, "Carry Capacity: ");
    uint8_t damage = uint8_t(std::clamp<int>(u.damage, 0, 255));
    bool cancelled = false;
    damage = EditByteValue(kTopLinePane, "Damage Unit this amount: ", damage, &cancelled);
    if (!cancelled) SetUnitDamage(unit, damage);
    EditByte(unit, UnitByte::ProtectedCarrier, "0=Passengers are riders, else APC: ");
    EditByte(unit, UnitByte::Survivability, "Survivability: ");
    const int16_t icon = EditNumber(u.icon, "Unit Normal Icon : ");
    const int16_t winterIcon = EditNumber(u.winterIcon, "Unit Winter Icon : ");
    const int16_t desertIcon = EditNumber(u.desertIcon, "Unit Desert Icon : ");
    const int16_t picture = EditNumber(u.picture, "Unit Picture : ");
    SetUnitPictures(unit, icon, winterIcon, desertIcon, picture);
    KeepRadioAsFlag(unit);
}

void AskClone(EditorState& s) {
    FillPaneRecorded(kTopLinePane, 12);
    gCurrentPane = kTopLinePane;
    PrintAt(16, 1, "Update all unit hardware to these values Y/N? ");
    RefreshDisplay();
    WaitForKeyOrClick();
    const int16_t key = gLastKey;
    gLastKey = 0;
    if (key == 'y' || key == 'Y') CloneUnitHardware(s.unit);
}

// A unit without a leader, or a formation whose headquarters has none,
// has no leader page to open: the button then does nothing.
void OpenLeader(int16_t leader) {
    if (IsLeaderSlot(leader)) EditLeaderData(uint16_t(leader));
}

// The left column: the unit's name, weapons, ammunition, armour and ratings.
void DrawData(const EditorState& s) {
    const UnitRecord& u = gUnit[s.unit];
    SetCurrentFont(gFontValue);
    SetTextInk(14);
    PrintAt(73, 145, "%s%d> ", FormationLetters(u.formation), u.formPosition);
    PrintAtCursor("%.15s \n", u.name);
    // The data in the list font too, its labels in proportional letters and
    // its groups told apart by their colours alone, so that the column fits
    // between the photograph and the page's buttons.
    gFixedPitch = 0;
    SetTextInk(10);
    PrintAt(75, gTextCursorY, "Weapon\n");
    for (int w = 0; w < kWeaponSlots; ++w) {
        const int y = gTextCursorY;
        const WeaponRecord* r = WeaponAt(u.weapon[w]);
        // A slot whose cache entry is gone shows as empty, like an empty slot.
        if (u.weapon[w] < 0 || !r) {
            PrintAt(75, y, "  -  \n");
            continue;
        }
        PrintAt(75, y, "%.15s ", r->name);
        PrintAt(200, y, "he %d", u.ammo[w][kAmmoHe]);
        PrintAt(260, y, "ap %d\n", u.ammo[w][kAmmoAp]);
    }
    SetTextInk(118);
    int y = gTextCursorY;
    PrintAt(75, y, "Smoke Ammo");
    PrintAt(200, y, "SD ");
    // The count at 215: a three-digit count at 210 would run into the "D"
    // of "SD" in the list font.
    PrintAt(215, y, "%3d ", u.smokeDischarger);
    PrintAt(170, y, "%3d\n", u.smokeRounds);
    struct Row {
        const char* label;
        int value;
    };
    auto rows = [](std::initializer_list<Row> list) {
        for (const Row& r : list) {
            const int ry = gTextCursorY;
            PrintAt(75, ry, "%s", r.label);
            PrintAt(170, ry, "%3d\n", r.value);
        }
    };
    rows({{"Sabot Ammo", u.ammo[0][kAmmoSabot]}});
    y = gTextCursorY;
    PrintAt(75, y, "HEAT Ammo");
    PrintAt(170, y, "%3d\n", u.ammo[0][kAmmoHeat]);
    SetTextInk(242);
    y = gTextCursorY;
    auto a = [&](int l, int t) { return u.armour[l][t]; };
    PrintAt(75, y, "Armour Hull   ");
    PrintAt(170, y, "%2d[%d] %2d[%d] %2d[%d]\n", a(0, kAmmoAp), a(0, kAmmoHeat), a(1, kAmmoAp),
            a(1, kAmmoHeat), a(3, kAmmoAp), a(3, kAmmoHeat));
    y = gTextCursorY;
    PrintAt(75, y, "Armour Turret ");
    PrintAt(170, y, "%2d[%d] %2d[%d] %2d[%d] %d[%d]\n", a(4, kAmmoAp), a(4, kAmmoHeat),
            a(5, kAmmoAp), a(5, kAmmoHeat), a(7, kAmmoAp), a(7, kAmmoHeat), a(8, kAmmoAp),
            a(8, kAmmoHeat));
    rows({{"Speed", u.speed}, {"Men ", u.men}});
    y = gTextCursorY;
    PrintAt(75, y, "Radio ");
    PrintAt(170, y, "%3d\n", u.radio);
    SetTextInk(15);
    y = gTextCursorY;
    PrintAt(75, y, "Fire Control ");
    PrintAt(170, y, "%3d\n", u.fireControl);
    SetTextInk(kRatingsInk);
    rows({{"Exp ", u.experience}, {"Morale ", u.morale}, {"Size ", u.size}, {"Cost ", u.cost}});
    y = gTextCursorY;
    PrintAt(75, y, "Class ");
    PrintAt(170, y, "%s\n", gUnitClassNames[u.unitClass]);
    gFixedPitch = 1;
}

// The menu: plain captions in the list font, one a line, so that the
// twenty-one commands fit the column above the page's buttons.
void DrawMenu() {
    gLeftMargin = 380;
    gMinButtonWidth = 200;
    SetTextInk(10);
    SetCurrentFont(gFontButton);
    CreateButtonMenu(&gMenu, 380, 40, -1, "       EDIT UNIT DATA\n");
    SetCurrentFont(gFontValue);
    {
        const PlainRowButtons plain(0);
        for (const MenuLine& m : kMenuLines)
            AddNumberedButton(m.id, &gMenu, "%s", m.caption);
    }
    for (const MenuLine& m : kMenuLines)
        SetButtonHelp(m.id, "%s", m.help);
}

void Draw(EditorState& s) {
    const UnitRecord& u = gUnit[s.unit];
    ShowSoleMenu(&gMenu);
    gFixedPitch = 1; // again after the leader page, which leaves it off
    SetSideAlignment();
    SetUnitSideAndIcons(s.side, s.unit);
    UpdateUnitDamageIcon(s.unit);
    SetPageStatusPane();
    RequireButtonSheet("BATTLE.SHP");
    ShowGraphicsPicture("BIGLCD10.SHP");
    gTextBackground = -1;
    gCurrentPane = kScreenPane;
    DrawMenu();
    DrawData(s);
    int32_t ox = 0, oy = 0;
    GetScreenOrigin(ox, oy);
    ShowUnitPhoto(u.picture, ox + 115, oy + 55);
    SetCurrentFont(gFontButton);
    for (const PageButton& b : kPageButtons) {
        AddShapeButton(&gMenu, b.id, b.x, 395, gButtonSheet, 8, "%s", b.caption);
        SetButtonHelp(b.id, "%s", b.help);
    }
    SetDefaultTextColours();
    RefreshDisplayFor(kScreenPane);
    s.redraw = false;
}

void Act(EditorState& s, int16_t id) {
    if (id < 0) return;
    const int16_t unit = s.unit;
    s.redraw = true;
    const int32_t savedMargin = gLeftMargin;
    switch (id) {
    case kNameId:
        EditName(unit);
        break;
    case kCostId:
        EditCost(unit);
        break;
    case kUnitLeaderId:
        OpenLeader(s.unitLeader);
        break;
    case kFormationLeaderId:
        OpenLeader(s.formationLeader);
        break;
    case kMiscellaneousId:
        EditMiscellaneous(unit);
        break;
    case kCloneId:
        AskClone(s);
        break;
    case kExitId:
    case kEscapeId:
        s.done = true;
        break;
    default:
        if (EditByteCommand(unit, id)) break;
        if (id >= kFirstWeaponId && id < kFirstWeaponId + kWeaponSlots)
            ChooseWeapon(s, id - kFirstWeaponId);
        else if (id >= kFirstArmourId && id < kFirstArmourId + 7)
            EditArmour(unit, kArmourFaces[id - kFirstArmourId]);
        else
            s.redraw = false;
        break;
    }
    gLeftMargin = int16_t(savedMargin);
    gCurrentPane = kScreenPane;
}

bool ListsWeapon(const zr::OobWeapon& w, int unitClass) {
    const bool artillery = unitClass == kArtilleryClass || unitClass == 155 || unitClass == 156;
    if (w.weaponClass == 0 || w.warhead == 0) return false;
    if (w.weaponClass == kNavalGunClass && !artillery) return false;
    return !artillery || w.weaponClass >= 6;
}

} // namespace

void ShowWeaponPickList(int16_t unitClass, int16_t page) {
    gFixedPitch = 1;
    gCurrentPane = kScreenPane;
    gTextBackground = -1;
    ShowGraphicsPicture("BIGLCD7.SHP");
    const int start = page == 1 ? 1 : page == 2 ? 100 : 200;
    SetCurrentFont(gFontLabel);
    SetTextInk(10);
    PrintAt(50, 40, "Showing up to 120 weapons starting at %d", start);
    PrintAt(50, 440, "Enter -1,-2 or -3 to change List Start, 0 for no weapon");
    int shown = 0;
    if (gOobNation >= 0) {
        for (int n = start; n <= kLastWeaponNumber && shown < kListEntries; ++n) {
            const zr::OobWeapon w = zr::ReadOobWeapon(gOobImage, n);
            if (!ListsWeapon(w, unitClass)) continue;
            if (shown == 0) SetCurrentFont(gFontValue);
            PrintAt(kListColumnX[shown / kListRows], kListTop + kListRowStep * (shown % kListRows),
                    "%3d. %.15s ", n, w.name);
            ++shown;
        }
    }
    SetDefaultTextColours();
    RefreshDisplay();
    gFixedPitch = 0;
}

void EditUnitData(int16_t unit) {
    if (!IsLiveUnit(unit)) return;
    EditorState s;
    s.unit = unit;
    const UnitRecord& u = gUnit[unit];
    int32_t ox = 0, oy = 0;
    SetupCentredWindows(ox, oy);
    StopPaletteCycling();
    MarkUnitEdited(unit);
    ClearActiveMenus();
    gFixedPitch = 1;
    s.side = gLoc[unit].side & 1;
    s.unitLeader = u.leader;
    const int16_t hq = IsFormationSlot(u.formation) ? gForm[u.formation].designatedHq : -1;
    s.formationLeader = IsLiveUnit(hq) ? gUnit[hq].leader : -1;
    ClearMouseClicks();
    ClearButtonHelp();
    gStatusHexInfo = 0;
    RunPageLoop(s, Draw, Act);
    ClearMouseClicks();
    gStatusHexInfo = 1;
    gFixedPitch = 0;
}
