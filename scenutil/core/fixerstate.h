// The state of the scenario utility's main window that its tabs and dialogs
// share: the picked and loaded slots, the unit report as the grid shows it,
// the icons the report last showed and the results of the problem checks.
#pragma once

#include "data/unitrecord.h"
#include "scenutil/core/loadedtables.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace scurran {

constexpr int kReportColumns = 18;
constexpr int kReportRows = kMaxUnits + 1; // the title row and one row a unit slot

// The report's columns; a title ending in "*" marks a column that Save reads back.
enum ReportColumn : int {
    kColUnit = 0,
    kColName = 1,
    kColPlayer = 2,
    kColNation = 3,
    kColNationName = 4,
    kColChanged = 5,
    kColAuxiliary = 6,
    kColIdTag = 7,
    kColIcon = 8,
    kColDesertIcon = 9,
    kColWinterIcon = 10,
    kColFormation = 11,
    kColFormLeader = 12,
    kColExperience = 13,
    kColMorale = 14,
    kColMen = 15,
    kColOobIndex = 16,
    kColProblem = 17,
};

using ReportRow = std::array<std::string, kReportColumns>;

enum IconKind : int { kIconStandard = 0, kIconDesert = 1, kIconWinter = 2 };

struct FixerState {
    int32_t sourceSlot = -1;   // Renumber tab: the picked source slot
    int32_t targetSlot = -1;   // Renumber tab: the picked target slot
    int32_t loadedSlot = -1;   // Scenario Fixer: the loaded scenario slot
    int32_t lastFoundUnit = 0; // the unit of the last Name Search hit
    bool problemFound = false; // the loaded scenario has a problem unit
    // Per unit and weapon slot: the faulty weapon number, -1 none.
    int32_t weaponProblem[kMaxUnits][kWeaponSlots];
    // Per unit, weapon slot and ammunition kind (HE, AP, SABOT, HEAT): 1 faulty.
    uint8_t ammoProblem[kMaxUnits][kWeaponSlots][4];
    // The unit report: row 0 the titles, row u + 1 unit slot u.
    std::vector<ReportRow> grid = std::vector<ReportRow>(kReportRows);
    // Each unit's three icons as the report last showed them.
    uint16_t rememberedIcons[3][kMaxUnits] = {};
    // The loaded scenario's tables as read and as set up, for the save; a
    // state that only reads slots in turn (the runs over all slots) keeps
    // none.
    bool keepLoadedTables = true;
    LoadedTables loadedTables;

    FixerState();
};

} // namespace scurran
