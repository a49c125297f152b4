// What the generated campaign does its own way: one core force, bought
// once, carried from battle to battle against one of three opponents until
// the battle limit, the end date or the loss of its headquarters ends the
// campaign. Its course runs in CampaignCourse.
#pragma once

// The campaign kind (gCampNum) of a generated campaign.
constexpr int kGeneratedCampaign = 1;

// Player 2's nation for the next battle: one of the three possible
// opponents chosen at set-up.
void ChooseCampaignOpponent();
// The first battle's opponent, missions and circumstances.
void DecideFirstGeneratedBattle();
// Between two battles when no special battle follows: the date moved on by
// its step, and the end at the battle limit.
void AdvanceGeneratedCampaignDate();
