// The user campaign's driver: player 1 fights the linked scenarios of a
// campaign made in the campaign editor, one node after the other, the
// result of each battle choosing the next node through the node's links,
// with one core force carried from battle to battle against the computer.
#pragma once

// The campaign kind (gCampNum) of a user campaign.
constexpr int kUserCampaign = 3;

// A new user campaign of slot `slot`, as the main menu's CAMPAIGNS list
// starts it.
void StartUserCampaign(int slot);
// The campaign of slot `slot` (clamped to 0..1000) from its start, or a
// loaded one from its stored phase, until a link ends it, the force
// headquarters is lost or the player leaves.
void RunUserCampaign(int slot);
// The campaign's own text of node `node`: kind 0..4 after a decisive loss
// .. a decisive victory ("campaigns/U%.3d[a-e]%.3d.txt", else the battle
// result text), 5 before the battle ("U%.3di%.3d.txt", else nothing).
// `caption` goes on; `withExit` adds "Exit". 0 when the player chose Exit.
int ShowCampaignBriefing(int slot, int node, int kind, const char* caption, int withExit);
