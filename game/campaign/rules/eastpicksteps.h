// Steps the eastern and northern battle location pickers share: finding the
// row of a chronology table that holds the battle date, chains of landscape
// alternatives, villages that may grow into a town, and named places that a
// draw may put in place of the pick so far.
#pragma once

#include "campaign/rules/pickdraws.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

// A month as a single number, for choosing among single months.
constexpr int MonthKey(int month, int year) {
    return year * 100 + month;
}
int BattleMonthKey();

// region; d>t a; d>t b; ...: each alternative draws and, when its draw
// passes, takes the place of the region so far.
int DrawChain(int region, int threshold, std::initializer_list<int> alternatives);

// d>threshold [name; region; u]: a place that takes over the pick when its
// draw passes. A region or urbanisation of -1 keeps the one so far; a
// threshold below 0 ends a list.
struct NamedPlace {
    int8_t threshold = -1;
    PlaceName name = "";
    int16_t region = -1;
    int8_t urbanisation = -1;
};
// Each place of the list in turn; returns the region after them.
int TryPlaces(int region, const NamedPlace* places, size_t count);
template <size_t N> int TryPlaces(int region, const NamedPlace (&places)[N]) {
    return TryPlaces(region, places, N);
}

// A window with its region, a name and urbanisation (-1 leaves them), a
// climate code (-1 leaves it), and places that draws may put in its stead.
struct NamedMonth {
    uint8_t fromMonth, fromYear, toMonth, toYear;
    int16_t region;
    PlaceName name = "";
    int8_t urbanisation = -1;
    int8_t climate = -1;
    NamedPlace places[4] = {};
};
// Sets what the row says and tries its places; returns the region.
int PickNamedMonth(const NamedMonth& row);
