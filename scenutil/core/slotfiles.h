// A scenario slot as files: the scenario file, its comment file and its
// briefing text, found whatever the case of their names and created in the
// game's case. Delete, move and copy never leave a slot half moved: the
// files are staged beside their targets and put in place together, and a
// failure takes back what was done.
#pragma once

#include <filesystem>
#include <optional>

namespace scurran {

enum SlotFileKind : int { kSlotScenario = 0, kSlotComment = 1, kSlotBriefing = 2 };
constexpr int kSlotFileKinds = 3;

// The name the game gives a slot's file, under the installation folder
// ("scenarios/zrscn007.dat", ".cmt", ".txt").
std::filesystem::path CanonicalSlotFile(int slot, SlotFileKind kind);
// The slot's file as it is on disk (any case), or none when it is missing.
std::optional<std::filesystem::path> ExistingSlotFile(int slot, SlotFileKind kind);

// Deletes the scenario file (false when that fails), then the comment and
// briefing files, whose failures are ignored.
bool DeleteScenarioFiles(int slot);
// Moves the slot's files to the target slot, replacing all three files of an
// occupied target. False, with both slots as they were, when the source has
// no scenario file, the slots are the same, or any file step fails.
bool MoveScenarioSlot(int source, int target);
// Copies the slot's files to the target slot; an occupied target is
// replaced only when `overwrite` is set, and keeps the files the source
// lacks. False, with both slots as they were, on any failure.
bool CopyScenarioSlot(int source, int target, bool overwrite);

// For tests: the file steps of a move or copy after the first `steps` fail
// (-1: none fails).
void SimulateSlotFileFailureAfter(int steps);

} // namespace scurran
