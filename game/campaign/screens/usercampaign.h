// The user campaign played on the screens: its course (in the rules)
// answered by the screens, and the briefing of a node.
#pragma once

#include "campaign/rules/usercourse.h"
#include "campaign/screens/campaigncourses.h"

// A new user campaign of slot `slot`, as the main menu's CAMPAIGNS list
// starts it.
void StartUserCampaign(int slot);
// The campaign of slot `slot` from its start, or a loaded one from its
// stored phase.
void RunUserCampaign(int slot);
// The campaign's own text of node `node`: kind 0..4 after a decisive loss
// .. a decisive victory ("campaigns/U%.3d[a-e]%.3d.txt", else the battle
// result text), 5 before the battle ("U%.3di%.3d.txt", else nothing).
// `caption` goes on; `withExit` adds "Exit". 0 when the player chose Exit.
int ShowCampaignBriefing(int slot, int node, int kind, const char* caption, int withExit);
