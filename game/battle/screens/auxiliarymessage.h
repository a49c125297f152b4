// The auxiliary units of a user campaign: marking a unit of player 1 as
// auxiliary, and the refusals shown for them.
#pragma once

// Prints message n on the message line in colour 15 and waits 1000 ms.
void ShowAuxiliaryUnitMessage(int n);
// Cycles the unit's auxiliary status (none, auxiliary, fixed auxiliary),
// or shows why it cannot change.
void ToggleAuxiliaryStatus(int unit);
