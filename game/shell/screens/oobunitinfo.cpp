#include "shell/screens/oobunitinfo.h"

#include "combat/rules/artilleryclasses.h"
#include "common/oobfile.h"
#include "data/oobcache.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/backend.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/palcycle.h"
#include "platform/screenlayout.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "platform/toolkit/textviewer.h"
#include "shell/screens/shellscreens.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int kWeaponSlots = 4;
constexpr int kFighterBomber = 44;

// The ammunition notes of the weapon classes that have one.
const char* AmmoNote(int weaponClass) {
    switch (weaponClass) {
    case 13:
        return "ATGM";
    case 14:
        return "BOMBLETS";
    case 4:
        return "AAA";
    case 19:
        return "AUTOCANNON";
    case 20:
        return "EXPLOSIVES";
    default:
        return nullptr;
    }
}

// The page's line step: its forty-odd lines fit between the title and the
// notice at the foot in the fixed-pitch font, whose letters and descenders
// take nine rows, so that no line touches the next.
constexpr int kLineStep = 9;
// The description's box: right of the armour and rating columns, which end
// by x 310, and above the notice at the foot.
constexpr int kTextBoxX0 = 320, kTextBoxY0 = 250, kTextBoxX1 = 590, kTextBoxY1 = 438;

// Text at column x of the current text line; each line break in it moves
// the line down one step and goes on at column x.
__attribute__((format(printf, 2, 3))) void At(int x, const char* format, ...) {
    char text[160];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    const char* part = text;
    for (;;) {
        const char* end = std::strchr(part, '\n');
        const std::string line(part, end ? std::size_t(end - part) : std::strlen(part));
        const int16_t y = gTextCursorY;
        if (!line.empty()) PrintAt(x, y, "%s", line.c_str());
        gTextCursorY = y;
        if (!end) break;
        gTextCursorY = int16_t(y + kLineStep);
        part = end + 1;
    }
}

// The weapon of a slot; an empty slot prints its dash row and gives false.
bool SlotWeapon(const zr::OobUnitType& u, int slot, zr::OobWeapon& out) {
    if (u.weapon[slot] < 1) {
        At(50, "  -  \n");
        return false;
    }
    out = zr::ReadOobWeapon(gOobImage, u.weapon[slot]);
    return true;
}

void PrintWeapons(const zr::OobUnitType& u) {
    SetTextInk(10);
    At(50, "Weapon\n");
    SetTextInk(14);
    At(180, " ACC      KILL    PEN     HEAT    APCR    RANGE   WARHEAD \n");
    SetTextInk(10);
    for (int slot = 0; slot < kWeaponSlots; ++slot) {
        zr::OobWeapon wp;
        if (!SlotWeapon(u, slot, wp)) continue;
        At(50, "%.15s ", wp.name);
        At(184, "%3d ", wp.accuracy);
        At(240, "%3d:%-3d ", wp.kill[0], wp.kill[1]);
        // A penetration of 222 or more marks a weapon without armour piercing.
        if (wp.pen[1] < 222)
            At(292, "%3d:%-3d ", wp.pen[0], wp.pen[1]);
        else
            At(292, "%3d:0 ", wp.pen[0]);
        At(368, "%2d ", wp.heatPen);
        At(428, "%2d ", wp.sabotPen);
        At(468, "%3d:%-3d ", wp.range, wp.sabotRange);
        At(540, "%3d \n", wp.warhead);
    }
    At(50, "\n");
}

void PrintAmmunition(const zr::OobUnitType& u) {
    At(50, "Ammo loadout:\n\n");
    SetTextInk(14);
    At(50, IsBombingAircraftClass(u.unitClass) ? "Weapon            HE  #Guns\n"
                                               : "Weapon            HE   AP  SABOT HEAT   NOTES\n");
    SetTextInk(10);
    for (int slot = 0; slot < kWeaponSlots; ++slot) {
        zr::OobWeapon wp;
        if (!SlotWeapon(u, slot, wp)) continue;
        const char* note = AmmoNote(wp.weaponClass);
        const int he = u.rounds[slot][0], ap = u.rounds[slot][1];
        if (slot == 0 && u.unitClass != kFighterBomber) {
            if (note)
                At(50, "%-15.15s  %3d  %3d  %3d   %3d    %s\n", wp.name, he, ap, u.sabotRounds,
                   u.heatRounds, note);
            else
                At(50, "%-15.15s  %3d  %3d  %3d   %3d \n", wp.name, he, ap, u.sabotRounds,
                   u.heatRounds);
        } else if (note) {
            At(50, "%-15.15s  %3d  %3d               %s\n", wp.name, he, ap, note);
        } else {
            At(50, "%-15.15s  %3d  %3d\n", wp.name, he, ap);
        }
    }
    At(50, "\n");
}

void PrintArmour(const zr::OobUnitType& u, int mobility) {
    const uint8_t* a = u.armour;
    if (mobility == kMobAir) {
        At(50, "Durability");
        At(180, " %2d \n", a[0]);
        At(50, "Armour");
        At(180, " %2d \n\n", a[1]);
        return;
    }
    const bool armoured = (mobility >= kMobWheeledArmour && mobility <= kMobAmphibious) ||
                          IsFortificationClass(u.unitClass);
    if (!armoured) return;
    SetTextInk(14);
    At(224, "F   S   R   T \n\n");
    SetTextInk(10);
    const char* hull[2] = {"Armour Hull (Steel)", "Armour Hull (HEAT)"};
    const char* turret[2] = {"Armour Turret (Steel)", "Armour Turret (HEAT)"};
    for (int kind = 0; kind < 2; ++kind) {
        const uint8_t* f = a + 7 * kind;
        At(50, "%s", hull[kind]);
        At(204, " %3d %3d %3d \n", f[0], f[1], f[2]);
        At(50, "%s", turret[kind]);
        At(204, " %3d %3d %3d %3d \n\n", f[3], f[4], f[5], f[6]);
    }
}

