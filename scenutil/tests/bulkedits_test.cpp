// Renationalise and rename on a small scenario loaded from a copy of the
// starter installation.
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "scenutil/core/bulkedits.h"
#include "scenutil/core/reportsave.h"
#include "scenutil/core/textcells.h"
#include "scenutil/core/unitreport.h"
#include "scenutil/tests/scurrantestinstall.h"

#include <cstring>

namespace {

using scurran::RenationaliseChoice;

class BulkEdits : public scurrantest::ScurranInstallation {
  protected:
    void SetUp() override {
        ScurranInstallation::SetUp();
        ASSERT_TRUE(scurrantest::WriteTestScenario(900, "Bulk", 4));
        Reload();
    }
    // Loads the slot again from its file, which undoes what an earlier case changed in memory. The
    // values set below are never written by this function, so each case starts from the same
    // records.
    void Reload() {
        ASSERT_TRUE(scurran::LoadSelectedScenario(*state_, 900, "Bulk").scenarioButtons);
        // Units 0 and 2 are German (16), unit 1 American (12), unit 3 of
        // nation 0; slot 5 is out of use but German.
        gUnit[3].nation = 0;
        gUnit[5].nation = 16;
        // 7 is no nation in any of the cases, so a tag that was changed can be told from one left
        // alone.
        for (int u = 0; u < 6; ++u)
            gUnit[u].artNation = 7;
        gScenario.objectiveOwner[0] = 1;
        gScenario.objectiveOwner[1] = 0;
    }
    // Copies the name without an end mark into a cleared field. The caller must keep it within the
    // field's length, as nothing is checked here.
    static void Name(int unit, const char* name) {
        std::memset(gUnit[unit].name, 0, sizeof gUnit[unit].name);
        std::memcpy(gUnit[unit].name, name, std::strlen(name));
    }
    static std::string Name(int unit) {
        return scurran::NameCellText(gUnit[unit].name, sizeof gUnit[unit].name);
    }
};

TEST_F(BulkEdits, RenationaliseMovesUnitsInUseAndWhatIsChosen) {
    struct Case {
        const char* what;
        const char* from;
        const char* to;
        bool idTag, victory;
        int nation[6], idTag6[6]; // units 0..5 afterwards
        int players[2];
    };
    // In the second case " 16 " is trimmed, units 0 and 2 go from 16 to 11, and slot 5 keeps 16
    // because it is out of use. In the fourth the empty box reads as 0, so unit 3 becomes 5, while
    // slot 4, also of nation 0 but out of use, stays 0.
    const Case cases[] = {
        {"16 to 16 sets only the ID tags",
         "16",
         "16",
         true,
         false,
         {16, 12, 16, 0, 0, 16},
         {16, 7, 16, 7, 7, 7},
         {16, 12}},
        {"16 to 11 without tags or objectives",
         " 16 ",
         "11",
         false,
         false,
         {11, 12, 11, 0, 0, 16},
         {7, 7, 7, 7, 7, 7},
         {16, 12}},
        {"players follow when checked, objective owners stay",
         "16",
         "11",
         false,
         true,
         {11, 12, 11, 0, 0, 16},
         {7, 7, 7, 7, 7, 7},
         {11, 12}},
        {"an empty from box is nation 0",
         "",
         "5",
         true,
         false,
         {16, 12, 16, 5, 0, 16},
         {7, 7, 7, 5, 7, 7},
         {16, 12}},
        {"a to box that is no number is 0",
         "12",
         "x1",
         false,
         false,
         {16, 0, 16, 0, 0, 16},
         {7, 7, 7, 7, 7, 7},
         {16, 12}},
    };
    for (const Case& c : cases) {
        // The edit of one case would otherwise be the input of the next: after 16 became 11, no
        // unit in use would match "16" any more.
        Reload();
        const RenationaliseChoice choice =
            scurran::ReadRenationaliseChoice(c.from, c.to, c.idTag, c.victory);
        scurran::ApplyRenationalise(*state_, choice);
        for (int u = 0; u < 6; ++u) {
            // The plus passes the promoted value instead of the field itself, so a failure prints
            // a number even where the field is a byte.
            EXPECT_EQ(+gUnit[u].nation, c.nation[u]) << c.what << ", unit " << u;
            EXPECT_EQ(+gUnit[u].artNation, c.idTag6[u]) << c.what << ", unit " << u;
        }
        EXPECT_EQ(+gScenario.nation[0], c.players[0]) << c.what;
        EXPECT_EQ(+gScenario.nation[1], c.players[1]) << c.what;
        // Objective owners are sides, which no change of nation touches.
        EXPECT_EQ(+gScenario.objectiveOwner[0], 1) << c.what;
        EXPECT_EQ(+gScenario.objectiveOwner[1], 0) << c.what;
        // The report shows the records again.
        EXPECT_EQ(state_->grid[1][scurran::kColNation], std::to_string(c.nation[0])) << c.what;
    }
}

TEST_F(BulkEdits, RenameIsWholeNameAnyCaseAndReachesSlotsOutOfUse) {
    Name(0, "Pz IVG");
    Name(1, "PZ ivg");
    Name(2, "Pz IVG Ausf");
    Name(5, "pz ivg");
    // Both boxes are trimmed and case is ignored, which matches units 0, 1 and 5. Unit 2 only
    // begins with the text and stays, so the count is 3. Slot 5 counts although it is out of use,
    // unlike in a change of nation.
    EXPECT_EQ(scurran::RenameUnits(*state_, "  pz ivg ", " Panzer IV G "), 3);
    EXPECT_EQ(Name(0), "Panzer IV G");
    EXPECT_EQ(Name(1), "Panzer IV G");
    EXPECT_EQ(Name(2), "Pz IVG Ausf");
    EXPECT_EQ(Name(5), "Panzer IV G");
    EXPECT_EQ(state_->grid[1][scurran::kColName], "Panzer IV G");
    // Fifteen characters fill the field; the byte after it ends the name.
    EXPECT_EQ(scurran::RenameUnits(*state_, "panzer iv g", "ABCDEFGHIJKLMNOPQ"), 3);
    EXPECT_EQ(Name(0), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(+gUnit[0].nameEnd, 0);
}

TEST_F(BulkEdits, SavedEditsLoadInTheGame) {
    Name(0, "Pz IVG");
    scurran::RenameUnits(*state_, "pz ivg", "Tiger E");
    // Both options are on, so the save has to carry the unit nations, the ID tags and the players'
    // nations together.
    scurran::ApplyRenationalise(*state_, scurran::ReadRenationaliseChoice("16", "11", true, true));
    ASSERT_TRUE(scurran::SaveScenarioWithTitle(*state_, 900, "Bulk"));
    // Wipes the records in memory, so that the values checked below can only have come from the
    // saved file.
    std::memset(gUnit, 0, sizeof gUnit);
    gScenario.nation[0] = 0;
    ASSERT_TRUE(scurran::LoadSelectedScenario(*state_, 900, "Bulk").scenarioButtons);
    EXPECT_EQ(Name(0), "Tiger E");
    EXPECT_EQ(+gUnit[0].nation, 11);
    EXPECT_EQ(+gUnit[0].artNation, 11);
    // Unit 1 was not of nation 16 and must come back as it was.
    EXPECT_EQ(+gUnit[1].nation, 12);
    EXPECT_EQ(+gScenario.nation[0], 11);
    // The owner is side 1, set by Reload. It survives the save although the victory option was on.
    EXPECT_EQ(+gScenario.objectiveOwner[0], 1);
}

} // namespace
