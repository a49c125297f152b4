// The user campaign's course: player 1 fights the linked scenarios of a
// campaign made in the campaign editor, one node after the other, the
// result of each battle choosing the next node through the node's links,
// with one core force carried from battle to battle against the computer.
#pragma once

class CampaignAnswers;

// The campaign kind (gCampNum) of a user campaign.
constexpr int kUserCampaign = 3;

// A new user campaign of slot `slot`, as the main menu's CAMPAIGNS list
// starts it.
void StartUserCampaign(CampaignAnswers& answers, int slot);
// The campaign of slot `slot` (clamped to 0..1000) from its start, or a
// loaded one from its stored phase, until a link ends it, the force
// headquarters is lost or the player leaves.
void RunUserCampaign(CampaignAnswers& answers, int slot);
