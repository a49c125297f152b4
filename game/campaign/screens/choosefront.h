// CHOOSE FRONT: before each battle of a long campaign player 1 chooses the
// front and the zone of the war where it is fought, among those his nation
// had at the campaign date.
#pragma once

// Returns the chosen front (1 Europe, 2 Asia); front and zone are left in
// the scenario header.
int ChooseFrontScreen();
// The zone's name centred in its box on the screen.
void PrintZoneName(int zone);
