// The player's core force between the battles of a campaign: the units are
// reset after a battle, the departed ones taken off, the survivors refitted
// and repaired for rebuild points, and a user campaign's auxiliary units put
// back at the hexes they keep.
#pragma once

#include <cstdint>

// Refits one unit from its type: ammunition, smoke rounds and the per-battle
// bytes; suppression, target and transport links cleared.
void RefitCoreUnit(int unit);
// Refits every core unit of side 0 and clears its dug-in byte.
void RebuildCoreUnits();
// The points RepairCoreUnit charges: half the damage, at most half the cost,
// at least 1 for a damaged unit. The damage is first held at the unit's cost.
int32_t RepairCost(int unit);
// The fix cost the rebuild list shows: half the damage or half the cost
// rounded up, the smaller, at least 1 for a damaged unit.
int32_t ListedFixCost(int unit);
// Repairs the unit when gMoney covers RepairCost: damage cleared, crew
// restored, men, speed and armour from the type, the points spent. False
// when the points did not reach.
bool RepairCoreUnit(int unit);
// RepairCoreUnit for every unit of the side in use.
void RepairAllCoreUnits(int side);
// The rebuild points the side earns for the last battle by its force value
// and result level (before the campaign's own rules add or cap them).
int32_t EarnedRebuildPoints(int side);
// Adds the side's rebuild points to gMoney: a user campaign's battle entry
// sets or caps them; other campaigns add a bonus by result and hold gMoney
// at 10000. Returns the points added.
int32_t AwardRebuildPoints(int side);
// The start of a rebuild between two battles, on the menu or by a rule:
// nothing spent yet, the air support and timed objective points of the last
// battle forgotten, a PBEM campaign's points of the side taken up, the
// side's rebuild points awarded and its core units marked.
void OpenRebuild(int side);
// Marks the side's core units as the rebuild menu's (every other slot
// unmarked).
void MarkRebuildUnits(int side);
// The units the rebuild menu lists: the side's core units in formation
// order, without crews. A page holds 25.
constexpr int kRebuildPageUnits = 25;
struct RebuildListPage {
    int16_t unit[kRebuildPageUnits];
    int rows = 0;
    bool more = false;
};
// Fills the list of the side's listed units; returns its length.
int BuildRebuildList(int side);
// The page of the list (from BuildRebuildList) that starts at entry `first`.
RebuildListPage RebuildPageAt(int first);
// Leaving the rebuild menu: speeds restored from the type; abandoned and
// destroyed core units taken off the map.
void FinishRebuild(int side);
// After a battle: every core unit taken off the map and its battle state
// cleared, lost crews removed, the second side's and temporary formations
// cleared.
void ResetUnitsAfterBattle();
// Takes the side's crews and destroyed core units off the map.
void RemoveDepartedUnits(int side);
// A user campaign's auxiliary units: fixed auxiliaries that are not carried
// go back to their stored hex (hidden when `hidden` is 1), the others off
// the map.
void RestoreCampaignUnitPositions(int hidden);
// The next auxiliary status of a unit of player 1 (0 -> 1 -> 2 -> 0), copied
// along its chain of carried units; status 2 stores the unit's hex. Returns
// 0 when changed, else the number of the refusal to show: 5 for the force's
// headquarters (whose status is cleared), 6 for a unit of player 2.
int CycleAuxiliaryStatus(int unit);
// The worth of the timed objectives raised by 3 points, back to 0 (off)
// past 30.
void RaiseTimedObjectivesWorth();
