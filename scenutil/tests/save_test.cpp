// Report edits written back into the unit records, and the save of the slot
// through the game's writer with its comment.
#include "battle/rules/preparebattle.h"
#include "common/safefile.h"
#include "data/commentfile.h"
#include "data/gamefilekinds.h"
#include "data/rules/gameload.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "scenutil/core/reportsave.h"
#include "scenutil/core/slottitles.h"
#include "scenutil/core/unitreport.h"
#include "scenutil/tests/scurrantestinstall.h"
#include "shell/core/headlessgame.h"

#include <cerrno>
#include <cstring>
#include <functional>

using namespace scurran;
using scurrantest::WriteTestScenario;

namespace {

// Each test starts with slot 5 freshly written and loaded, so edits typed into the grid have
// matching records to go to.
class ReportSave : public scurrantest::ScurranInstallation {
  protected:
    void SetUp() override {
        ScurranInstallation::SetUp();
        ASSERT_TRUE(WriteTestScenario(5, "Arnhem"));
        ASSERT_TRUE(LoadSelectedScenario(*state_, 5, "Arnhem").scenarioButtons);
    }
    void TearDown() override {
        // The simulated error outlives a test that stops at a failed ASSERT, so it is cleared here
        // before the next one writes its files.
        zr::SimulateWriteError(0);
        ScurranInstallation::TearDown();
    }
    // Takes the unit number and skips the heading row.
    std::string& Cell(int unit, int column) { return state_->grid[unit + 1][column]; }
};

// One row of the edit table. The field function reads a record value as an int, so names, bytes
// and 16-bit fields can share one comparison.
struct EditCase {
    const char* what;
    std::vector<std::pair<int, std::string>> cells; // column, text of unit 0's row
    std::function<int(const UnitRecord&)> field;
    int want; // -1: the field as before
};

} // namespace

TEST_F(ReportSave, StarredCellsGoBackIntoTheRecord) {
    // Gives the length of the stored name, not its text.
    auto name = [](const UnitRecord& u) { return int(strnlen(u.name, 16)); };
    auto nation = [](const UnitRecord& u) { return int(u.nation); };
    auto tag = [](const UnitRecord& u) { return int(u.artNation); };
    auto morale = [](const UnitRecord& u) { return int(u.morale); };
    auto experience = [](const UnitRecord& u) { return int(u.experience); };
    auto men = [](const UnitRecord& u) { return int(u.men); };
    auto changed = [](const UnitRecord& u) { return int(u.edited); };
    // Read as unsigned to match the wanted numbers: 70000 - 65536 = 4464 for the OOB index and
    // 65537 - 65536 = 1 for the icon.
    auto oobIndex = [](const UnitRecord& u) { return int(static_cast<uint16_t>(u.oobType)); };
    auto icon = [](const UnitRecord& u) { return int(static_cast<uint16_t>(u.icon)); };
    // Values out of range are not all treated alike. A nation above 50 falls back to 0, an id tag
    // is held to its top value of 51, morale and experience are held to 255, and the OOB index and
    // icons lose their upper bits. Text that is no number leaves the field alone.
    const EditCase cases[] = {
        {"OOB 51 stores nation 0", {{kColNation, "51"}}, nation, 0},
        {"OOB 50 stays", {{kColNation, "50"}}, nation, 50},
        {"id tag 999 stores 51", {{kColIdTag, "999"}}, tag, 51},
        {"an unreadable id tag keeps the tag", {{kColIdTag, "x1"}}, tag, -1},
        {"morale 300 stores 255", {{kColMorale, "300"}}, morale, 255},
        {"experience 300 stores 255", {{kColExperience, "300"}}, experience, 255},
        {"men below 0 store 0", {{kColMen, "-4"}}, men, 0},
        {"morale 80", {{kColMorale, " 80 "}}, morale, 80},
        {"a 20-character name stores 15", {{kColName, "ABCDEFGHIJKLMNOPQRST"}}, name, 15},
        {"OOB index keeps its low 16 bits", {{kColOobIndex, "70000"}}, oobIndex, 4464},
        {"icon keeps its low 16 bits", {{kColIcon, "65537"}}, icon, 1},
        {"Yes sets", {{kColChanged, "Yes"}}, changed, 1},
        {"YES sets", {{kColChanged, "YES"}}, changed, 1},
        {"y sets", {{kColChanged, "y"}}, changed, 1},
        {"No clears", {{kColChanged, "Yes"}, {kColChanged, "No"}}, changed, 0},
        {"n clears", {{kColChanged, "n"}}, changed, 0},
        {"empty keeps", {{kColChanged, ""}}, changed, -1},
        {"a desert icon change alone sets the flag; Changed? is then ignored",
         {{kColDesertIcon, "4321"}, {kColChanged, "No"}},
         changed,
         1},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Loaded again for every case, so the grid and the records carry nothing over from the
        // edit before.
        ASSERT_TRUE(LoadSelectedScenario(*state_, 5, "Arnhem").scenarioButtons);
        gUnit[0].edited = 0;
        const int before = c.field(gUnit[0]);
        for (const auto& [column, text] : c.cells) {
            // Edits are applied after each cell, not once at the end. "Yes" followed by "No" thus
            // sets the flag and then clears it, and in the desert icon case the later "No" must
            // leave the flag set by the icon.
            Cell(0, column) = text;
            ApplyGridEdits(*state_);
        }
        EXPECT_EQ(c.field(gUnit[0]), c.want < 0 ? before : c.want);
        // Applying edits marks the scenario as prepared, whichever cell was changed.
        EXPECT_EQ(+gScenario.preparedScenario, 1);
    }
    EXPECT_EQ(Cell(0, kColOobIndex), std::to_string(static_cast<uint16_t>(gUnit[0].oobType)));
}