void PrintRatings(const zr::OobUnitType& u, int mobility) {
    if (u.smokeDischarger > 0) At(50, "Smoke Discharger shots %d \n\n", u.smokeDischarger);
    if (mobility != kMobAir) {
        At(50, "Survivability ");
        At(180, "%3d\n\n", u.survivability);
    }
    if (u.swimSpeed > 0) {
        At(50, "Speed :         ");
        SetTextInk(118);
        At(50, "        Amphibious");
        SetTextInk(10);
        At(180, "%3d:  ", u.speed);
        SetTextInk(118);
        At(gTextCursorX, "    %d\n", u.swimSpeed);
        SetTextInk(10);
    } else {
        At(50, "Speed");
        At(180, "%3d\n", u.speed);
    }
    auto line = [](const char* label, const char* format, int value) {
        At(50, "%s", label);
        At(180, format, value);
    };
    line("Men ", "%3d\n\n", u.crew);
    line("Rate of Fire ", "%3d\n", u.rateOfFire);
    line("Vision ", "%3d\n", u.vision);
    // The sighting ratings come and go together: foot and towed types and
    // fighter-bombers show none of the three.
    if (mobility > 0 && u.unitClass != kFighterBomber) {
        line("Stabiliser ", "%3d\n", u.stabiliser);
        line("Fire Control ", "%3d\n", u.fireControl);
        line("Range Finder", "%3d\n", u.rangeFinder);
    }
    if (!IsBombingAircraftClass(u.unitClass)) {
        line("Lift Capacity ", "%3d\n", u.liftCapacity);
        line("Load Cost ", "%3d\n", u.loadCost);
    }
    line("Size ", "%3d\n", u.size);
    line("Cost (at exp=70)", "%3d\n", u.cost);
    At(50, "\n");
}

} // namespace

void OobUnitTextPath(int unit, int nation, char* buffer, int size) {
    std::snprintf(buffer, std::size_t(size), "game data/text/et%-.3d%-.3d.txt", nation, unit);
}

void DrawOobUnitInfoPage(int unit, int nation) {
    int32_t ox = 0, oy = 0;
    SetupCentredWindows(ox, oy);
    ClearActiveMenus();
    ClearMouseClicks();
    ClearButtonHelp();
    gStatusHexInfo = 0;
    gCurrentPane = kScreenPane;
    gTextBackground = -1;
    ShowGraphicsPicture("BIGLCD9.SHP");
    gFixedPitch = 1;
    const zr::OobUnitType u = zr::ReadOobUnitType(gOobImage, unit);
    const int mobility = UnitClassMobility[u.unitClass];

    SetCurrentFont(gFontLabel);
    SetTextInk(243);
    PrintAt(35, 445, "(Click on this screen or press any key to exit)\n");
    SetCurrentFont(gFontButton);
    SetTextInk(118);
    PrintAt(50, 50, "%.15s \n", u.name);
    // The lines below in the fixed-pitch font: the starter's label font is
    // too tall and too wide for the page.
    SetCurrentFont(GameFont(kFontZr6));
    SetTextInk(14);
    At(50, "%s\n\n", UnitClassName[u.unitClass] ? UnitClassName[u.unitClass] : "");
    PrintWeapons(u);
    PrintAmmunition(u);
    PrintArmour(u, mobility);
    PrintRatings(u, mobility);

    ShowUnitPhoto(u.picture, ox + 430, oy + 140);
    char path[64];
    OobUnitTextPath(unit, nation, path, sizeof path);
    SetTextInk(13);
    // A missing text leaves its box empty.
    ShowTextFile(path, int16_t(ox + kTextBoxX0), int16_t(oy + kTextBoxY0), int16_t(ox + kTextBoxX1),
                 int16_t(oy + kTextBoxY1), 0, 0);
    gCurrentPane = kScreenPane;
    SetDefaultTextColours();
    RefreshDisplay();
}

void ShowOobUnitInfo(int unit, int nation) {
    gClickArrived = 0;
    StopPaletteCycling();
    DrawOobUnitInfoPage(unit, nation);
    // Its own loop: any key or click closes the page; no menu is polled. A
    // program shutting down closes it too, rather than waiting on for a key.
    for (;;) {
        if (!ServeScreenPass()) break;
        if (gLastKey != 0 || gClickArrived > 0) break;
        PresentBackBuffer();
        zr::Backend().SleepMs(50);
    }
    ClearMouseClicks();
    PlayInterfaceClick();
    gStatusHexInfo = 1;
    gFixedPitch = 0;
    ClearActiveMenus();
}

void ShowBattleUnitOobInfo(int slot) {
    if (slot < 0 || slot >= kMaxUnits) return;
    const UnitRecord& u = gUnit[slot];
    // The type's number in its nation's order of battle: the template's key
    // less the nation's thousands, or the unit's own type when it has none.
    const UnitTemplate* t = TemplateAt(u.templateSlot);
    const int number = t ? int(t->key - 1000 * u.nation) : u.oobType;
    const int before = gOobNation;
    if (!LoadNationOob(u.nation)) return;
    ShowOobUnitInfo(number, u.nation);
    if (before >= 0) LoadNationOob(before);
}
