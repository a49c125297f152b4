// The edits of the OP FIRE FILTER screen: a working copy of one unit's
// filter that the prompts and toggles change, and the three writes that
// reach the filter table (CLEAR, APPLY and the platoon copy).
#pragma once

#include "data/opfire.h"

// The working copy of the unit's record; a unit outside the table gives a
// cleared filter.
OpFireFilter LoadWorkingCopy(int unit);

// An answer to an armour or range prompt: clamped to 0..255, a negative or
// cancelled answer gives 0.
uint8_t ClampFilterAnswer(int answer);
// The minimum is lowered to the maximum when it lies above it; the maximum
// is raised to the minimum when it lies below it.
void SetArmourMinimum(OpFireFilter& work, int answer);
void SetArmourMaximum(OpFireFilter& work, int answer);

// The radius prompt's answer: negative (a cancelled prompt included) clears
// the overwatch hex to (0, 0) with radius 0; otherwise the radius as typed,
// up to the largest the 16-bit field holds (a hex across the map may lie
// farther than the map is wide or long, so no map size bounds it).
void SetOverwatchRadius(OpFireFilter& work, int answer);
// True for a hex that may become the overwatch hex: inside the map's outer
// ring.
bool IsOverwatchPickHex(int x, int y);
// True when both coordinates are 1 or more.
bool HasOverwatchHex(const OpFireFilter& filter);

// CLEAR and APPLY: the working copy's active flag becomes 0 or 1 and the
// copy is written to the unit's record.
void ClearUnitFilterFrom(int unit, OpFireFilter& work);
void ApplyUnitFilterFrom(int unit, OpFireFilter& work);
// The unit's record copied to every unit in use of the side and formation,
// the unit included; the number of records written.
int CopyFilterToFormation(int unit, int side, int formation);

// The unit Find Current Unit goes to: the carrier of a loaded unit, else
// the unit itself.
int FindCurrentUnitTarget(int unit);
