// The formations and leaders editor on a scenario loaded from a copy of the
// starter installation, with formations and leaders set by hand.
#include "data/formation.h"
#include "data/leader.h"
#include "data/unitrecord.h"
#include "scenutil/core/formationeditor.h"
#include "scenutil/core/textcells.h"
#include "scenutil/core/unitreport.h"
#include "scenutil/tests/scurrantestinstall.h"

#include <cstring>

namespace {

using namespace scurran;

// The fixture loads a four-unit scenario, then replaces its formations and leaders with one known
// formation and two known leaders. The tests call the editor's functions directly and compare both
// the text they return and the global records they write. Units tie the tables together: a unit
// holds the index of its formation and of its leader, and a formation holds the numbers of its HQ
// and command units. SetUp runs before each test, so a test may change these records freely.
class FormationEditor : public scurrantest::ScurranInstallation {
  protected:
    void SetUp() override {
        ScurranInstallation::SetUp();
        ASSERT_TRUE(scurrantest::WriteTestScenario(902, "Forms", 4));
        ASSERT_TRUE(LoadSelectedScenario(*state_, 902, "Forms").scenarioButtons);
        // With every formation and leader out of use, only those set below can appear: formation 4
        // reads as INACTIVE and leader 2 as not active.
        for (FormationRecord& f : gForm)
            f.inUse = 0;
        for (LeaderRecord& l : gLeader)
            l.inUse = 0;
        // Formation 5 "Kampfgruppe": units 0 and 2, HQ unit 0, command unit 2.
        Named(gForm[5].name, "Kampfgruppe");
        gForm[5].inUse = 1;
        gForm[5].level = 1;
        gForm[5].hq = 0;
        gForm[5].designatedHq = 2;
        for (int u : {0, 2})
            gUnit[u].formation = 5;
        // Units 1 and 3 are moved away so that formation 5 has exactly two units, whatever
        // formations the scenario gave them.
        gUnit[1].formation = 6;
        gUnit[3].formation = 6;
        gUnit[0].leader = 0;
        gUnit[2].leader = 17;
        Leader(0, "Hauptmann Kurz", 16, 6);
        Leader(17, "Leutnant Lang", 16, 5);
    }
    // The name must have at most 15 characters: the copy is not bounded, and the sixteenth byte
    // has to stay zero. Clearing the field first removes the tail of a longer old name.
    static void Named(char (&field)[16], const char* name) {
        std::memset(field, 0, sizeof field);
        std::memcpy(field, name, std::strlen(name));
    }
    // Only these fields are set; others, such as the rally value, keep what they held.
    static void Leader(int i, const char* name, int nation, int rank) {
        Named(gLeader[i].name, name);
        gLeader[i].inUse = 1;
        gLeader[i].titleNation = uint8_t(nation);
        gLeader[i].rank = uint8_t(rank);
        gLeader[i].kills = 3;
    }
};

TEST_F(FormationEditor, FormationListAndUnitsOfAFormation) {
    EXPECT_EQ(FormationLine(4), "4 - INACTIVE - ");
    const std::string line = FormationLine(5);
    EXPECT_NE(line.find("5 - "), std::string::npos);
    EXPECT_NE(line.find(" -> Kampfgruppe level = 1 Company"), std::string::npos);
    gForm[5].level = 7;
    EXPECT_NE(FormationLine(5).find("level = 7 UNKNOWN!"), std::string::npos);

    const FormationView v = ShowFormation(5);
    // The size is asserted because the second line is read below.
    ASSERT_EQ(v.units.size(), 2u);
    // Leaders run parallel to the unit lines: entry 1 is leader 17, who leads unit 2.
    EXPECT_EQ(v.unitLeaders, (std::vector<int>{0, 17}));
    EXPECT_NE(v.units[1].find("(Leader 17 Leutnant Lang)"), std::string::npos);
    EXPECT_NE(v.units[1].find("1> "), std::string::npos);
    EXPECT_NE(v.heading.find("Kampfgruppe Units= 2"), std::string::npos);
    // The leader shown is found through the HQ unit: unit 0 has leader 0. The command unit comes
    // from designatedHq instead, hence 2.
    EXPECT_EQ(v.leaderName, "Hauptmann Kurz");
    EXPECT_EQ(v.rankTitle, "Cpt.");
    EXPECT_EQ(v.commandUnitId, "2");
    EXPECT_EQ(+v.levelEntry, -1); // level 7 has no entry

    std::vector<std::string> lines;
    std::vector<int> leaders;
    EXPECT_EQ(FillSubUnitList(400, lines, leaders), -1);
    EXPECT_EQ(FillSubUnitList(-1, lines, leaders), -1);
    // No HQ unit: nothing to show of a leader, nothing read out of range.
    gForm[5].hq = -1;
    gForm[5].designatedHq = -1;
    const FormationView none = ShowFormation(5);
    EXPECT_EQ(none.leaderName, "");
    EXPECT_EQ(none.commandUnitName, "");
}

TEST_F(FormationEditor, NameAndLevelsFromTheChooser) {
    EXPECT_TRUE(SetFormationNameAndLevel(5, "Kampfgruppe Peiper Nord", 3));
    // The name typed has 24 characters; the field keeps 15 and its terminator.
    EXPECT_STREQ(gForm[5].name, "Kampfgruppe Pei");
    EXPECT_EQ(+gForm[5].level, 3);
    // No entry or no formation: nothing changes.
    EXPECT_FALSE(SetFormationNameAndLevel(5, "Other", -1));
    // Here the level entry is valid and only the formation is not, so each of the two refusals is
    // tested alone.
    EXPECT_FALSE(SetFormationNameAndLevel(-1, "Other", 0));
    EXPECT_STREQ(gForm[5].name, "Kampfgruppe Pei");
    // "2 = UNUSED!" stores level 1 in every checked formation.
    gForm[6].level = 0;
    // The second argument is the chooser's entry, not the level: entry 2 stores 1, while entry 3
    // above stored 3. Formation 6 is out of use and gets the level all the same.
    EXPECT_TRUE(SetFormationLevels({5, 6}, 2));
    EXPECT_EQ(+gForm[5].level, 1);
    EXPECT_EQ(+gForm[6].level, 1);
    EXPECT_FALSE(SetFormationLevels({5}, -1));
}

TEST_F(FormationEditor, LeaderGridShowsResetsAndStores) {
    gLeader[0].titleNation = 70;
    gUnit[2].morale = 81;
    // Filling the grid also writes to the records: the ID cell still shows the 70 found, but the
    // leader's nation is reset to 0 and the name cell shows nation 0.
    LeaderGrid grid = FillLeaderGrid();
    // One heading row precedes 1000 leaders, so leader i is in row i + 1: leader 17 is in row 18.
    ASSERT_EQ(grid.size(), 1001u);
    EXPECT_EQ(grid[0][kLeaderColKills], "*Kills");
    EXPECT_EQ(grid[1][kLeaderColNationId], "70");
    EXPECT_EQ(grid[1][kLeaderColNation], NationText(0));
    EXPECT_EQ(+gLeader[0].titleNation, 0);
    EXPECT_EQ(grid[18][kLeaderColUnitId], "2");
    EXPECT_EQ(grid[18][kLeaderColUnitMorale], "81");
    EXPECT_EQ(grid[3][kLeaderColActive], "No");
    EXPECT_EQ(grid[3][kLeaderColName], "");

    struct Case {
        int column;
        const char* typed;
        int stored;
    };
    // Numbers are held to the range of their field: rank 12 becomes 10, rally 300 becomes 255 and
    // kills 70000 becomes 65535. Text that is no number leaves the old value, so "x" keeps rank 5.
    const Case cases[] = {
        {kLeaderColRank, "12", 10},      {kLeaderColRank, "-3", 0},
        {kLeaderColRank, "x", 5},        {kLeaderColRally, "300", 255},
        {kLeaderColInfCmd, "-1", 0},     {kLeaderColArtCmd, " 77 ", 77},
        {kLeaderColKills, "1000", 1000}, {kLeaderColKills, "70000", 65535},
        {kLeaderColKills, "-4", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kLeaderTitles[c.column]) + " " + c.typed);
        // The leader is set again and the grid refilled for each case, so rank 5 is known to be
        // the old value and no cell typed earlier is saved again.
        Leader(17, "Leutnant Lang", 16, 5);
        grid = FillLeaderGrid();
        grid[18][c.column] = c.typed;
        SaveLeaderGrid(grid);
        const LeaderRecord& l = gLeader[17];
        // Kills are compared as an unsigned 16-bit value; read as signed, 65535 would be -1.
        const int stored = c.column == kLeaderColRank     ? l.rank
                           : c.column == kLeaderColRally  ? l.rally
                           : c.column == kLeaderColInfCmd ? l.infantryCommand
                           : c.column == kLeaderColArtCmd ? l.artilleryCommand
                                                          : uint16_t(l.kills);
        EXPECT_EQ(stored, +c.stored);
    }
    // Names keep 15 characters; leaders out of use are never written.
    grid = FillLeaderGrid();
    grid[18][kLeaderColName] = "Oberleutnant Langemann";
    // The whole record is kept, as a save that touched any field of leader 3, shown in row 4,
    // would be wrong.
    const LeaderRecord outOfUse = gLeader[3];
    grid[4][kLeaderColName] = "Ghost";
    SaveLeaderGrid(grid);
    EXPECT_STREQ(gLeader[17].name, "Oberleutnant La");
    EXPECT_EQ(std::memcmp(&gLeader[3], &outOfUse, sizeof outOfUse), 0);
}

