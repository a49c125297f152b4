// The month lists of the western and Mediterranean battle location pickers
// (Germany against the Western Allies, Poland and Greece; Italy's wars): the
// windows whose battlefield is fixed, the month battlefields a front's
// general landscape gives way to, and the date moves that take a battle to
// a month in which the pair fought. The steps that draw are in the pickers
// themselves (pickwestern.cpp, pickitalyvichy.cpp).
#pragma once

#include "campaign/rules/nationcodes.h"
#include "campaign/rules/pickdraws.h"

#include <cstdint>
#include <span>

// The terrain look a window gives.
enum class Look : uint8_t { kPlain, kArid, kMediterranean };

// A window whose battlefield is fixed. An output at its "leave" value
// (railway and urbanisation -1, climate 0, an empty name) stays as it was.
struct WindowPick {
    uint8_t fromMonth, fromYear, toMonth, toYear;
    int16_t region;
    Look look = Look::kPlain;
    int8_t railway = -1;
    int8_t urbanisation = -1;
    int16_t climate = 0;
    PlaceName name = "";
    // The window holds only with this nation involved; 0 for any.
    uint8_t nation = 0;
};

// The first row whose window holds the battle date (and whose nation is
// involved), or null.
const WindowPick* FindWindowPick(std::span<const WindowPick> rows, int nationA, int nationB);
// Leaves the row's outputs and returns its region.
int ApplyWindowPick(const WindowPick& row);
// A named place: the region, its name and its urbanisation. Returns the
// region.
int PlaceAt(int region, PlaceName name, int urbanisation);
// The Italian front in general: base; d>50 alternative; the Mediterranean
// look. Returns the region.
int ItalianFrontRegion(int base, int alternative);

// Germany and the United States.
inline constexpr DateMove kGermanAmericanMoves[] = {
    {12, 41, 10, 42, 11, 42}, // before Torch: the first fighting in Tunisia
    {6, 43, 6, 43, 7, 43},    // between Tunisia and Sicily
};
inline constexpr WindowPick kGermanAmericanMonths[] = {
    {11, 42, 12, 42, 3, Look::kArid},
    {1, 43, 1, 43, 58, Look::kArid},
    {2, 43, 2, 43, 191, Look::kArid},
    {3, 43, 3, 43, 195, Look::kArid},
    {4, 43, 4, 43, 197, Look::kArid},
    {8, 44, 8, 44, 237},
    {9, 44, 9, 44, 63, Look::kPlain, 15},
    {10, 44, 11, 44, 65},
    {2, 45, 2, 45, 228, Look::kPlain, 15, -1, 2},
    {3, 45, 3, 45, 230, Look::kPlain, 15},
};
// Sicily and Italy 7/43..5/44: the month's battlefield over the front's
// general 60 or 61 (3/44 and 4/44 keep those).
inline constexpr MonthPick kGermanAmericanItaly[] = {
    {7, 43, 7, 43, 59},    {8, 43, 8, 43, 203},   {9, 43, 9, 43, 209},
    {10, 43, 10, 43, 213}, {11, 43, 11, 43, 216}, {12, 43, 12, 43, 219},
    {1, 44, 1, 44, 221},   {2, 44, 2, 44, 239},   {5, 44, 5, 44, 225},
};

// Germany and Poland: the lull after the Polish campaign ends in Norway, the
// one after the fall of France in Tobruk.
inline constexpr DateMove kGermanPolishMoves[] = {
    {12, 39, 4, 40, 5, 40},
    {7, 40, 3, 41, 4, 41},
};
// After 1939; the months of 4/41..12/46 not listed are the British ones.
inline constexpr MonthPick kGermanPolishMonths[] = {
    {4, 40, 5, 40, 7},  {6, 40, 6, 40, 63},  {4, 41, 6, 41, 142},
    {1, 44, 1, 44, 61}, {8, 44, 8, 44, 235},
};

// Germany and France: the winter after the fall of France ends with the Free
// French in the desert; 6/43 is fought in Sicily.
inline constexpr DateMove kGermanFrenchMoves[] = {
    {7, 40, 4, 41, 5, 41},
    {6, 43, 6, 43, 7, 43},
};
inline constexpr WindowPick kGermanFrenchMonths[] = {
    {1, 40, 4, 40, 14, Look::kPlain, 15},
    {1, 43, 6, 43, 58, Look::kArid, 0},
};

// Germany and Canada from Sicily on (Dieppe 8/42 is the one Canadian month
// before it); the months of 1/30..6/43 and 6/45..12/46 not listed are the
// British ones.
inline constexpr WindowPick kGermanCanadianMonths[] = {
    {8, 42, 8, 42, 84},
    {7, 43, 7, 43, 200, Look::kMediterranean},
    {8, 43, 8, 43, 202, Look::kMediterranean},
    {9, 43, 9, 43, 208, Look::kMediterranean},
    {10, 43, 10, 43, 212, Look::kMediterranean},
    {12, 43, 12, 43, 118},
    {5, 44, 5, 44, 224, Look::kMediterranean},
    {2, 45, 2, 45, 227, Look::kPlain, -1, 4, 2, "Hochwald forest, Germany"},
};

// Italy and the British Commonwealth: the lull after Tunisia is fought in
// Sicily.
inline constexpr DateMove kItalianBritishMoves[] = {
    {1, 43, 6, 43, 7, 43},
};
// East Africa and the Western Desert, 1/41 (a cascade) aside; a month of
// 10/40..12/42 with no row holding is the desert in general.
inline constexpr WindowPick kItalianBritishMonths[] = {
    {1, 30, 6, 40, 3},
    {7, 40, 7, 40, 31},
    {8, 40, 8, 40, 145},
    {9, 40, 9, 40, 146},
    {11, 40, 11, 40, 148, Look::kPlain, -1, -1, 0, "", kIndia},
    {12, 40, 12, 40, 150},
    {2, 41, 2, 41, 155, Look::kPlain, -1, -1, 0, "", kIndia},
    {2, 41, 2, 41, 156},
    {3, 41, 3, 41, 159},
    {4, 41, 5, 41, 161},
    {6, 41, 6, 41, 163},
    {11, 41, 11, 41, 173},
    {7, 42, 7, 42, 181, Look::kPlain, -1, -1, 0, "", kAnzac},
    {8, 42, 9, 42, 184},
    {10, 42, 10, 42, 188},
};

// Italy and the United States (and France from 2/43) before Sicily.
inline constexpr WindowPick kItalianAmericanMonths[] = {
    {12, 41, 12, 42, 3},
    {1, 43, 6, 43, 58, Look::kArid},
};
