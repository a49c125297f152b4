// The unit list of a side and the information screen of one unit.
#pragma once

// pick 1: a click on a unit ends the screen with its slot; -1 on EXIT, for
// a slot outside the table or a unit off the battlefield.
int UnitListScreen(int side, int pick);
// 1 when a helicopter's altitude changed (the caller redraws the map).
int UnitInfoScreen(int unit);
