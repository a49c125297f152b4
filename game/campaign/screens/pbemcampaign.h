// The PBEM campaign's sessions on the screens: the main menu starts a new
// campaign or runs a session of a loaded one; the course (in the rules)
// says at each stop what it needs, and the screens answer it.
#pragma once

#include "campaign/rules/pbemcampaigncourse.h"
#include "campaign/rules/pbemcampaignrules.h"

// Answers one need of the course; a yes or no where the need asks one.
using PbemAnswerer = bool (*)(const PbemStep& step);

// The need answered as the game plays it, on the screens.
bool AnswerPbemStepOnScreen(const PbemStep& step);

// One session of the campaign from the stored phase (a new campaign when no
// campaign is running), its needs answered by `answer` (null: on the
// screens); returns to the main menu.
void RunPbemCampaignSession(PbemAnswerer answer = nullptr);
// A new PBEM campaign, as the main menu's PBEM CAMPAIGN starts it: no
// campaign running, phase 0, the preferences read again, then the session.
void StartPbemCampaign(PbemAnswerer answer = nullptr);
