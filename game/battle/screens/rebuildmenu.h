// The rebuild menu between the battles of a campaign: the player's core
// units with what fixing each costs, the modes Fix, Change and Review, and
// the campaign's other choices before the next battle.
#pragma once

// The screens a unit button opens in the Change and Review modes; tests
// answer them.
struct RebuildScreens {
    void (*changeUnit)(int unit);
    int (*unitInfo)(int unit);
};
extern RebuildScreens gRebuildScreens;

// Awards the side's rebuild points and lets the player spend them; returns
// when the player presses Continue.
void RebuildMenu(int side);
