// The fronts and zones of the long campaign: which front and zones player
// 1's nation can fight on at the campaign date, the months without battles
// that CHOOSE FRONT skips, and the zones' names.
#pragma once

// The zone's name as CHOOSE FRONT prints it ("SELECT A ZONE" for no zone).
const char* ZoneName(int zone);

// CHOOSE FRONT without a player, as the headless long campaign makes it:
// the front player 1's nation must fight on, the date moves and the zone
// corrections of the screen, then the first zone offered. Front and zone
// are stored in the scenario header; returns the front.
int ChooseFrontByRule();
