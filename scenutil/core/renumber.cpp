/*
 * Carries out delete, move and copy on the slots picked in the state. Each command checks the
 * picks, asks before files are lost, runs the file operation and clears the picks only when it
 * succeeded. A false result therefore covers a missing pick, a cancelled question and a failed
 * operation alike, and in each case the picks stay for another try.
 */
#include "scenutil/core/renumber.h"

#include "scenutil/core/slotfiles.h"

namespace scurran {

namespace {

// Move and copy share their checks and questions; they differ in words and
// in the file operation.
struct Transfer {
    const char* noSource;
    const char* noTarget;
    // Shown when the file operation fails and also when source and target are the same slot.
    const char* failed;
    bool move;
};

constexpr Transfer kMove = {"Please select a scenario to move in the source scenario column!",
                            "Please select a scenario slot to move to in the target slots column!",
                            "Error Moving Scenario!!", true};
constexpr Transfer kCopy = {"Please select a scenario to copy in the source scenario column!",
                            "Please select a scenario slot to copy to in the target slots column!",
                            "Error Copying Scenario!!", false};

// The checks run in a fixed order and stop at the first that fails, so with neither slot picked
// only the source message appears.
bool TransferButton(const Transfer& how, FixerState& state, ScurranUi& ui,
                    const std::string& targetCaption) {
    if (state.sourceSlot < 0) {
        ui.Message(kAppTitle, how.noSource);
        return false;
    }
    if (state.targetSlot < 0) {
        ui.Message(kAppTitle, how.noTarget);
        return false;
    }
    // A slot moved or copied onto itself would lose its files to the
    // overwrite before they go anywhere: refused as a failed operation.
    if (state.sourceSlot == state.targetSlot) {
        ui.Error(kAppTitle, how.failed);
        return false;
    }
    // The question comes only when the target slot already has a scenario file; otherwise the
    // transfer goes ahead unasked.
    if (ExistingSlotFile(state.targetSlot, kSlotScenario) &&
        !ui.Ask(kAppTitle, "Overwrite Existing target Scenario " +
                               std::to_string(state.targetSlot) + " => " + targetCaption + "?"))
        return false;
    const bool done = how.move ? MoveScenarioSlot(state.sourceSlot, state.targetSlot)
                               : CopyScenarioSlot(state.sourceSlot, state.targetSlot, true);
    if (!done) {
        ui.Error(kAppTitle, how.failed);
        return false;
    }
    // Kept picks would let a second click repeat the operation on slots whose contents have just
    // changed.
    ForgetSlotPicks(state);
    return true;
}

} // namespace

// The commands test for a value below 0, so -1 means no pick and slot 0 counts as a real one.
void ForgetSlotPicks(FixerState& state) {
    state.sourceSlot = -1;
    state.targetSlot = -1;
}

// Unlike a transfer, a delete asks every time a source is picked. The caption only words the
// question while the slot number decides what is deleted, so the caller must keep the two in step.
bool DeleteButton(FixerState& state, ScurranUi& ui, const std::string& sourceCaption) {
    if (state.sourceSlot < 0) {
        ui.Message(kAppTitle, "Please select a scenario to delete in the source scenario column!");
        return false;
    }
    if (!ui.Ask(kAppTitle, "Delete Scenario " + std::to_string(state.sourceSlot) + " => " +
                               sourceCaption + "?"))
        return false;
    if (!DeleteScenarioFiles(state.sourceSlot)) {
        ui.Error(kAppTitle, "error deleting file!");
        return false;
    }
    ForgetSlotPicks(state);
    return true;
}

bool MoveButton(FixerState& state, ScurranUi& ui, const std::string& targetCaption) {
    return TransferButton(kMove, state, ui, targetCaption);
}

bool CopyButton(FixerState& state, ScurranUi& ui, const std::string& targetCaption) {
    return TransferButton(kCopy, state, ui, targetCaption);
}

} // namespace scurran
