// The rules behind the unit list and the unit information screen: which
// list entries a page shows, where the next page starts, which units may be
// picked or renamed, and a helicopter's climb and descent.
#pragma once

#include "data/formation.h"

#include <cstdint>

// The rows of a unit list page: as many as stand inside the list's display
// (the 18th row would lie on its lower frame).
constexpr int kUnitListRows = 17;

// One page of the side's unit list (the latest BuildSideUnitList) from
// entry `first`: the list entries of the rows, the entry of the last row,
// and whether some unit of the side got no row.
struct UnitListPage {
    int16_t entry[kUnitListRows];
    int rows = 0;
    int lastRowEntry = -1;
    bool more = false;
};
UnitListPage LayOutUnitListPage(int side, int first);
// Where NEXT starts: at the last row's entry (shown again at the top), but
// never after the list's length less a page.
int NextUnitListStart(const UnitListPage& page, int listLength);

enum UnitListPick {
    kUnitListPickIgnored = 0, // destroyed or abandoned: the screen stays
    kUnitListPickTaken = 1,   // the screen ends with the unit
    kUnitListPickNone = 2,    // the screen ends with -1 (off the table or off the battlefield)
};
UnitListPick JudgeUnitListPick(int unit);

// Crews keep the name of their vehicle.
bool CanRenameUnit(int unit);
// A helicopter's climb (up 1) or descent (down 1); true when the flight
// state changed. During the battle a climb needs more than 9 movement points
// and spends half the speed (to low altitude) or 10 (to high), a descent
// spends 1; both count as movement.
bool ClimbHelicopter(int unit, bool inBattle);
bool DescendHelicopter(int unit, bool inBattle);

// One page of the HQ menu's unit list from formation `firstFormation`: rows
// 12 pixels apart (the height of the inked rows of the list's font, so no
// line runs into the next) with 3 more between formations, all inside the
// menu's display, which runs from below its upper frame at y 44 to its lower
// frame at y 310. A page lists at most 13 formations: the formations' own
// rows on the left, 20 pixels apart from y 40, hold no more inside it.
constexpr int kHqPageFormations = 13;
constexpr int kHqListTop = 45, kHqListBottom = 310, kHqRowPitch = 12, kHqFormationGap = 3;
// No row reaches the foot: a row's y and a pitch stay above it.
constexpr int kHqPageRows = (kHqListBottom - kHqListTop - 1) / kHqRowPitch;
struct HqListRow {
    int16_t unit;
    int16_t y;
};
struct HqListPage {
    HqListRow row[kHqPageRows];
    int rows = 0;
    int formations = 0;
    bool listed[kMaxFormations] = {};
    // Where "Next" restarts, -1 when the list was not cut.
    int nextFirst = -1;
};
// Lays out the page from the side's unit list (the latest BuildSideUnitList).
HqListPage LayOutHqListPage(int side, int firstFormation);
