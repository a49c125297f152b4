// The two bulk edits of the loaded scenario: every unit of one nation code
// moved to another (with their ID tags, the player nations and the owners of
// the victory objectives when asked), and every unit of one name renamed.
// Both change the game's tables and rebuild the report from them.
#pragma once

#include "scenutil/core/fixerstate.h"

#include <cstdint>
#include <string>

namespace scurran {

struct RenationaliseChoice {
    int32_t fromNation = 0;
    int32_t toNation = 16;
    bool changeIdTag = true;
    bool changeVictoryHexes = true;
};

// The dialog's boxes as the choice: a box that holds no whole number is 0.
RenationaliseChoice ReadRenationaliseChoice(const std::string& from, const std::string& to,
                                            bool changeIdTag, bool changeVictoryHexes);
// Units in use of the nation move to the new code (low 8 bits); ID tags,
// player nations and objective owners follow as chosen.
void ApplyRenationalise(FixerState& state, const RenationaliseChoice& choice);
// Every unit slot, in use or not, whose whole name equals `oldName` in any
// case gets `newName` (trimmed, at most 15 characters). Gives the count.
int RenameUnits(FixerState& state, const std::string& oldName, const std::string& newName);

} // namespace scurran
