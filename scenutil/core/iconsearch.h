// Search for the units of the loaded scenario that use an icon number, and
// replace one icon number by another in the chosen icon kinds, keeping the
// report's icon cells in step so that Save writes the change.
#pragma once

#include "scenutil/core/fixerstate.h"

#include <string>
#include <vector>

namespace scurran {

// The edit's text as an icon number: anything but a whole number is 0.
int IconNumberOfText(const std::string& text);
// "007 - Pz IVG  - i120 d340 w341 -" for a unit.
std::string IconResultLine(int unit);
// The lines of every unit in use with any icon equal to `icon` (16-bit).
std::vector<std::string> SearchIcons(int icon);
// Replaces `target` by `replacement` in the icon kinds chosen (standard,
// desert, winter); the lines of the units changed, then "Changed " + count.
std::vector<std::string> ReplaceIcons(FixerState& state, int target, int replacement,
                                      const bool kinds[3]);

} // namespace scurran
