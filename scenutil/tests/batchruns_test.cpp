// The scan for problem units and the export of every unit, over a copy of
// the starter installation with a few extra slots.
#include "common/oobfile.h"
#include "data/gamefilekinds.h"
#include "data/oobcache.h"
#include "data/savechunks.h"
#include "data/unitrecord.h"
#include "scenutil/core/batchruns.h"
#include "scenutil/core/cataloguecsv.h"
#include "scenutil/core/slotfiles.h"
#include "scenutil/core/slottitles.h"
#include "scenutil/core/unitreport.h"
#include "scenutil/tests/scurrantestinstall.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

using scurran::FillResult;
using Lines = std::vector<std::vector<std::string>>;

// Four slots cover the cases a run over all slots meets: 950 is sound with an odd title, 951 has a
// problem unit, 952 has units but no title, and 953 has a title but cannot be loaded.
class BatchRuns : public scurrantest::ScurranInstallation {
  protected:
    void SetUp() override {
        ScurranInstallation::SetUp();
        ASSERT_TRUE(scurrantest::WriteTestScenario(950, "Clean 100% \"odd\", title", 4));
        // Slot 951 holds a unit whose type is an empty entry of its order of battle.
        ASSERT_TRUE(scurrantest::WriteTestScenario(951, "Empty entry", 4));
        ASSERT_TRUE(scurran::LoadScenarioSlot(*state_, 951));
        // Unit 0 keeps its nation and only its type changes, so the problem is the empty entry and
        // not a wrong order of battle.
        gUnit[0].oobType = static_cast<int16_t>(EmptyType(gUnit[0].nation));
        // The changed record is so far only in memory. It must be written back, as the scan and
        // the export load each slot from its file.
        ASSERT_EQ(WriteGameFile(kSaveKindScenario, 951, 0, nullptr), 1);
        // Slot 952 has a scenario file but no title of its own.
        ASSERT_TRUE(scurrantest::WriteTestScenario(952, "", 2));
        // Slot 953 is titled but damaged.
        ASSERT_TRUE(scurrantest::WriteTestScenario(953, "Damaged", 2));
        // The file still exists after the cut to 40 bytes, so this slot tests a failed load and
        // not a missing file.
        std::filesystem::resize_file(*scurran::ExistingSlotFile(953, scurran::kSlotScenario), 40);
        // Writing the slots left their records in the global state. No slot counts as loaded from
        // here on, and a test that needs one loads it itself.
        state_->loadedSlot = -1;
        scurran::ResetUnitReportGrid(*state_);
    }
    // Searches from entry 999 down to 1 for a name that starts with a zero byte. The result 0
    // means that no empty entry was found, so the set-up relies on an order of battle with a gap.
    static int EmptyType(int nation) {
        const uint8_t* image = LoadNationOob(nation);
        for (int t = 999; t > 0; --t)
            if (zr::ReadOobUnitType(image, t).name[0] == 0) return t;
        return 0;
    }
    // Runs the export to its end and reads the file back, with the header as row 0. It uses EXPECT
    // because ASSERT returns without a value and cannot stand in a function that gives one back.
    Lines Export(const scurran::SlotProgress& progress = nullptr) {
        std::string error;
        EXPECT_EQ(
            scurran::ExportAllScenariosCsv(*state_, Path("ScenarioData.csv"), progress, error),
            FillResult::kDone)
            << error;
        return scurran::ReadCsvFile(Path("ScenarioData.csv"));
    }
    // Compares the first column as text. The header's "Scenario ID" equals no slot number, so it
    // drops out by itself.
    static Lines OfSlot(const Lines& lines, const std::string& slot) {
        Lines out;
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(out),
                     [&](const auto& l) { return l[0] == slot; });
        return out;
    }
};

TEST_F(BatchRuns, ScanListsProblemSlotsOnlyAndKeepsTheLoadedSlot) {
    // The scan has to load other slots to look at them. Loading 950 first lets the last check show
    // that the scan ends with the same slot loaded.
    ASSERT_TRUE(scurran::LoadSelectedScenario(*state_, 950, "x").scenarioButtons);
    const std::vector<std::string> lines = scurran::ScanAllScenariosForProblems(*state_, nullptr);
    // Three opening lines, three closing lines and at least one problem make 7. Stopping here on a
    // shorter list also keeps the iterator steps below within the vector.
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ((std::vector<std::string>(lines.begin(), lines.begin() + 3)),
              (std::vector<std::string>{"Start Run", "===", ""}));
    EXPECT_EQ((std::vector<std::string>(lines.end() - 3, lines.end())),
              (std::vector<std::string>{"", "===", "Run Complete"}));
    auto listed = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(listed("Problem Found in scenario 951  --- Empty entry"));
    // The space after the number makes the search match a whole slot number, in the form of the
    // line expected for 951.
    for (int slot : {950, 952, 953})
        for (const std::string& line : lines)
            EXPECT_EQ(line.find("scenario " + std::to_string(slot) + " "), std::string::npos);
    EXPECT_EQ(state_->loadedSlot, 950);
}

