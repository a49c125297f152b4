// The titles of the 1000 scenario slots, as every slot list of the utility
// shows them: the first line of the slot's comment file, or the slot number
// followed by " - UNUSED - ".
#pragma once

#include <string>
#include <vector>

namespace scurran {

constexpr int kScenarioSlots = 1000;
inline constexpr const char* kUnusedMark = " - UNUSED - ";

// The title of one comment text (at most its 200 bytes, up to its zero
// byte): it runs to the first line break found at the second character or
// later, so a line break in the first place stays part of the title.
std::string TitleOfComment(const char* comment, int slot);
// Reads slot n's comment file and gives its title; `ownTitle`, when given,
// tells whether the comment holds one (else the title is the unused mark).
std::string ScenarioSlotTitle(int slot, bool* ownTitle = nullptr);
// The titles of slots 0..999.
std::vector<std::string> ScenarioSlotTitles();
// True for a title of a slot that has none of its own.
bool IsUnusedTitle(const std::string& title);

} // namespace scurran
