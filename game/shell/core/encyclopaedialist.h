// The encyclopaedia's list of a nation's unit types: which types of the
// loaded order of battle it shows, the three sort orders, the date filter
// and the paging through the list 29 rows at a time.
#pragma once

#include <cstdint>

constexpr int kEncListSize = 1000;
constexpr int kEncPageRows = 29;

// The sort order and date filter chosen on the sort screen; they last for
// the run and are never saved. Sort: 0 order-of-battle order, 1 unit
// class, 2 unit type (class category), 3 availability date. Filter: 0 all
// dates, 1 only the types available at the battle date.
extern int16_t gEncSortMode;
extern uint8_t gEncDateFilter;

// The list: unit type numbers, -1 beyond the count; the page shows the
// entries from `top` up to (not including) `end`.
struct EncyclopaediaList {
    int16_t unit[kEncListSize];
    int16_t count;
    int16_t top;
    int16_t end;
};

// Loads the nation's order of battle and fills the list with its unit
// types of 1930 to 1951, sorted and filtered by the settings above. A
// nation whose file cannot be loaded gives an empty list.
void BuildEncyclopaediaList(EncyclopaediaList& list, int nation);

// Stable ascending sorts of the first `count` entries, in place.
void SortUnitsByClass(int16_t* list, int16_t count);
void SortUnitsByDate(int16_t* list, int16_t count);
// By class category 1..9, within a category by class; entries of any other
// category follow in list order. The categories come from `categories`
// (one per class), by default the game's class table.
void SortUnitsByCategory(int16_t* list, int16_t count, const uint8_t* categories = nullptr);
// Keeps, in order, the entries available at the battle date; the other
// places of the first `count` become -1. Returns the number kept.
int16_t FilterUnitsByDate(int16_t* list, int16_t count);

// NEXT and PREVIOUS: the last page is always a full one.
void EncyclopaediaNextPage(EncyclopaediaList& list);
void EncyclopaediaPreviousPage(EncyclopaediaList& list);
bool EncyclopaediaHasNext(const EncyclopaediaList& list);
bool EncyclopaediaHasPrevious(const EncyclopaediaList& list);
// The unit type on a row of the page, -1 for a row outside the page.
int EncyclopaediaRowUnit(const EncyclopaediaList& list, int row);
