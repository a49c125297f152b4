#include "orders/screens/unittypepage.h"

#include "common/oobfile.h"
#include "data/oobcache.h"
#include "data/unitclass.h"
#include "platform/mapview/unitpanel.h"
#include "platform/text.h"
#include "platform/toolkit/startup.h"
#include "purchase/rules/nationratings.h"
#include "purchase/rules/purchasestate.h"

#include <cstdarg>
#include <cstdio>

uint8_t gInEncyclopaedia = 0;
int16_t gPageOriginX = 0;
int16_t gPageOriginY = 0;

namespace {

const char* const kMonthNames[12] = {"Jan",  "Feb", "March", "April", "May", "June",
                                     "July", "Aug", "Sept",  "Oct",   "Nov", "Dec"};

void Ink(uint8_t colour) {
    gTextColourTables[0][9] = colour;
}

// Text at a place of the page (relative to its origin).
__attribute__((format(printf, 3, 4))) void Put(int x, int y, const char* format, ...) {
    char text[128];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    PrintAt(gPageOriginX + x, gPageOriginY + y, "%s", text);
}

// Text at column x of the line the text cursor stands on.
__attribute__((format(printf, 2, 3))) void PutOnLine(int x, const char* format, ...) {
    char text[128];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    PrintAt(gPageOriginX + x, gTextCursorY, "%s", text);
}

bool HasAircraftPage(int c) {
    return ClassIn(c, {44, 243, 47, 50, 255, 60, 61});
}

// The movement kind of a type: its own when the file gives one, else its class's.
int MoveKindOfType(const zr::OobUnitType& u) {
    return u.moveClass ? u.moveClass - 1 : UnitClassMobility[u.unitClass];
}

const char* MonthName(int month) {
    return month >= 1 && month <= 12 ? kMonthNames[month - 1] : "";
}

// "19%d" below year 100, "20%.2d" from 100 on; year 0 stands for 1910.
void FormatYear(char* out, std::size_t size, int year) {
    if (year == 0) year = 10;
    if (year >= 100)
        std::snprintf(out, size, "20%.2d", year - 100);
    else
        std::snprintf(out, size, "19%d", year);
}

void PrintServiceWindow(const zr::OobUnitType& u) {
    if (!u.firstMonth || !u.lastMonth) return;
    char from[8], to[8];
    FormatYear(from, sizeof from, u.firstYear);
    FormatYear(to, sizeof to, u.lastYear);
    Ink(242);
    PutOnLine(10, "Available %s %s to %s %s", MonthName(u.firstMonth), from, MonthName(u.lastMonth),
              to);
    PrintAtCursor("\n");
}

const char* WeaponName(int weapon) {
    static zr::OobWeapon w;
    w = zr::ReadOobWeapon(gOobImage, weapon);
    static char name[zr::kOobNameLength + 1];
    std::snprintf(name, sizeof name, "%.15s", w.name);
    return name;
}

void PrintWeaponLines(const zr::OobUnitType& u) {
    const bool bomber = IsBombingAircraftClass(u.unitClass);
    for (int s = 0; s < 4; ++s) {
        const int w = u.weapon[s];
        const int first = u.rounds[s][0], second = u.rounds[s][1];
        if (!w) {
            PutOnLine(bomber ? 20 : 10, "  -  \n");
            continue;
        }
        PutOnLine(10, "%.15s ", WeaponName(w));
        if (bomber) {
            if (second) {
                PutOnLine(130, "x %d ", second);
                PutOnLine(150, "(%d) \n", first);
            } else {
                PutOnLine(130, "x %d ", first);
                PrintAtCursor("\n");
            }
            continue;
        }
        PutOnLine(105, " %d ", first);
        PutOnLine(130, " %d", second);
        if (s == 0) {
            PutOnLine(162, " %d", u.sabotRounds);
            PutOnLine(192, " %d \n", u.heatRounds);
        } else {
            PrintAtCursor("\n");
        }
    }
}

__attribute__((format(printf, 2, 3))) void DataLine(const char* label, const char* format, ...) {
    PutOnLine(10, "%s", label);
    char text[64];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    PutOnLine(120, "%s", text);
}

int PageCost(const zr::OobUnitType& u, int side) {
    if (side == -1) return u.cost;
    if (gInEncyclopaedia) return UnitCostForSide(u.cost, side, 0, 0);
    return UnitCostForSide(u.cost, side, gBuyMoraleMod, gBuyExperienceMod);
}

void PrintDataLines(const zr::OobUnitType& u, int side) {
    if (u.swimSpeed) {
        PutOnLine(10, "Speed");
        PrintAtCursor("      : Amphibious");
        PutOnLine(120, "  %d:  ", u.speed);
        PrintAtCursor("     %d\n", u.swimSpeed);
    } else {
        DataLine("Speed", " %3d\n", u.speed);
    }
    DataLine("Carry capacity", " %3d \n", u.liftCapacity);
    DataLine("Men ", " %3d \n", u.crew);
    DataLine("Fire Control ", " %3d \n", u.fireControl);
    DataLine("Size ", " %3d \n", u.size);
    // The vision value ends its line, so that the cost stands below it.
    DataLine("Vision", " %3d", u.vision);
    PrintAtCursor("\n");
    DataLine("Cost ", " %3d \n\n", PageCost(u, side));
}

void DrawTypePanel(const zr::OobUnitType& u, int16_t type) {
    const int c = u.unitClass;
    const int line = gTextCursorY;
    if (gInEncyclopaedia) {
        if (ClassIn(c, {44, 47, 50, 53, 60, 61, 62, 243, 255}))
            DrawOobUnitIconPanel(gPageOriginX + 40, gPageOriginY + 180, type);
        else
            DrawOobUnitArmourPanel(gPageOriginX + 7, line + 20, type);
    } else if (c == 62) {
        DrawOobUnitIconPanel(gPageOriginX + 40, gPageOriginY + 320, type);
    } else if (c == 53) {
        DrawOobUnitIconPanel(gPageOriginX + 40, line - 60, type);
    } else {
        DrawOobUnitArmourPanel(gPageOriginX, line + 5, type);
    }
}

void PrintTitle(const zr::OobUnitType& u, int x, int y) {
    const GfxFont font = gCurrentFont;
    SetCurrentFont(gFontButton);
    Ink(118);
    Put(x, y, "%.15s     \n", u.name);
    SetCurrentFont(font);
}

bool IsTypeNumber(int type) {
    return type >= 1 && type < zr::kOobUnitTypes;
}

} // namespace

