// The Set Date screen: a small panel on which the player steps the battle's
// month and year (1930 .. 1946) before the set-up pulls the date into the
// nations' service periods.
#pragma once

// Returns 1 when left with Done.
int SetDateScreen();
// The steps of the screen's buttons on the battle date (201 previous month,
// 202 next month, 237/238 previous/next decade, 239/240 previous/next year);
// false for any other id.
bool StepBattleDate(int id);