TEST_F(ReportSave, NameIsStoredWithinItsField) {
    Cell(0, kColName) = "ABCDEFGHIJKLMNOPQRST";
    // The end byte and the unit class are checked along with the name, to show that 20 characters
    // typed into a field for 15 do not spill into other parts of the record.
    const uint8_t classBefore = gUnit[0].unitClass;
    ApplyGridEdits(*state_);
    EXPECT_EQ(std::string(gUnit[0].name, 15), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(+gUnit[0].nameEnd, 0);
    EXPECT_EQ(+gUnit[0].unitClass, +classBefore);
}

// A value a record cannot hold is stored at its limit, named in a note,
// and shown in the report as stored; values within range give no note.
TEST_F(ReportSave, ValuesHeldToTheirRangeAreToldAndShown) {
    struct Case {
        int column;
        const char* typed;
        const char* shown;
        std::string note; // after "unit 0 (NAME): "
    } cases[] = {
        {kColMorale, "300", "255", "morale 300 is stored as 255 (0 to 255)"},
        {kColMorale, "-4", "0", "morale -4 is stored as 0 (0 to 255)"},
        {kColExperience, "256", "255", "experience 256 is stored as 255 (0 to 255)"},
        {kColMen, "1000", "255", "men 1000 is stored as 255 (0 to 255)"},
        {kColIdTag, "99", "51", "id tag 99 is stored as 51 (0 to 51)"},
        {kColNation, "60", "0", "nation 60 is stored as 0 (nations run below 51)"},
        {kColMorale, "255", "255", ""},
    };
    const std::string unit =
        "unit 0 (" + std::string(gUnit[0].name, strnlen(gUnit[0].name, 15)) + "): ";
    // The cases share one loaded scenario. That works because the held value is written back to
    // the cell: morale 300 becomes "255", so the next call finds it in range and reports only the
    // new entry. The last case shows that the limit itself gives no note.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Cell(0, c.column) = c.typed;
        const std::vector<std::string> notes = ApplyGridEdits(*state_);
        EXPECT_EQ(notes, c.note.empty() ? std::vector<std::string>{}
                                        : std::vector<std::string>{unit + c.note});
        EXPECT_EQ(Cell(0, c.column), c.shown);
    }
    Cell(0, kColMorale) = "300";
    ui_.boxes.clear();
    ASSERT_TRUE(SaveButton(*state_, ui_, "Arnhem"));
    // The first box is the question before saving, the second lists the held values. Holding a
    // value does not stop the save.
    ASSERT_EQ(ui_.boxes.size(), 2u);
    EXPECT_EQ(ui_.boxes[1], std::string("Scurran: ") + kValuesHeld + "\n" + unit +
                                "morale 300 is stored as 255 (0 to 255)");
}

