// The long campaign's course: player 1 fights his nation's war battle by
// battle, from the start date to the nation's end date, against the
// opponents and on the fronts the battle pickers take from history, with
// one core force carried from battle to battle; the computer plays player 2.
#pragma once

class CampaignAnswers;

// The campaign kind (gCampNum) of a long campaign.
constexpr int kLongCampaign = 4;

// A new long campaign, as the main menu's LONG CAMPAIGN starts it: the
// campaign state of a long campaign not yet set up, then the course.
void StartLongCampaign(CampaignAnswers& answers);
// The set-up when no campaign is running, then the battles from the stored
// phase until the date passes the end date, the force headquarters is lost
// or the player leaves; also the resume of a loaded long campaign.
void RunLongCampaign(CampaignAnswers& answers);
// Before each new battle: CHOOSE FRONT, then the picker of player 1's
// nation.
void PickLongCampaignBattle(CampaignAnswers& answers);
