// The mission planner's list of the artillery, mortars, rocket launchers,
// fire-support craft and air strikes of the spotting unit's side: a row of
// seven buttons per unit (go to its target, its data, bombard, smoke,
// cancel, shift, cluster munitions) and the time its mission needs.
#pragma once

#include <cstdint>

// Rows shown on one page; the planner moves the first row on by 20, so the
// last row of a page comes again at the top of the next.
constexpr int kArtilleryRowsPerPage = 21;

// The row caption of a unit: "D/S: " or "G/S: " for direct and general
// support, then "<letters><position>> <name>", padded with blanks and cut
// to exactly 19 characters.
void ArtilleryRowText(int unit, char (&out)[20]);
// The time shown in a row: turns and sixths, "1.3" for 9.
void MissionTimeText(int sixths, char (&out)[16]);

// Fills the availability tables for the side of the screen unit, draws the
// rows from `firstRow` on into gMenu and, with `showZones`, the air zone
// buttons. Returns the number of rows drawn.
int16_t ArtilleryMissionMenu(int16_t screenUnit, uint8_t showZones, int16_t shiftedUnit,
                             int16_t firstRow);
