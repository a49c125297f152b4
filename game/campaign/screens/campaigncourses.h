// The generated, long and user campaigns played on the screens: their
// course (in the rules) says at each stop what it needs, and the screens
// answer it.
#pragma once

#include "campaign/rules/campaigncourse.h"

// The need answered as the game plays it, on the screens: the number the
// need asks for.
int AnswerCampaignStepOnScreen(const CampaignStep& step);
