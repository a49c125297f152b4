// The encyclopaedia: the unit types of one nation's order of battle, 29 to
// a page, each opening its information page; the flag chooses another
// nation and SORT the sort order and date filter. Player 1's nation and its
// order of battle are loaded again when it closes.
#pragma once

void EncyclopaediaScreen();
