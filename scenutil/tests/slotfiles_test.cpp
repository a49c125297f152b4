// Delete, move and copy of scenario slots in an installation whose files
// carry names of mixed case, with the Renumber tab's questions.
#include "scenutil/core/renumber.h"
#include "scenutil/core/slotfiles.h"
#include "scenutil/tests/scurrantestinstall.h"

#include <map>

using namespace scurran;

namespace {

// A slot's files by name, as they are on disk.
using Listing = std::map<std::string, std::string>;

class SlotFiles : public scurrantest::ScurranInstallation {
  protected:
    void SetUp() override {
        ScurranInstallation::SetUp();
        // Slot 10 with the comment and briefing of other tools' case, slot
        // 20 as the game writes it with a briefing, slot 30 without one.
        ASSERT_TRUE(scurrantest::WriteTestScenario(10, "Ten", 2));
        // Only the case of the extension changes, so the code under test has to find files whose
        // names differ from the ones the game writes.
        std::filesystem::rename(Path("scenarios/zrscn010.cmt"), Path("scenarios/zrscn010.CMT"));
        dir_.Write("scenarios/zrscn010.TXT", "Briefing ten\r\n");
        ASSERT_TRUE(scurrantest::WriteTestScenario(20, "Twenty", 4));
        dir_.Write("scenarios/zrscn020.txt", "Briefing twenty\r\n");
        ASSERT_TRUE(scurrantest::WriteTestScenario(30, "Thirty", 2));
    }
    void TearDown() override {
        // A test that stops early at an ASSERT skips its own reset, so the injected failure is
        // also switched off here.
        SimulateSlotFileFailureAfter(-1);
        ScurranInstallation::TearDown();
    }
    // Maps the name on disk to the file's contents, so comparing two listings checks names, their
    // case and every byte at once. The copied starter scenarios are listed too, which shows when
    // an operation touches a slot it was not given.
    Listing Files() const {
        Listing files;
        for (const auto& e : std::filesystem::directory_iterator(Path("scenarios"))) {
            const std::string name = e.path().filename().string();
            if (name.rfind("zrscn", 0) == 0 || name.rfind("ZRSCN", 0) == 0)
                files[name] = Bytes("scenarios/" + name);
        }
        return files;
    }
    std::string File(const Listing& l, const std::string& name) const {
        auto it = l.find(name);
        // An absent file gives a readable text, so a comparison with real contents fails with a
        // clear message.
        return it == l.end() ? "(missing)" : it->second;
    }
};

} // namespace

TEST_F(SlotFiles, DeleteRemovesTheSlotsFiles) {
    struct Case {
        int slot;
        std::vector<std::string> gone;
    } cases[] = {
        {10, {"zrscn010.dat", "zrscn010.CMT", "zrscn010.TXT"}},
        {30, {"zrscn030.dat", "zrscn030.cmt"}}, // without a briefing
    };
    for (const Case& c : cases) {
        state_->sourceSlot = c.slot;
        // The answer queue is empty here, so RecordingUi says OK to whatever the button asks.
        EXPECT_TRUE(DeleteButton(*state_, ui_, "caption"));
        const Listing after = Files();
        for (const std::string& name : c.gone)
            EXPECT_EQ(after.count(name), 0u) << name;
        // -1 stands for no pick.
        EXPECT_EQ(state_->sourceSlot, -1);
    }
    EXPECT_EQ(Files().count("zrscn020.dat"), 1u);
    EXPECT_FALSE(DeleteScenarioFiles(10)); // nothing left to delete
}

TEST_F(SlotFiles, MoveOntoAnOccupiedSlotAsksThenReplacesAllThree) {
    const Listing before = Files();
    state_->sourceSlot = 10;
    state_->targetSlot = 20;
    // One refusal is queued for the first press. The second press finds the queue dry and is
    // answered OK, so the same picks first change nothing and then move the scenario.
    ui_.answers = {false};
    EXPECT_FALSE(MoveButton(*state_, ui_, "Twenty"));
    EXPECT_EQ(ui_.boxes.back(), "Scurran: Overwrite Existing target Scenario 20 => Twenty?");
    EXPECT_TRUE(Files() == before);

    EXPECT_TRUE(MoveButton(*state_, ui_, "Twenty"));
    const Listing after = Files();
    EXPECT_EQ(File(after, "zrscn020.dat"), File(before, "zrscn010.dat"));
    // The contents arrive under the target's lower-case names, although the source's comment and
    // briefing had upper-case extensions.
    EXPECT_EQ(File(after, "zrscn020.cmt"), File(before, "zrscn010.CMT"));
    EXPECT_EQ(File(after, "zrscn020.txt"), File(before, "zrscn010.TXT"));
    for (const char* gone : {"zrscn010.dat", "zrscn010.CMT", "zrscn010.TXT"})
        EXPECT_EQ(after.count(gone), 0u) << gone;
    // Slot 20 still has three files and slot 10 has lost its three, so the total falls by exactly
    // three.
    EXPECT_EQ(after.size(), before.size() - 3);
    // Both picks are forgotten: the panels read "No source" and "No target".
    EXPECT_EQ(state_->sourceSlot, -1);
    EXPECT_EQ(state_->targetSlot, -1);
}

