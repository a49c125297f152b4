// The month-by-month tables of the eastern and northern battle location
// pickers: each row a date window and the battlefield of those months. The
// pickers read them; the tests check that every row is reached.
#pragma once

#include "campaign/rules/eastpicksteps.h"
#include "campaign/rules/pickdraws.h"

#include <cstdint>

// The three recurring shapes of a month on the Russian front:
// - kBattlefieldOrSteppe: two times in three the month's battlefield, else a
//   generic Russian landscape (`landscape`, then perhaps 8 or 40) named after
//   the place; a town now and then.
// - kSteppeWithVillages: one time in three the steppe (8, 40 or 36) named
//   after the place, with villages when a draw passes `villageDraw`.
// - kUkraineWithVillages: one time in three the Ukrainian steppe (8, 205, 40
//   or 36) named after the place, with villages or a town.
enum class FrontShape : uint8_t {
    kBattlefieldOrSteppe,
    kSteppeWithVillages,
    kUkraineWithVillages,
};

struct FrontMonth {
    uint8_t fromMonth, fromYear, toMonth, toYear;
    FrontShape shape;
    int16_t battlefield;
    PlaceName name;
    int16_t landscape = 36;
    int8_t villageDraw = 0;
    int8_t climate = -1; // -1 leaves the season to the map
};
extern const FrontMonth kEasternFrontMonths[14];

extern const NamedMonth kHungarianRussianMonths[41];
extern const NamedMonth kRomanianRussianNamedMonths[8];
extern const MonthPick kFinnishRussianMonths[13];
// The places that may take over a Romanian battle in the Chernaya valley
// (12/42), the Kerch region (4/44) and Romania (6/44..8/44).
extern const NamedPlace kChernayaValleyPlaces[3];
extern const NamedPlace kKerchRegionPlaces[4];
extern const NamedPlace kRomaniaPlaces[3];
