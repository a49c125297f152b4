// The formations and leaders editor over the loaded scenario's 400
// formation and 1000 leader records: the formation list and a formation's
// units, renaming and levels, and the leader grid whose starred columns are
// written back into the records.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace scurran {

constexpr int kLeaderColumns = 15;
constexpr int kLeaderRows = 1001; // the titles and one row a leader
using LeaderRow = std::array<std::string, kLeaderColumns>;
using LeaderGrid = std::vector<LeaderRow>;

enum LeaderColumn : int {
    kLeaderColId = 0,
    kLeaderColActive,
    kLeaderColName,
    kLeaderColNationId,
    kLeaderColNation,
    kLeaderColRank,
    kLeaderColRally,
    kLeaderColInfCmd,
    kLeaderColArmCmd,
    kLeaderColArtCmd,
    kLeaderColKills,
    kLeaderColUnitId,
    kLeaderColUnitName,
    kLeaderColUnitMorale,
    kLeaderColUnitExp,
};

extern const char* const kLeaderTitles[kLeaderColumns];
// The editor's rank titles, rank 0..10.
extern const char* const kRankTitles[11];
// The level chooser's entries; entry 2 stores level 1.
extern const char* const kLevelEntries[4];

// Line n of the formation list.
std::string FormationLine(int formation);
// The formation's units in use, one line each, with each line's leader
// index in `leaderIds`; -1 for a number outside 0..399.
int FillSubUnitList(int formation, std::vector<std::string>& lines, std::vector<int>& leaderIds);

// What the right side of the Formations tab shows of a formation.
struct FormationView {
    std::string heading;
    std::string leaderId, leaderName, leaderRank, rankTitle;
    std::string name, commandUnitId, commandUnitName;
    int levelEntry = -1; // the chooser's entry, -1 none
    std::vector<std::string> units;
    std::vector<int> unitLeaders;
};
// Empty for a number outside 0..399.
FormationView ShowFormation(int formation);

// Sets the formation's name (first 15 characters) and level from the
// chooser's entry. False, changing nothing, without a formation or entry.
bool SetFormationNameAndLevel(int formation, const std::string& name, int levelEntry);
// Gives each listed formation the chooser's level; false without an entry.
bool SetFormationLevels(const std::vector<int>& formations, int levelEntry);

// The grid from the records. A leader's nation of 51 or more is shown as
// stored and then reset to 0 in the record.
LeaderGrid FillLeaderGrid();
// Writes the starred columns of every leader in use back; a cell that holds
// no whole number leaves its field. Rank is held to 0..10, the ratings to
// 0..255, kills to 0..65535.
void SaveLeaderGrid(const LeaderGrid& grid);
// Every leader in use of one nation moves to another.
void RenationaliseLeaders(int fromNation, int toNation);
// The next leader whose name cell holds `text`, as the unit Name Search.
int FindNextLeader(const LeaderGrid& grid, int32_t& lastFound, const std::string& text);

} // namespace scurran
