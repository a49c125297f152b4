// The player's core force between campaign battles: morale, experience,
// ratings, costs and promotions; and the list of one side's units in
// formation order that the HQ menu, the unit list and the rebuild page through.
#pragma once

#include <cstdint>

#include "data/unitrecord.h"

struct SideUnitEntry {
    int16_t formation;
    int16_t unit;
    char name[16]; // the unit's name cut to 15 characters
};
struct SideUnitList {
    int16_t count;
    SideUnitEntry entry[kMaxUnits];
};
// The list of the side of the latest BuildSideUnitList. Scratch, never saved.
extern SideUnitList gSideUnitList;

// Turns the points the battle earned into morale, experience, ratings,
// costs and promotions of side 0's core units and leaders. Draws nothing:
// the screen that calls it lays out and clears the screen around it.
void UpdateCoreForceAfterBattle();

// Counts player 1's result level (-2..2) into the campaign's result
// tallies; any other level counts nowhere.
void CountCampaignResult(int result);
// The battle that lost player 1's force headquarters: no between-battle
// step follows it, but it counts among the battles fought and in the result
// tallies, as its losses count in the campaign's losses.
void CountBattleOfLostHeadquarters();

// The update's steps, one unit, leader or formation at a time, for either
// side (the PBEM campaign's recovery runs them for each player's force). A
// special battle adds draws to the points of units and leaders and lets the
// commander of the force headquarters (formation `first`) be promoted
// whatever his roll.
// A core unit's new morale, the experience its points buy and its new cost
// (morale only when it is abandoned or destroyed).
void UpdateCoreUnit(int unit, int result, bool specialBattle);
// A leader's rally and command ratings bought with his points, and his merit.
void UpdateCoreLeader(int leader, int result, bool specialBattle);
// The formation commander's promotion or replacement by his rank and merit.
void PromoteFormationCommander(int formation, int first, bool specialBattle);

// Lists the units of each formation of the side in slot order.
void BuildSideUnitList(int side);
