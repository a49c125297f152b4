// The refusals shown for the auxiliary units of a user campaign.
#pragma once

// Prints message n on the message line in colour 15 and waits 1000 ms.
void ShowAuxiliaryUnitMessage(int n);