// Unit 700 is not in use, so text typed in its row is ignored and its record stays zero.
TEST_F(ReportSave, RowsOfUnitsNotInUseAreNotRead) {
    Cell(700, kColMorale) = "12";
    Cell(700, kColName) = "Ghost";
    ApplyGridEdits(*state_);
    EXPECT_EQ(+gUnit[700].name[0], 0);
    EXPECT_EQ(+gUnit[700].morale, 0);
}

TEST_F(ReportSave, CancelChangesNothing) {
    Cell(0, kColMorale) = "12";
    const std::vector<uint8_t> before = scurrantest::UnitTables();
    const std::string file = Bytes("scenarios/zrscn005.dat");
    // The one queued answer declines the question.
    ui_.answers = {false};
    EXPECT_FALSE(SaveButton(*state_, ui_, "New title"));
    // The records are compared as well as the file: the question has to come before the edits are
    // applied, or a cancelled save would already have changed the tables.
    EXPECT_TRUE(scurrantest::UnitTables() == before);
    EXPECT_EQ(Bytes("scenarios/zrscn005.dat"), file);
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(ui_.boxes[0], "Save Scenario: Save these edits?");
}

TEST_F(ReportSave, SaveWritesTheScenarioThenTheTitle) {
    Cell(0, kColMorale) = "77";
    EXPECT_TRUE(SaveButton(*state_, ui_, "Arnhem bridge"));
    EXPECT_EQ(ScenarioSlotTitle(5), "Arnhem bridge");
    // The old comment's further lines are gone: the title ends the text.
    EXPECT_EQ(std::string(gScenarioComment), "Arnhem bridge");
    // The comment file has its full 200 bytes although the title is only 13 characters long.
    EXPECT_EQ(Bytes("scenarios/zrscn005.cmt").size(), 200u);
    // Both values are spoiled in memory first, so what is checked after the read can only have
    // come from the saved file.
    gUnit[0].morale = 1;
    gScenario.preparedScenario = 0;
    ASSERT_EQ(ReadGameFile(kSaveKindScenario, 5, 0, nullptr), 1);
    EXPECT_EQ(+gUnit[0].morale, 77);
    EXPECT_EQ(+gScenario.preparedScenario, 1);
}