TEST_F(BatchRuns, ExportWritesEveryUnitOfEveryLoadableSlot) {
    // A unit name with a comma in it stands in quotes, so the columns after
    // it stay where they are.
    ASSERT_TRUE(scurran::LoadScenarioSlot(*state_, 950));
    // The field is cleared first so that nothing of an older, longer name is left behind the 11
    // bytes copied, which carry no end mark of their own.
    std::memset(gUnit[0].name, 0, sizeof gUnit[0].name);
    std::memcpy(gUnit[0].name, "Rifles, 1st", 11);
    ASSERT_EQ(WriteGameFile(kSaveKindScenario, 950, 0, nullptr), 1);
    // With no slot loaded, the export has to take the new name from the file just written.
    state_->loadedSlot = -1;
    const Lines lines = Export();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], (std::vector<std::string>{"Scenario ID", "Scenario Name", "Unit", "Name",
                                                  "Player", "OOB", "Nation", "Changed?",
                                                  "Auxiliary?", "ID Tag?", "Icon", "Desert Icon",
                                                  "Winter Icon", "OOB Index", "Problem?"}));
    const Lines clean = OfSlot(lines, "950");
    ASSERT_EQ(clean.size(), 4u); // the 996 units out of use give no line
    EXPECT_EQ(clean[0][1], "Clean 100% \"odd\", title");
    // Column 2 is the unit number, counted from 0 within the slot. Column 4 is the side, also from
    // 0, so unit 1 on the second side shows "1".
    EXPECT_EQ(clean[0][2], "0");
    EXPECT_EQ(clean[1][4], "1"); // unit 1 is on the second side
    EXPECT_EQ(clean[0][14], "No");
    // The first row of 951 is unit 0, the one whose type the set-up pointed at an empty entry.
    EXPECT_EQ(OfSlot(lines, "951")[0][14], "Yes");
    EXPECT_EQ(OfSlot(lines, "952").size(), 2u); // no title, but a scenario file
    EXPECT_EQ(OfSlot(lines, "952")[0][1], "952 - UNUSED - ");
    EXPECT_TRUE(OfSlot(lines, "953").empty()); // damaged
    // The parsed rows have lost their quotes, so the quoting is checked on the raw bytes. In the
    // title \"odd\" must appear with each quote doubled, while 950, the unit number and the side
    // stand without quotes.
    const std::string bytes = Bytes("ScenarioData.csv");
    // The text values quoted, the numbers bare.
    const std::string unit0 = "\r\n950,\"Clean 100% \"\"odd\"\", title\",0,\"Rifles, 1st\",0," +
                              clean[0][5] + ",\"" + clean[0][6] + "\",";
    EXPECT_NE(bytes.find(unit0), std::string::npos) << unit0;
    EXPECT_EQ(clean[0][3], "Rifles, 1st");
    EXPECT_NE(bytes.find(",\"No\",\"No\","), std::string::npos);
}

TEST_F(BatchRuns, ExportOfNoScenariosHoldsTheHeaderOnly) {
    // Removes the starter installation's own scenarios as well as the four added ones, so that no
    // slot is left to export.
    for (int slot = 0; slot < scurran::kScenarioSlots; ++slot)
        if (scurran::ExistingSlotFile(slot, scurran::kSlotScenario)) {
            ASSERT_TRUE(scurran::DeleteScenarioFiles(slot));
        }
    EXPECT_EQ(Export().size(), 1u);
    // The first line end is also the last two bytes of the file, so the header is ended properly
    // and nothing follows it.
    EXPECT_EQ(Bytes("ScenarioData.csv").find("\r\n"), Bytes("ScenarioData.csv").size() - 2);
}

TEST_F(BatchRuns, CancelledExportLeavesThePreviousFile) {
    const std::string before = "previous\r\n";
    // The temporary stream closes at the end of this statement, so the old content is on disk
    // before the export starts. Binary mode keeps the line end as two bytes on each platform.
    std::ofstream(Path("ScenarioData.csv"), std::ios::binary) << before;
    std::string error;
    int seen = -1;
    EXPECT_EQ(scurran::ExportAllScenariosCsv(
                  *state_, Path("ScenarioData.csv"),
                  [&](int slot, const std::string&) {
                      seen = slot;
                      // Returning false asks the export to stop. Slot 500 is the first to get
                      // false, and `seen` staying at 500 shows that no further slot was asked for.
                      return slot < 500;
                  },
                  error),
              FillResult::kCancelled);
    EXPECT_EQ(seen, 500);
    EXPECT_EQ(Bytes("ScenarioData.csv"), before);
    // The second round starts with no file at all: a cancelled run must not leave a partial one
    // behind.
    std::filesystem::remove(Path("ScenarioData.csv"));
    EXPECT_EQ(scurran::ExportAllScenariosCsv(
                  *state_, Path("ScenarioData.csv"),
                  [](int slot, const std::string&) { return slot < 500; }, error),
              FillResult::kCancelled);
    EXPECT_FALSE(Exists("ScenarioData.csv"));
    EXPECT_EQ(state_->loadedSlot, -1);
}

} // namespace