TEST_F(FormationEditor, RenationaliseTouchesLeadersOnly) {
    const auto units = std::vector<uint8_t>(reinterpret_cast<uint8_t*>(gUnit),
                                            reinterpret_cast<uint8_t*>(gUnit) + sizeof gUnit);
    // Nation 12 is not the one being replaced, so this leader must keep it while leader 0 goes
    // from 16 to 7.
    gLeader[17].titleNation = 12;
    RenationaliseLeaders(16, 7);
    EXPECT_EQ(+gLeader[0].titleNation, 7);
    EXPECT_EQ(+gLeader[17].titleNation, 12);
    EXPECT_EQ(+gLeader[5].titleNation, 0); // out of use
    EXPECT_EQ(std::memcmp(units.data(), gUnit, sizeof gUnit), 0);
}

TEST_F(FormationEditor, FindLeaderWrapsAroundFromTheLastHit) {
    Leader(40, "Major Lang", 16, 7);
    const LeaderGrid grid = FillLeaderGrid();
    // The search carries its place in this variable from call to call. With leaders 17 and 40
    // matching, the hits run 17, 40 and then 17 again; spaces around the text and its case do not
    // count.
    int32_t last = 0;
    EXPECT_EQ(FindNextLeader(grid, last, " LANG "), 17);
    EXPECT_EQ(FindNextLeader(grid, last, "lang"), 40);
    EXPECT_EQ(FindNextLeader(grid, last, "lang"), 17);
    EXPECT_EQ(FindNextLeader(grid, last, "nobody"), -1);
    EXPECT_EQ(FindNextLeader(grid, last, ""), -1);
}

} // namespace
