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
// Lists the units of each formation of the side in slot order.
void BuildSideUnitList(int side);