TEST_F(SlotFiles, MoveOntoAnOccupiedSlotTakesAwayTheTargetsOldBriefing) {
    const Listing before = Files();
    // Calls the file operation directly, without the button and so without a question.
    ASSERT_TRUE(MoveScenarioSlot(30, 20));
    const Listing after = Files();
    EXPECT_EQ(File(after, "zrscn020.dat"), File(before, "zrscn030.dat"));
    // Slot 30 has no briefing to bring along. The old text of slot 20 must go, or it would
    // describe a battle that is no longer there. A copy behaves differently: see the next test.
    EXPECT_EQ(after.count("zrscn020.txt"), 0u);
}

TEST_F(SlotFiles, CopyOntoAnOccupiedSlotKeepsTheTargetsBriefingWhenTheSourceHasNone) {
    const Listing before = Files();
    state_->sourceSlot = 30;
    state_->targetSlot = 20;
    EXPECT_TRUE(CopyButton(*state_, ui_, "Twenty"));
    const Listing after = Files();
    EXPECT_EQ(File(after, "zrscn020.dat"), File(before, "zrscn030.dat"));
    EXPECT_EQ(File(after, "zrscn020.cmt"), File(before, "zrscn030.cmt"));
    // A copy replaces only what the source has, so the target's own briefing stays byte for byte.
    EXPECT_EQ(File(after, "zrscn020.txt"), File(before, "zrscn020.txt"));
    EXPECT_EQ(File(after, "zrscn030.dat"), File(before, "zrscn030.dat"));
    // A copy that succeeds shows no box of its own.
    EXPECT_EQ(ui_.boxes.size(), 1u); // the question
}

TEST_F(SlotFiles, CopyIntoAnEmptySlotMakesFilesInTheGamesCase) {
    // The last argument is the permission to overwrite. Slot 11 is empty, so the copy works
    // without it, while the same call onto slot 20 below is refused.
    ASSERT_TRUE(CopyScenarioSlot(10, 11, false));
    const Listing after = Files();
    EXPECT_EQ(File(after, "zrscn011.cmt"), File(after, "zrscn010.CMT"));
    EXPECT_EQ(File(after, "zrscn011.txt"), File(after, "zrscn010.TXT"));
    EXPECT_FALSE(CopyScenarioSlot(10, 20, false)); // occupied, no overwrite
}

TEST_F(SlotFiles, AMissingSourceCommentIsNothingToMove) {
    std::filesystem::remove(Path("scenarios/zrscn030.cmt"));
    // The move succeeds with the .dat file alone and makes no empty comment at the target.
    ASSERT_TRUE(MoveScenarioSlot(30, 31));
    const Listing after = Files();
    EXPECT_EQ(after.count("zrscn031.dat"), 1u);
    EXPECT_EQ(after.count("zrscn031.cmt"), 0u);
    EXPECT_EQ(after.count("zrscn030.dat"), 0u);
}

TEST_F(SlotFiles, RefusalsAndFailuresLeaveBothSlotsWhole) {
    struct Case {
        const char* what;
        int source, target;
        bool move;
        // Counts the file steps that still succeed before one fails. A move takes more steps than
        // a copy, so their last steps are at 11 and 8.
        int failAfter; // -1: no injected failure
    } cases[] = {
        {"move onto itself", 10, 10, true, -1},
        {"copy onto itself", 10, 10, false, -1},
        {"move from an empty slot", 40, 41, true, -1},
        {"move failing after its first file", 10, 20, true, 1},
        {"move failing after four steps", 10, 20, true, 4},
        {"move failing after eight steps", 10, 20, true, 8},
        {"move failing at its last step", 10, 20, true, 11},
        {"copy failing after its first file", 10, 20, false, 1},
        {"copy failing at its last step", 10, 20, false, 8},
        {"copy into an empty slot failing after two files", 10, 12, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken anew for each case, so a case that left damage behind does not make the later ones
        // fail as well.
        const Listing before = Files();
        SimulateSlotFileFailureAfter(c.failAfter);
        state_->sourceSlot = c.source;
        state_->targetSlot = c.target;
        // The checks below look at the last box and the whole error list, so both must hold this
        // case's boxes only. An occupied target may put its question before the error.
        ui_.boxes.clear();
        ui_.errors.clear();
        EXPECT_FALSE(c.move ? MoveButton(*state_, ui_, "t") : CopyButton(*state_, ui_, "t"));
        SimulateSlotFileFailureAfter(-1);
        EXPECT_EQ(ui_.boxes.back(), c.move ? "Scurran: Error Moving Scenario!!"
                                           : "Scurran: Error Copying Scenario!!");
        EXPECT_EQ(ui_.errors, std::vector<std::string>{ui_.boxes.back()}); // the error icon
        // Whatever was done before the failure has been undone in both slots, down to the case of
        // the file names.
        EXPECT_TRUE(Files() == before);
        // The picks stay after a failure.
        EXPECT_EQ(state_->sourceSlot, c.source);
    }
}

TEST_F(SlotFiles, ButtonsWithoutPicksSaySo) {
    EXPECT_FALSE(DeleteButton(*state_, ui_, ""));
    EXPECT_FALSE(MoveButton(*state_, ui_, ""));
    // With a source picked but no target, the copy complains about the target column.
    state_->sourceSlot = 10;
    EXPECT_FALSE(CopyButton(*state_, ui_, ""));
    const std::vector<std::string> want = {
        "Scurran: Please select a scenario to delete in the source scenario column!",
        "Scurran: Please select a scenario to move in the source scenario column!",
        "Scurran: Please select a scenario slot to copy to in the target slots column!",
    };
    // Comparing the whole list also proves that each press shows exactly one box.
    EXPECT_EQ(ui_.boxes, want);
    EXPECT_TRUE(ui_.errors.empty()); // guidance, with the information icon
}
