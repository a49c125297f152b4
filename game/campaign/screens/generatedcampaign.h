// The generated campaign played on the screens: its course (in the rules)
// answered by the screens.
#pragma once

#include "campaign/rules/generatedcourse.h"
#include "campaign/screens/campaigncourses.h"

// Runs the campaign from its set-up or its stored phase; returns to the
// main menu.
void RunGeneratedCampaign();
// A new generated campaign, as the main menu's GENERATE starts it.
void StartGeneratedCampaign();
