// The choices of the map editor's main menu that step through values: the
// climate button and the two rows of unit photos.
#pragma once

// The climate choice (0 desert, 1 summer, 2 winter) after a press of the
// climate button: summer, desert, winter, summer again.
int NextClimateChoice(int choice);

constexpr int kPhotoRows = 33; // the photograph sets of the save and load lists
// The three photo numbers of a row 0..32 of the unit photo table.
const int* PhotoRow(int row);
// Two different rows drawn from the run-time generator.
void PickPhotoRows(int& first, int& second);
