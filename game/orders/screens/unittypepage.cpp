#include "orders/screens/unittypepage.h"

#include "common/oobfile.h"
#include "data/oobcache.h"
#include "data/unitclass.h"
#include "platform/mapview/unitpanel.h"
#include "platform/text.h"
#include "platform/toolkit/startup.h"
#include "purchase/rules/nationratings.h"
#include "purchase/rules/purchasestate.h"
#include "shell/screens/shellscreens.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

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

// The page's width right of its origin: the current pane's, so that nothing
// of the page leaves the pane it is drawn in.
int PageRight() {
    const GfxPane* pane =
        gCurrentPane >= 0 && gCurrentPane < kPaneCount ? gPaneTable[gCurrentPane] : nullptr;
    return pane ? pane->x1 - pane->x0 + 1 - gPageOriginX : 220;
}

// The page's bottom below its origin, as PageRight.
int PageBottom() {
    const GfxPane* pane =
        gCurrentPane >= 0 && gCurrentPane < kPaneCount ? gPaneTable[gCurrentPane] : nullptr;
    return pane ? pane->y1 - pane->y0 + 1 - gPageOriginY : 320;
}

// The ammunition heading and the columns of its four counts, which stand
// under its words.
struct AmmoColumns {
    int he, ap, sabot, heat;
};

constexpr const char* kAmmoWords = "HE   AP  SABOT HEAT";
// The same words a blank closer, for a page too narrow for the longest name
// and the heading both (the buy list's, for "7.5cm KwK L/48").
constexpr const char* kCloseAmmoWords = "HE  AP  SABOT HEAT";
constexpr int kAmmoIndent = 20; // the heading's blanks before "HE"
constexpr int kPageMargin = 2;

// A weapon's name without the blanks that pad it in the file.
std::string TrimmedWeaponName(int weapon) {
    std::string name = WeaponName(weapon);
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return name;
}

// The width of the longest name among the type's weapons that stand in the
// ammunition columns (not a bomber's).
// The weapon names' column: x 10 in the encyclopaedia; elsewhere at the
// page's left, under "WEAPONS", which leaves the narrow buy list room for
// the whole of a name such as "105mm Battery".
int WeaponNameX() {
    return gInEncyclopaedia ? 10 : 2;
}

int WeaponNamesWidth(const zr::OobUnitType& u) {
    if (IsBombingAircraftClass(u.unitClass)) return 0;
    int widest = 0;
    for (int s = 0; s < 4; ++s)
        if (u.weapon[s])
            widest = std::max(widest, int(TextWidth(TrimmedWeaponName(u.weapon[s]).c_str())));
    return widest;
}

// The heading stands where its indent puts it, or as little further right
// as the longest weapon name needs (its words a blank closer when that is
// what leaves the name whole), or further left when the page is too narrow
// for it in this font; the counts follow its words.
AmmoColumns PrintAmmoHeading(int x, int y, int namesWidth) {
    const int indent = kAmmoIndent * TextWidth(" ");
    const int afterNames = WeaponNameX() + namesWidth + TextWidth(" ");
    const int wanted = std::max(x + indent, afterNames);
    const int right = PageRight() - kPageMargin;
    const char* words = afterNames + TextWidth(kAmmoWords) > right ? kCloseAmmoWords : kAmmoWords;
    const int start = std::max(0, std::min(wanted, right - TextWidth(words)));
    Put(start, y, "%s\n\n", words);
    auto at = [start, words](const char* word) {
        const char* found = std::strstr(words, word);
        const std::string before(words, std::size_t(found - words));
        return start + TextWidth(before.c_str());
    };
    return {at("HE"), at("AP"), at("SABOT"), at("HEAT")};
}

// A weapon's name, whole when it ends a blank before the first count, else
// cut at the last letter that does.
void PutWeaponName(int weapon, int x, int limit) {
    std::string name = TrimmedWeaponName(weapon);
    const int room = limit - x - TextWidth(" ");
    while (name.size() > 1 && TextWidth(name.c_str()) > room)
        name.pop_back();
    PutOnLine(x, "%s ", name.c_str());
}

