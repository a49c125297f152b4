/*
 * Works directly on the game's global formation, leader and unit tables, building the texts the
 * editor shows and writing edited ones back. The units carry the links: each names its formation
 * and its leader, so a formation's list and a leader's unit are found by scanning the units. The
 * leader grid is a separate copy in which row i + 1 stands for leader i, and saving relies on that
 * order. Changes made to the records after a fill do not reach a grid already filled.
 */
#include "scenutil/core/formationeditor.h"

#include "data/formation.h"
#include "data/leader.h"
#include "data/unitrecord.h"
#include "scenutil/core/textcells.h"

#include <algorithm>
#include <cstring>

namespace scurran {

// Kept in the order of LeaderColumn, as the title row is copied by index.
const char* const kLeaderTitles[kLeaderColumns] = {
    "Leader ID", "Active?", "*Name",           "Nat ID",      "Nation",
    "*Rank",     "*Rally",  "*Inf Cmd",        "*Arm Cmd",    "*Art Cmd",
    "*Kills",    "Unit ID", "Associated Unit", "Unit Morale", "Unit Exp."};

const char* const kRankTitles[11] = {"Pvt.", "L/Cpl.", "Cpl.",     "Sgt.", "2nd Lt.", "Lt.",
                                     "Cpt.", "Maj.",   "Lt. Col.", "Col.", "Brigader"};

const char* const kLevelEntries[4] = {"0 = Platoon", "1 = Company", "2 = UNUSED!", "3 = Force HQ"};

namespace {

// One less than the 16-byte name field, whose last byte stays the ending zero.
constexpr int kNameLength = 15;
constexpr int kEntryUnused = 2;

// A record name as the editor shows it: at most 15 characters, cut at a
// line feed.
std::string ShownName(const char* field) {
    std::string name = NameCellText(field, kNameLength);
    const std::size_t feed = name.find('\n');
    return feed == std::string::npos ? name : name.substr(0, feed);
}

const char* LevelName(int level) {
    switch (level) {
    case 0:
        return "Platoon";
    case 1:
        return "Company";
    case 3:
        return "Force HQ";
    default:
        return "UNKNOWN!";
    }
}

// Entry and level numbers agree except for entry 2, which is stored as Company, so no level 2 is
// ever written from here. Callers check the entry with ValidEntry first.
int LevelOfEntry(int entry) {
    return entry == kEntryUnused ? 1 : entry;
}

bool ValidEntry(int entry) {
    return entry >= 0 && entry < 4;
}

void StoreName(char (&field)[16], const std::string& text) {
    // Clearing the whole field first removes the tail of a longer old name and leaves a zero after
    // the copied bytes.
    std::memset(field, 0, sizeof field);
    std::memcpy(field, text.data(), std::min<std::size_t>(text.size(), kNameLength));
}

// A number that is no leader slot gives an empty text, so a unit's or formation's stored leader
// can be passed unchecked. UnitNameText does the same for units.
std::string LeaderNameText(int leader) {
    return IsLeaderSlot(leader) ? ShownName(gLeader[leader].name) : std::string();
}

std::string UnitNameText(int unit) {
    return unit >= 0 && unit < kMaxUnits ? NameCellText(gUnit[unit].name, sizeof gUnit[unit].name)
                                         : std::string();
}

} // namespace

// `formation` indexes gForm unchecked, so it must be a valid slot.
std::string FormationLine(int formation) {
    const FormationRecord& f = gForm[formation];
    const std::string n = std::to_string(formation);
    if (!f.inUse) return n + " - INACTIVE - ";
    return n + " - " + FormationLetters(formation) + " -> " + ShownName(f.name) +
           " level = " + std::to_string(+f.level) + " " + LevelName(f.level);
}

int FillSubUnitList(int formation, std::vector<std::string>& lines, std::vector<int>& leaderIds) {
    lines.clear();
    leaderIds.clear();
    if (!IsFormationSlot(formation)) return -1;
    const std::string letters = FormationLetters(formation);
    // Counts only the units listed, not the slots passed: units 12 and 40 of a formation lettered
    // A are labelled A0 and A1.
    int k = 0;
    for (int u = 0; u < kMaxUnits; ++u) {
        const UnitRecord& unit = gUnit[u];
        if (!unit.inUse || unit.formation != formation) continue;
        const int leader = unit.leader;
        lines.push_back(std::to_string(u) + " - " + letters + std::to_string(k) + "> " +
                        UnitNameText(u) + " : " + NationText(unit.nation) + " (Leader " +
                        std::to_string(leader) + " " + LeaderNameText(leader) + ")");
        // Added together with the line, so the index of a picked line is also the index of its
        // leader.
        leaderIds.push_back(leader);
        ++k;
    }
    return k;
}

FormationView ShowFormation(int formation) {
    FormationView v;
    const int count = FillSubUnitList(formation, v.units, v.unitLeaders);
    if (count < 0) return v;
    const FormationRecord& f = gForm[formation];
    v.heading = std::to_string(formation) + " - " + FormationLetters(formation) + " -> " +
                ShownName(f.name) + " Units= " + std::to_string(count);
    const int leader = f.hq;
    // The stored number is shown even when it is no leader slot; name and rank then stay empty.
    v.leaderId = std::to_string(leader);
    if (IsLeaderSlot(leader)) {
        const int rank = gLeader[leader].rank;
        v.leaderName = LeaderNameText(leader);
        v.leaderRank = std::to_string(rank);
        // A rank above the table's last title shows its number only.
        v.rankTitle = rank <= 10 ? kRankTitles[rank] : "";
    }
    v.name = ShownName(f.name);
    v.commandUnitId = std::to_string(+f.designatedHq);
    v.commandUnitName = UnitNameText(f.designatedHq);
    // A stored level of 2 selects entry 2, and saving that entry turns it into 1. A level above 3
    // selects nothing, and the setters refuse -1.
    v.levelEntry = f.level <= 3 ? f.level : -1;
    return v;
}

bool SetFormationNameAndLevel(int formation, const std::string& name, int levelEntry) {
    if (!IsFormationSlot(formation) || !ValidEntry(levelEntry)) return false;
    StoreName(gForm[formation].name, name);
    gForm[formation].level = uint8_t(LevelOfEntry(levelEntry));
    return true;
}

bool SetFormationLevels(const std::vector<int>& formations, int levelEntry) {
    if (!ValidEntry(levelEntry)) return false;
    // Numbers that are no formation slot are skipped without changing the result, which speaks
    // only of the entry.
    for (int f : formations)
        if (IsFormationSlot(f)) gForm[f].level = uint8_t(LevelOfEntry(levelEntry));
    return true;
}

LeaderGrid FillLeaderGrid() {
    LeaderGrid grid(kLeaderRows);
    for (int c = 0; c < kLeaderColumns; ++c)
        grid[0][c] = kLeaderTitles[c];
    // The in-use unit led by each leader; the last one when several.
    std::vector<int> ledBy(kMaxLeaders, -1);
    // A single pass in which later units overwrite earlier ones: if units 5 and 9 both name leader
    // 3, grid row 4 shows unit 9.
    for (int u = 0; u < kMaxUnits; ++u)
        if (gUnit[u].inUse && IsLeaderSlot(gUnit[u].leader)) ledBy[gUnit[u].leader] = u;
    for (int i = 0; i < kMaxLeaders; ++i) {
        LeaderRow& row = grid[i + 1];
        LeaderRecord& l = gLeader[i];
        row[kLeaderColId] = std::to_string(i);
        row[kLeaderColActive] = l.inUse ? "Yes" : "No";
        // An inactive leader's row keeps its other cells empty.
        if (!l.inUse) continue;
        row[kLeaderColName] = ShownName(l.name);
        // The number is taken before the reset and the nation's name after it: a stored 60 shows
        // as 60 beside the name of nation 0. Filling the grid thus changes the record, and the
        // next fill shows 0.
        row[kLeaderColNationId] = std::to_string(+l.titleNation);
        if (l.titleNation >= kFirstResetNation) l.titleNation = 0;
        row[kLeaderColNation] = NationText(l.titleNation);
        row[kLeaderColRank] = std::to_string(+l.rank);
        row[kLeaderColRally] = std::to_string(+l.rally);
        row[kLeaderColInfCmd] = std::to_string(+l.infantryCommand);
        row[kLeaderColArmCmd] = std::to_string(+l.armourCommand);
        row[kLeaderColArtCmd] = std::to_string(+l.artilleryCommand);
        // The field is signed but the count is not: a stored -536 shows as 65000, and
        // SaveLeaderGrid casts it back the same way.
        row[kLeaderColKills] = std::to_string(uint16_t(l.kills));
        if (const int u = ledBy[i]; u >= 0) {
            row[kLeaderColUnitId] = std::to_string(u);
            row[kLeaderColUnitName] = UnitNameText(u);
            row[kLeaderColUnitMorale] = std::to_string(+gUnit[u].morale);
            row[kLeaderColUnitExp] = std::to_string(+gUnit[u].experience);
        }
    }
    return grid;
}

void SaveLeaderGrid(const LeaderGrid& grid) {
    // A short grid saves only the leaders it has rows for; an empty one gives -1 and the loop does
    // not run.
    const int rows = std::min<int>(kMaxLeaders, int(grid.size()) - 1);
    for (int i = 0; i < rows; ++i) {
        LeaderRecord& l = gLeader[i];
        // The record decides whether a leader is in use, not the grid's Active cell.
        if (!l.inUse) continue;
        const LeaderRow& row = grid[i + 1];
        // Unlike the number cells, an empty name cell is written too and clears the name.
        StoreName(l.name, row[kLeaderColName]);
        // Clamps before `store` narrows the value, so a rank of 12 becomes 10 and a rally of 300
        // becomes 255 instead of wrapping round to 44.
        auto read = [&](int column, long high, auto store) {
            if (auto v = ReadWholeNumber(row[column])) store(std::clamp(*v, 0L, high));
        };
        read(kLeaderColRank, 10, [&](long v) { l.rank = uint8_t(v); });
        read(kLeaderColRally, 255, [&](long v) { l.rally = uint8_t(v); });
        read(kLeaderColInfCmd, 255, [&](long v) { l.infantryCommand = uint8_t(v); });
        read(kLeaderColArmCmd, 255, [&](long v) { l.armourCommand = uint8_t(v); });
        read(kLeaderColArtCmd, 255, [&](long v) { l.artilleryCommand = uint8_t(v); });
        // Kills are a 16-bit count that grows over a campaign: held to 255,
        // a save of the grid as shown would cut every higher count.
        read(kLeaderColKills, 65535, [&](long v) { l.kills = int16_t(uint16_t(v)); });
    }
}

// `toNation` is cut to 8 bits unchecked, so it must fit a byte.
void RenationaliseLeaders(int fromNation, int toNation) {
    for (LeaderRecord& l : gLeader)
        if (l.inUse && l.titleNation == fromNation) l.titleNation = uint8_t(toNation);
}

// Searches the cells, not the records, so a name edited in the grid but not yet saved can be
// found. The grid needs a row for every leader, as the index is not checked.
int FindNextLeader(const LeaderGrid& grid, int32_t& lastFound, const std::string& text) {
    return FindNextContaining(kMaxLeaders, lastFound, text,
                              [&](int i) { return grid[i + 1][kLeaderColName]; });
}

} // namespace scurran