TEST_F(ReportSave, AFailedSaveLeavesEveryFileAsItWas) {
    struct Case {
        const char* what;
        std::function<void()> fault;
        std::string file, reason;
    } cases[] = {
        {"the scenario file cannot be written", [] { zr::SimulateWriteError(ENOSPC); },
         "scenarios/zrscn005.dat", "No space left on device"},
        {"the comment file cannot be written",
         [this] {
             // A folder under the comment file's name makes that write fail while the scenario
             // file could still be written. The scenario file must nevertheless end up unchanged,
             // since the two are saved together or not at all.
             std::filesystem::remove(Path("scenarios/zrscn005.cmt"));
             std::filesystem::create_directory(Path("scenarios/zrscn005.cmt"));
         },
         "scenarios/zrscn005.cmt", "Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fault comes before the copies are taken: the second one removes the comment file, so
        // the title to compare with is the one the slot has without it.
        c.fault();
        const std::string scenario = Bytes("scenarios/zrscn005.dat");
        const std::string title = ScenarioSlotTitle(5);
        Cell(0, kColMorale) = "12";
        ui_.boxes.clear();
        EXPECT_FALSE(SaveButton(*state_, ui_, "Renamed"));
        ASSERT_EQ(ui_.boxes.size(), 2u);
        // After the question, the second box names the file that failed and the system's reason
        // for it.
        EXPECT_EQ(ui_.boxes[1], "Scurran: Save FAILED!\n" + Path(c.file).string() + ": " +
                                    c.reason + ". The slot's files are as they were.");
        EXPECT_EQ(Bytes("scenarios/zrscn005.dat"), scenario);
        EXPECT_EQ(ScenarioSlotTitle(5), title);
        // The tables keep the edits, so a later save can try again.
        EXPECT_EQ(+gUnit[0].morale, 12);
        // Lets the next case fail through its own fault and not through the simulated write error.
        zr::SimulateWriteError(0);
    }
    // A failed save must not leave a temporary file behind in the folder either.
    for (const auto& entry : std::filesystem::directory_iterator(Path("scenarios")))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

// The slot saved by the utility loads in the game with the edited name and
// morale, and every other byte of the unit tables as before.
TEST_F(ReportSave, TheSavedSlotLoadsInTheGameWithOnlyTheEdits) {
    // Restarts the game, reads slot 5 and returns the bytes of all unit records after preparation.
    // It runs before and after the save, so whatever preparation changes appears in both copies
    // and does not count as a difference.
    auto gameLoad = [this] {
        StopHeadlessGame();
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(StartHeadlessGame(dir_.path(), "Scurran"));
        EXPECT_EQ(ReadGameFile(kSaveKindScenario, 5, 0, nullptr), 1);
        PrepareBattleUnits();
        std::vector<uint8_t> units(reinterpret_cast<const uint8_t*>(gUnit),
                                   reinterpret_cast<const uint8_t*>(gUnit) + sizeof gUnit);
        return units;
    };
    const std::vector<uint8_t> before = gameLoad();
    // The restart and the read replaced the tables, so the slot is loaded into the report again
    // before cells are edited.
    ASSERT_TRUE(LoadSelectedScenario(*state_, 5, "Arnhem").scenarioButtons);
    Cell(1, kColName) = "Edited Name";
    Cell(1, kColMorale) = "91";
    ASSERT_TRUE(SaveButton(*state_, ui_, "Arnhem"));
    const std::vector<uint8_t> after = gameLoad();
    EXPECT_EQ(std::string(gUnit[1].name), "Edited Name");
    EXPECT_EQ(+gUnit[1].morale, 91);
    // Byte offset of unit 1, the second record in the array.
    const std::size_t unit1 = sizeof(UnitRecord);
    ASSERT_EQ(after.size(), before.size());
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < after.size(); ++i) {
        // The name is the first field of the record. All 16 bytes are exempt, the end byte
        // included, as a new name of another length also changes the bytes after its text.
        const bool name = i >= unit1 && i < unit1 + 16;
        const bool morale = i == unit1 + offsetof(UnitRecord, morale);
        if (!name && !morale && after[i] != before[i]) changed.push_back(i);
    }
    // A reported offset divided by the record size gives the unit, and the remainder gives the
    // place within its record.
    EXPECT_TRUE(changed.empty()) << changed.size() << " bytes differ, the first at "
                                 << (changed.empty() ? 0 : changed[0]);
}

// Limits are looked up by the heading text, star included. They do not replace the checks made
// when edits are applied: three digits allow an id tag of 999, which is still stored as 51, and
// two digits allow OOB 60, which is stored as 0.
TEST(CellLimits, MasksOfTheEditableColumns) {
    EXPECT_EQ(CellLimitOfColumn("Name*").maxLength, 15);
    EXPECT_FALSE(CellLimitOfColumn("Name*").digitsOnly);
    EXPECT_EQ(CellLimitOfColumn("OOB*").maxLength, 2);
    EXPECT_TRUE(CellLimitOfColumn("OOB*").digitsOnly);
    EXPECT_EQ(CellLimitOfColumn("id tag*").maxLength, 3);
    EXPECT_EQ(CellLimitOfColumn("Morale*").maxLength, 0);
}
