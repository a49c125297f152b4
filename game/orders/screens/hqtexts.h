// The texts of a unit's leader that the HQ, company and unit screens print:
// checked, so a unit or leader slot out of range reads as an empty text.
#pragma once

// The rank title of the leader of the unit slot (its title nation and rank).
const char* LeaderRankTitle(int unit);
// The leader's name, at most 15 characters.
const char* LeaderName(int unit);
