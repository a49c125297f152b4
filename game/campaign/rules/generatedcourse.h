// The generated campaign's course: one core force, bought once, carried
// from battle to battle against the computer until the battle limit, the
// end date or the loss of its headquarters ends the campaign.
#pragma once

class CampaignAnswers;

// The campaign kind (gCampNum) of a generated campaign.
constexpr int kGeneratedCampaign = 1;

// Runs the set-up when no campaign is running (the campaign running flag
// of the scenario header is 0), then the battles from the stored phase until
// the campaign ends or the player leaves.
void RunGeneratedCampaign(CampaignAnswers& answers);
// A new generated campaign, as the main menu's GENERATE starts it: the
// campaign state cleared, the preferences read again, then the course.
void StartGeneratedCampaign(CampaignAnswers& answers);
