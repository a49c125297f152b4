// The Renumber tab's buttons: delete, move and copy of a scenario slot, with
// their questions and messages. The picks live in the main window's state.
#pragma once

#include "scenutil/core/fixerstate.h"
#include "scenutil/core/scurranui.h"

#include <string>

namespace scurran {

inline constexpr const char* kNoSource = "No source";
inline constexpr const char* kNoTarget = "No target";

// Forgets both picks (after every successful operation, with the lists
// rebuilt).
void ForgetSlotPicks(FixerState& state);

// Each returns true when the files changed; the captions are those of the
// picked source and target items.
bool DeleteButton(FixerState& state, ScurranUi& ui, const std::string& sourceCaption);
bool MoveButton(FixerState& state, ScurranUi& ui, const std::string& targetCaption);
bool CopyButton(FixerState& state, ScurranUi& ui, const std::string& targetCaption);

} // namespace scurran
