// What the long campaign does its own way: player 1 fights his nation's war
// battle by battle, from the start date to the nation's end date, against
// the opponents and on the fronts the battle pickers take from history,
// with one core force carried from battle to battle; the computer plays
// player 2. Its course runs in CampaignCourse.
#pragma once

// The campaign kind (gCampNum) of a long campaign.
constexpr int kLongCampaign = 4;

// A new long campaign, as the main menu's LONG CAMPAIGN starts it: the
// campaign state of a long campaign not yet set up.
void BeginNewLongCampaign();
// Whether a landing or a river crossing is under way: the battle just
// fought was one, or a pick asked for one.
bool LandingOrCrossing();
// A pick's air control overrides, taken by the battle that follows it: a
// side without one gets no air control when the other side has one.
void ApplyPickAirOverrides();
// A pick's overrides, bias and requests belong to one campaign's battles
// only: dropped as the course ends.
void ForgetLongCampaignCarryOver();
