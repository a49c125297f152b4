/*
 * Carries out the shared steps of the location pickers: it tests the battle date held in
 * gScenario, makes random draws and leaves most outcomes in globals for later stages to read. The
 * setters overwrite, so when several run in one pick the last call wins. ResetBattleLocation has
 * to run before a pick, because a picker that sets no name, climate or urbanisation leaves the
 * earlier value standing.
 */
#include "campaign/rules/pickdraws.h"

#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/scenario.h"
#include "mapgen/rules/buildings.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/random.h"

#include <cstdio>
#include <cstring>

char gPickedLocationName[31] = {};
int16_t gAirControlOverride[2] = {-1, -1};
int16_t gMissionBias = 0;

void ResetBattleLocation() {
    ClearPickedName();
    gClimateCode = 0;
    gUrbanisation = -1;
    gArid = 0;
    gSavannah = 0;
    gBeachRequest = 0;
    gDeepWinter = 0;
    gSettlementOption = -1;
    ResetLastGenerationRecord();
    SetRailwayChance(0);
}

void ResetCampaignCarryOver() {
    gAirControlOverride[0] = gAirControlOverride[1] = -1;
    gMissionBias = 0;
}

void SetRailwayChance(int percent) {
    gRailwayChance = int16_t(percent >= 0 && percent <= 100 ? percent : 0);
}

void SetAridTerrain() {
    gArid = 1;
    gSavannah = 0;
    gDesertBuildings = 1;
}

// Outside May to August neither gSavannah nor gArid is touched, so what an earlier call left in
// them stays.
int SetMediterraneanTerrain() {
    gDesertBuildings = 0;
    const int month = BattleDateMonth();
    if (month >= 5 && month <= 8) {
        gSavannah = 1;
        gArid = 0;
    }
    return month;
}

// The comparison is strict, so a value equal to t passes neither test: DrawAbove(50) passes on
// 51..98, 48 values of 99, and its exact complement is DrawBelow(51).
bool DrawAbove(int t) {
    return Random(99) > t;
}

bool DrawBelow(int t) {
    return Random(99) < t;
}

bool InDates(int month1, int year1, int month2, int year2) {
    return IsDateBetween(month1, year1, month2, year2);
}

bool InMonth(int month, int year) {
    return gScenario.month == month && gScenario.year == year;
}

void MoveBattleDate(int month, int year) {
    gScenario.month = uint8_t(month);
    gScenario.year = uint8_t(year);
}

int BattleDateMonth() {
    return gScenario.month;
}

int BattleDateYear() {
    return gScenario.year;
}

void SetUrbanisation(int level) {
    gUrbanisation = int16_t(level);
}

void SetPickedName(PlaceName name) {
    std::snprintf(gPickedLocationName, sizeof gPickedLocationName, "%s", name.text);
}

void ClearPickedName() {
    std::memset(gPickedLocationName, 0, sizeof gPickedLocationName);
}

void SetClimate(int code) {
    gClimateCode = int16_t(code);
}

// The range can't wrap round the new year: with first 11 and last 3, every month would count as
// winter.
void WinterOutside(int first, int last) {
    const int month = BattleDateMonth();
    if (month < first || month > last) SetClimate(2);
}

void MarkDeepWinter() {
    const int month = BattleDateMonth();
    if (month == 1 || month == 2) gDeepWinter = 1;
}

void NoRoadsideBanks() {
    gSettlementOption = 255;
}

void MarkLanding() {
    gBeachRequest = 1;
}

bool IsPair(int nationA, int nationB, int first, int second) {
    return (nationA == first && nationB == second) || (nationA == second && nationB == first);
}

bool Involves(int nationA, int nationB, int nation) {
    return nationA == nation || nationB == nation;
}

void VillagesThenTown(int villages, int town) {
    if (!DrawAbove(villages)) return;
    SetUrbanisation(4);
    if (DrawAbove(town)) SetUrbanisation(5);
}

bool BeachLandingChosen() {
    constexpr int kBeachWater = 2;
    return gBeach != 0 || gWaterCondition == kBeachWater;
}

void ApplyDateMoves(std::span<const DateMove> moves, int& year, int& month) {
    for (const DateMove& move : moves) {
        if (!InDates(move.fromMonth, move.fromYear, move.toMonth, move.toYear)) continue;
        MoveBattleDate(move.month, move.year);
        year = move.year;
        month = move.month;
        // Stopping at the first match keeps a date that lands in another row's window from being
        // moved twice.
        return;
    }
}

// A failed draw ends the growth without making the next draw. With townDraw 70 and cityDraw 90, 28
// values of 99 give a town and 8 of 99 then turn it into a city, about 2 in 100 overall.
void GrowSettlement(const SettlementNames& names, int townDraw, int cityDraw, int cityRange) {
    SetUrbanisation(4);
    SetPickedName(names.villages);
    if (!DrawAbove(townDraw)) return;
    SetUrbanisation(5);
    SetPickedName(names.town);
    if (!DrawAbove(cityDraw)) return;
    SetUrbanisation(Random(cityRange) + 7);
    SetPickedName(names.city);
}
