// The rebuild menu between the battles of a campaign: the player's core
// units with what fixing each costs, the modes Fix, Change and Review, and
// the campaign's other choices before the next battle.
#pragma once

// Awards the side's rebuild points and lets the player spend them; returns
// when the player presses Continue.
void RebuildMenu(int side);