void PrintWeaponLines(const zr::OobUnitType& u, const AmmoColumns& column) {
    const bool bomber = IsBombingAircraftClass(u.unitClass);
    for (int s = 0; s < 4; ++s) {
        const int w = u.weapon[s];
        const int first = u.rounds[s][0], second = u.rounds[s][1];
        if (!w) {
            PutOnLine(bomber ? 20 : 10, "  -  \n");
            continue;
        }
        if (bomber) {
            PutOnLine(10, "%.15s ", WeaponName(w));
            if (second) {
                PutOnLine(130, "x %d ", second);
                PutOnLine(150, "(%d) \n", first);
            } else {
                PutOnLine(130, "x %d ", first);
                PrintAtCursor("\n");
            }
            continue;
        }
        PutWeaponName(w, WeaponNameX(), column.he);
        PutOnLine(column.he, "%d", first);
        PutOnLine(column.ap, "%d", second);
        if (s == 0) {
            PutOnLine(column.sabot, "%d", u.sabotRounds);
            PutOnLine(column.heat, "%d \n", u.heatRounds);
        } else {
            PrintAtCursor("\n");
        }
    }
}

// The data values' column at x 120, or after a label that reaches it.
int ValueColumn() {
    return std::max(120, gTextCursorX - gPageOriginX + TextWidth(" "));
}

__attribute__((format(printf, 2, 3))) void DataLine(const char* label, const char* format, ...) {
    PutOnLine(10, "%s", label);
    char text[64];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    PutOnLine(ValueColumn(), "%s", text);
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
        PutOnLine(ValueColumn(), "  %d:  ", u.speed);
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

// The type panels' lowest lines of text, below the point they are drawn at.
int ArmourPanelDepth() {
    return (gPreviewLargePanel ? 50 : 39) + GfxFontLineHeight(gCurrentFont);
}
int IconPanelDepth() {
    return (gPreviewLargePanel ? 150 : 104) + GfxFontLineHeight(gCurrentFont);
}

// A panel whose numbers would reach below the page is left out, rather than
// spilling them over what lies below it.
void DrawIconPanelIfRoom(int x, int y, int16_t type) {
    if (y + IconPanelDepth() <= gPageOriginY + PageBottom()) DrawOobUnitIconPanel(x, y, type);
}
void DrawArmourPanelIfRoom(int x, int y, int16_t type) {
    if (y + ArmourPanelDepth() <= gPageOriginY + PageBottom()) DrawOobUnitArmourPanel(x, y, type);
}

void DrawTypePanel(const zr::OobUnitType& u, int16_t type) {
    const int c = u.unitClass;
    const int line = gTextCursorY;
    if (gInEncyclopaedia) {
        if (ClassIn(c, {44, 47, 50, 53, 60, 61, 62, 243, 255}))
            DrawIconPanelIfRoom(gPageOriginX + 40, gPageOriginY + 180, type);
        else
            DrawArmourPanelIfRoom(gPageOriginX + 7, line + 20, type);
    } else if (c == 62) {
        DrawIconPanelIfRoom(gPageOriginX + 40, gPageOriginY + 320, type);
    } else if (c == 53) {
        DrawIconPanelIfRoom(gPageOriginX + 40, line - 60, type);
    } else {
        DrawArmourPanelIfRoom(gPageOriginX, line + 5, type);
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

void DrawTypePage(int type, int side, int buyList) {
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
    const AmmoColumns columns =
        PrintAmmoHeading(book ? 10 : 8, book ? 35 : 50, WeaponNamesWidth(u));
    PrintWeaponLines(u, columns);
    PrintDataLines(u, side);
    if (book) PrintServiceWindow(u);
    Ink(14);
    if (MoveKindOfType(u) == kMobFoot && u.unitClass != 0 && u.unitClass != 254) return;
    DrawTypePanel(u, int16_t(type));
}

} // namespace

void WeaponEncyclopaediaPage(int type, int side, int buyList) {
    if (!gInEncyclopaedia) {
        DrawTypePage(type, side, buyList);
        return;
    }
    // The encyclopaedia's page in the fixed-pitch font: the label font is
    // too wide for its columns within the page's 220 pixels.
    const GfxFont font = gCurrentFont;
    SetCurrentFont(GameFont(kFontZr6));
    DrawTypePage(type, side, buyList);
    SetCurrentFont(font);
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
    // The buy list's page is too short for the panel below its lines.
    DrawIconPanelIfRoom(gPageOriginX + 20, gPageOriginY + 330, int16_t(type));
}
