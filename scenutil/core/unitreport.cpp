/*
 * Loads a scenario slot into the game's tables and turns those tables into the grid of texts the
 * fixer shows. LoadSelectedScenario is the full path: load, empty the grid, run the checks, write
 * a row for each unit, then make the labels. ReloadFixerSlot goes the same way after other slots
 * have been read. Rows depend on the problem tables, and problemFound has to be cleared
 * beforehand, so the order of reset, check and fill matters.
 */
#include "scenutil/core/unitreport.h"

#include "battle/rules/preparebattle.h"
#include "data/formation.h"
#include "data/gamefilekinds.h"
#include "data/rules/gameload.h"
#include "data/scenario.h"
#include "platform/gamefolder.h"
#include "scenutil/core/slottitles.h"
#include "scenutil/core/textcells.h"
#include "scenutil/core/unitchecks.h"

#include <cstdio>
#include <cstring>

namespace scurran {

const char* const kReportTitles[kReportColumns] = {
    "Unit",          "Name*",       "Player",  "OOB*",         "Nation",       "Changed?*",
    "Auxiliary?",    "id tag*",     "Icon*",   "Desert Icon*", "Winter Icon*", "Formation",
    "Form Leader? ", "Experience*", "Morale*", "Men*",         "OOB Index*",   "Problem?",
};

namespace {

std::string YesNo(bool yes) {
    return yes ? "Yes" : "No";
}

void FillFormationCells(ReportRow& row, int unit) {
    const UnitRecord& u = gUnit[unit];
    const int f = u.formation;
    const std::string letters = IsFormationSlot(f) ? FormationLetters(f) : "";
    // Formation 3 with letters "D" and position 2 reads "3 - D [D2]"; a number that is no
    // formation slot keeps its digits and has no letters.
    row[kColFormation] =
        std::to_string(f) + " - " + letters + " [" + letters + std::to_string(u.formPosition) + "]";
    const bool leads = IsFormationSlot(f) && gForm[f].designatedHq == unit;
    row[kColFormLeader] =
        leads ? "Yes [" + std::to_string(f) + " - " + letters + "]" : std::string("No");
}

std::string ProblemText(FixerState& state, int unit) {
    const UnitRecord& u = gUnit[unit];
    // This call may set problemFound by itself; weapon or ammunition trouble then replaces its
    // answer with a longer text that still begins with "Yes", which the unit type changer looks
    // for.
    std::string text = YesNo(IsOobSlotEmpty(state, u.nation, static_cast<uint16_t>(u.oobType)));
    const bool weapon = HasWeaponProblem(state, unit), ammo = HasAmmoProblem(state, unit);
    if (weapon || ammo) {
        text = weapon && ammo ? "Yes - Wpn + Ammo" : ammo ? "Yes - Ammo " : "Yes - Wpn ";
        state.problemFound = true;
    }
    return text;
}

void FillUnitRow(FixerState& state, int unit) {
    ReportRow& row = state.grid[unit + 1];
    row[kColUnit] = std::to_string(unit);
    UnitRecord& u = gUnit[unit];
    if (u.inUse == 0) {
        // The row's other cells are not touched here, so they are empty only if
        // ResetUnitReportGrid ran before.
        row[kColName] = kInactiveMark;
        return;
    }
    row[kColName] = NameCellText(u.name, sizeof u.name);
    row[kColPlayer] = std::to_string(u.side);
    row[kColNation] = std::to_string(u.nation);
    // The stored code is already in its cell. From here on the unit counts as nation 0, so a
    // stored 60 shows as 60 while the name and the order-of-battle check use 0.
    if (u.nation >= kFirstResetNation) u.nation = 0;
    row[kColNationName] = NationText(u.nation);
    row[kColChanged] = YesNo(u.edited != 0);
    row[kColAuxiliary] = YesNo(u.auxStatus != 0);
    row[kColIdTag] = std::to_string(u.artNation);
    const uint16_t icons[3] = {static_cast<uint16_t>(u.icon), static_cast<uint16_t>(u.desertIcon),
                               static_cast<uint16_t>(u.winterIcon)};
    for (int k = 0; k < 3; ++k) {
        state.rememberedIcons[k][unit] = icons[k];
        row[kColIcon + k] = std::to_string(icons[k]);
    }
    FillFormationCells(row, unit);
    row[kColExperience] = std::to_string(u.experience);
    row[kColMorale] = std::to_string(u.morale);
    row[kColMen] = std::to_string(u.men);
    row[kColOobIndex] = std::to_string(static_cast<uint16_t>(u.oobType));
    row[kColProblem] = ProblemText(state, unit);
}

} // namespace

void ResetUnitReportGrid(FixerState& state) {
    for (ReportRow& row : state.grid)
        for (std::string& cell : row)
            cell.clear();
    for (int c = 0; c < kReportColumns; ++c)
        state.grid[0][c] = kReportTitles[c];
    // Filling the rows can raise this flag but does not lower it, so it is cleared before a new
    // fill.
    state.problemFound = false;
}

bool LoadScenarioSlot(FixerState& state, int slot, GameFileLoadError* why) {
    // Returning here leaves state untouched, which LoadSelectedScenario relies on to keep the
    // earlier report.
    if (!ReadGameFile(kSaveKindScenario, slot, 0, nullptr, why)) return false;
    PrepareBattleUnits();
    // Says whether the two copies below belong to this load; when it is false, copies from an
    // earlier load stay where they are.
    state.loadedTables.kept = state.keepLoadedTables;
    if (state.keepLoadedTables) {
        state.loadedTables.asPrepared = CopyScenarioTables();
        state.loadedTables.asRead = ScenarioFileTables(slot);
    }
    state.loadedSlot = slot;
    return true;
}

std::string BattleDateText(int month, int year) {
    char text[32];
    // Years count from 1900: month 6 of 44 gives "06/1944", and of 105 "06/2005".
    if (year < 100)
        std::snprintf(text, sizeof text, "%2.2d/19%2.2d", month, year);
    else
        std::snprintf(text, sizeof text, "%2.2d/20%2.2d", month, year - 100);
    return text;
}

LoadedLabels LoadSelectedScenario(FixerState& state, int slot, const std::string& title) {
    LoadedLabels labels;
    GameFileLoadError why = GameFileLoadError::None;
    if (!LoadScenarioSlot(state, slot, &why)) {
        // The game's tables still hold the scenario loaded before, with any
        // edits not yet saved: the report and the loaded slot stay with it,
        // so that nothing of that work is lost and Save still writes it to
        // its own slot.
        std::string rel;
        MakeGameFilePath(rel, kSaveKindScenario, slot);
        labels.error = std::string(kLoadFailed) + " \"" + title + "\"\n" + GamePath(rel).string() +
                       ": " + GameFileLoadErrorText(why) + ". " + kNothingLoaded;
        return labels;
    }
    labels.loaded = title;
    ResetUnitReportGrid(state);
    RefreshUnitReport(state);
    labels.scenarioButtons = true;
    state.loadedSlot = slot;
    labels.nation1 = NationText(gScenario.nation[0]);
    labels.nation2 = NationText(gScenario.nation[1]);
    labels.battleDate = BattleDateText(gScenario.month, gScenario.year);
    labels.length = "Length: " + std::to_string(gScenario.gameLength);
    return labels;
}

// scenarioButtons serves as the sign of success, being set only after a good load; a negative slot
// skips the load and goes straight to the reset.
void ReloadFixerSlot(FixerState& state, int slot) {
    // The run left the last slot it read in the game's tables: a slot that
    // does not load again leaves nothing loaded.
    if (slot >= 0 && LoadSelectedScenario(state, slot, ScenarioSlotTitle(slot)).scenarioButtons)
        return;
    ResetUnitReportGrid(state);
    state.loadedSlot = -1;
}

void RefreshUnitReport(FixerState& state) {
    std::memset(state.rememberedIcons, 0, sizeof state.rememberedIcons);
    // Must run before the rows, whose problem cells read the tables it writes.
    CheckUnitWeaponsAndAmmo(state);
    for (int unit = 0; unit < kMaxUnits; ++unit)
        FillUnitRow(state, unit);
}

void RefreshRatingColumns(FixerState& state) {
    for (int unit = 0; unit < kMaxUnits; ++unit) {
        ReportRow& row = state.grid[unit + 1];
        const UnitRecord& u = gUnit[unit];
        const bool used = u.inUse != 0;
        row[kColExperience] = used ? std::to_string(u.experience) : "";
        row[kColMorale] = used ? std::to_string(u.morale) : "";
    }
}

int FindNextUnitName(FixerState& state, const std::string& text) {
    // The search counts units from 0 and the grid has its titles in row 0, so a match on unit 4
    // gives row 5.
    const int unit = FindNextContaining(kMaxUnits, state.lastFoundUnit, text,
                                        [&](int u) { return state.grid[u + 1][kColName]; });
    return unit < 0 ? -1 : unit + 1;
}

} // namespace scurran
