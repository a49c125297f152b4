// The SPECIAL BATTLE briefing screen: the text of a special battle's kind
// and the player's answer; code 99 tells that the force headquarters is
// lost and the campaign is over.
#pragma once

// Shows the briefing of `code` (1, 2 or 99) and returns the id of the
// button pressed (1, or 2 for "Do not attack"). Another code shows
// nothing, clears gSpecialBattle and returns 1.
int ShowSpecialBattle(int code);
