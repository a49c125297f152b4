// The small steps every battle location picker is written in: the draws
// that vary a pick, the date windows of the chronologies, and the outputs a
// pick leaves for the battle set-up and the map generator.
//
// A pick's outputs: the region id it returns; gPickedLocationName (a name
// that replaces the region's own); gUrbanisation (-1 keeps the region row's
// level); gRailwayChance; gClimateCode (2 winter, 96 temperate summer, 99 the
// jungle theatre); gArid and gSavannah; gDesertBuildings; gDeepWinter;
// gSettlementOption (255: no roadside banks); gBeachRequest;
// gAirControlOverride and gMissionBias for the campaigns; and the battle
// date, which some pickers move to a month in which the pair fought.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// A place name a picker leaves: at most 30 characters, checked when the game
// is compiled, so that a longer name in a table is a build error rather than
// a cut at run time.
struct PlaceName {
    consteval PlaceName(const char* name) : text(name) {
        size_t n = 0;
        while (name[n] != 0)
            ++n;
        if (n > 30) throw "a place name has more than 30 characters";
    }
    const char* text;
};

extern char gPickedLocationName[31];
// Air control of side 0 and side 1 that the long campaign copies into the
// battle; -1 none.
extern int16_t gAirControlOverride[2];
// Added to the campaign's mission roll.
extern int16_t gMissionBias;

// The first step of every pick: the outputs back to "nothing picked"
// (gDesertBuildings, gAirControlOverride and gMissionBias are kept).
void ResetBattleLocation();
// What the pickers carry from one battle of a campaign to the next: a pick
// that sets no mission bias leaves the last one standing, and the air
// control overrides wait for the campaign to take them. A campaign starts
// from none (bias 0, overrides -1), whatever the battles and campaigns
// played before it in this run of the program picked.
void ResetCampaignCarryOver();
// gRailwayChance = percent when it lies in 0..100, else 0.
void SetRailwayChance(int percent);
// The arid look with desert buildings.
void SetAridTerrain();
// The Mediterranean look: no desert buildings; savannah in May to August.
// Returns the battle month.
int SetMediterraneanTerrain();

// d>t: a fresh Random(99) (0..98) greater than t. d<t: less than t.
bool DrawAbove(int t);
bool DrawBelow(int t);

// The battle date (two-digit year) inside m1/y1..m2/y2, both ends included.
bool InDates(int month1, int year1, int month2, int year2);
// The battle date is exactly month/year.
bool InMonth(int month, int year);
// Moves the battle date to month/year (the rest of the battle and, in a
// campaign, the campaign go on from it).
void MoveBattleDate(int month, int year);
int BattleDateMonth();
int BattleDateYear();

// u N, a quoted name, climate N.
void SetUrbanisation(int level);
void SetPickedName(PlaceName name);
void ClearPickedName();
void SetClimate(int code);
// climate 2 when the battle month is not in first..last.
void WinterOutside(int first, int last);
// gDeepWinter = 1 when the battle month is January or February.
void MarkDeepWinter();
// No roadside banks or road hedgerows (beaches and bocage).
void NoRoadsideBanks();
// A landing: the map is made a beach landing, whichever picker chose it.
void MarkLanding();

// Nation tests: the pair in either order, one nation involved, any of a list.
bool IsPair(int nationA, int nationB, int first, int second);
bool Involves(int nationA, int nationB, int nation);

// A chronology row: a date window and what the month's battlefield is. The
// theatre pickers keep their month-by-month lists as tables of these.
struct MonthPick {
    uint8_t fromMonth, fromYear, toMonth, toYear;
    int16_t region;
};
// The first row whose window fromMonth/fromYear..toMonth/toYear holds the
// battle date, or null (any table whose rows carry those four fields).
template <class Row, size_t N> const Row* FindDatedRow(const Row (&rows)[N]) {
    for (const Row& row : rows)
        if (InDates(row.fromMonth, row.fromYear, row.toMonth, row.toYear)) return &row;
    return nullptr;
}

// A chronology's move of the battle date: a window of months in which the
// pair did not fight, and the month the battle moves to.
struct DateMove {
    uint8_t fromMonth, fromYear, toMonth, toYear;
    uint8_t month, year;
};
// Moves the battle date by the first move whose window holds it, and the
// caller's copies of the date with it.
void ApplyDateMoves(std::span<const DateMove> moves, int& year, int& month);

// The names of a land's villages, town and city.
struct SettlementNames {
    PlaceName villages, town, city;
};
// Villages (u 4), grown into a town (u 5) when a draw passes `townDraw` and
// then into a city (u 7 + Random(cityRange)) when another passes `cityDraw`;
// the name follows the settlement.
void GrowSettlement(const SettlementNames& names, int townDraw, int cityDraw, int cityRange);

// d>villages [u 4; d>town u 5]: the battlefield gets villages, and when the
// second draw passes too, a town.
void VillagesThenTown(int villages, int town);
// The battle is a landing: it is already a beach battle, or the set-up
// screen's major water is "BEACH".
bool BeachLandingChosen();
