// The long campaign played on the screens: its course (in the rules)
// answered by the screens.
#pragma once

#include "campaign/rules/longcourse.h"
#include "campaign/screens/campaigncourses.h"

// A new long campaign, as the main menu's LONG CAMPAIGN starts it: the
// menus and the battle's button sheet readied, then the course.
void StartLongCampaign();
// The set-up when no campaign is running, then the battles; also the
// resume of a loaded long campaign.
void RunLongCampaign();