void WeaponEncyclopaediaPage(int type, int side, int buyList) {
    if (!IsTypeNumber(type)) return;
    const zr::OobUnitType u = zr::ReadOobUnitType(gOobImage, type);
    if (!gInEncyclopaedia && HasAircraftPage(u.unitClass)) {
        AircraftDataPage(type);
        return;
    }
    const bool book = gInEncyclopaedia != 0;
    PrintTitle(u, book ? 10 : 2, book ? 1 : 13);
    Ink(14);
    Put(book ? 10 : 2, book ? 13 : 25, "%s     \n", UnitClassName[u.unitClass]);
    Ink(10);
    Put(book ? 10 : 2, book ? 25 : 40, "WEAPONS\n\n");
    Ink(14);
    Put(book ? 10 : 2, book ? 25 : 40, "WEAPONS                   AMMO\n\n");
    if (!book) Ink(241);
    if (book && !buyList) Ink(13);
    Put(book ? 10 : 8, book ? 35 : 50, "                    HE   AP  SABOT HEAT\n\n");
    PrintWeaponLines(u);
    PrintDataLines(u, side);
    if (book) PrintServiceWindow(u);
    Ink(14);
    if (MoveKindOfType(u) == kMobFoot && u.unitClass != 0 && u.unitClass != 254) return;
    DrawTypePanel(u, int16_t(type));
}

void AircraftDataPage(int type) {
    if (!IsTypeNumber(type)) return;
    const zr::OobUnitType u = zr::ReadOobUnitType(gOobImage, type);
    PrintTitle(u, 10, 18);
    Ink(14);
    Put(10, 29, "%s     \n", UnitClassName[u.unitClass]);
    Ink(10);
    Put(10, 40, "WEAPONS\n\n");
    for (int s = 0; s < 4; ++s) {
        const int w = u.weapon[s];
        const int first = u.rounds[s][0], second = u.rounds[s][1];
        if (!w) {
            PutOnLine(20, "  -                  \n");
            continue;
        }
        PutOnLine(10, "%.15s ", WeaponName(w));
        PutOnLine(130, "x %d ", second ? second : first);
        if (!gInEncyclopaedia && second)
            PutOnLine(164, "ammo %d \n", first);
        else
            PrintAtCursor("\n");
    }
    DataLine("Speed ", " %3d \n", u.speed);
    DataLine("Fire Control ", " %3d \n", u.fireControl);
    DataLine("Size ", " %3d \n", u.size);
    DataLine("Cost ", " %3d \n\n", u.cost);
    if (!gInEncyclopaedia) {
        DataLine("Vision", " %3d", u.vision);
        PutOnLine(150, "EW%3d\n", u.electronicWarfare);
    }
    DrawOobUnitIconPanel(gPageOriginX + 20, gPageOriginY + 330, int16_t(type));
}
