// Saving the Scenario Fixer's report: the starred cells back into the unit
// records, the scenario through the game's own writer, then the comment file
// with the new title. A save that fails leaves the slot's files as they were.
#pragma once

#include "scenutil/core/fixerstate.h"
#include "scenutil/core/scurranui.h"

#include <string>
#include <vector>

namespace scurran {

inline constexpr const char* kSaveQuestion = "Save these edits?";
inline constexpr const char* kSaveTitle = "Save Scenario";
inline constexpr const char* kSaveFailed = "Save FAILED!";
inline constexpr const char* kSaveKept = "The slot's files are as they were.";
inline constexpr const char* kValuesHeld =
    "These values were outside what a unit can hold and are stored at the limit:";
// The longest title the edit box takes.
constexpr int kScenarioNameLength = 33;

// What a cell editor of a report column accepts.
struct CellLimit {
    int maxLength = 0; // 0: no limit
    bool digitsOnly = false;
};
// The limits of the column with that title: "Name*" 15 characters, "OOB*"
// two digits, "id tag*" three digits; no limit for the others.
CellLimit CellLimitOfColumn(const std::string& title);

// Writes the starred cells of the rows of units in use back into the unit
// records (a cell that is no whole number leaves its field): name (cut to
// 15 characters), nation (51 and above become 0), ID tag (clamped to
// 0..51), the three icons (a changed icon sets the changed flag), morale,
// experience and men (clamped to 0..255), OOB index, then, when no icon
// changed, the changed flag from "Changed?*". Sets the scenario's
// edited-units byte to 1 first. Returns a note for every value that was
// clamped or reset ("unit 4 (Schuetzen): morale 300 is stored as 255 (0 to
// 255)").
std::vector<std::string> ApplyGridEdits(FixerState& state);
// ApplyGridEdits, then the scenario file of the slot; true when it was
// written. `notes`, when given, receives ApplyGridEdits' notes.
bool ApplyGridEditsAndSave(FixerState& state, int slot, std::vector<std::string>* notes = nullptr);
// What a save has to tell: the notes of the values held to their range,
// and when it failed, the file and the reason.
struct SaveOutcome {
    std::vector<std::string> heldValues;
    std::string failure; // "/path/zrscn005.dat: No space left on device"
};
// The Save button after its question: the edits, the scenario file, then
// the comment file holding `title` alone. When either file cannot be
// written the scenario file is put back as it was and the result is false;
// the game's tables keep the edits.
bool SaveScenarioWithTitle(FixerState& state, int slot, const std::string& title,
                           SaveOutcome* outcome = nullptr);
// Saves, tells the values held to their range, and reports "Save FAILED!"
// with the file and the reason. True when saved. What a "Save changes?"
// answered Save runs: that answer is the question, asked once.
bool SaveAndTell(FixerState& state, ScurranUi& ui, const std::string& title);
// The Save button: "Save these edits?", then SaveAndTell.
bool SaveButton(FixerState& state, ScurranUi& ui, const std::string& title);

} // namespace scurran
