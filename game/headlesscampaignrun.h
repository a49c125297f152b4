// The scripted runner's headless campaign: a generated, long or user
// campaign played by the computer on both sides from its set-up (a user
// campaign: its first node) to the final summary, with no input, inside the
// installation in the current folder.
#pragma once

#include "campaign/rules/headlesscampaign.h"
#include "campaign/screens/campaignsteps.h"

// Runs the campaign the command line asks for ("--campaign generated ...",
// "--campaign user --slot N ..."),
// printing a line per battle and the final tallies on standard output; the
// exit code: 0 done, 1 the state checker found faults or the final file
// could not be written, 2 bad input (nothing written), 6 an error ended the
// game (its message on standard error).
int RunHeadlessCampaign(int argc, char** argv);

// Changes the headless campaign's steps before the run (tests force a
// special battle or a lost headquarters here).
using CampaignStepsChange = void (*)(CampaignSteps& steps);
// The same run for a campaign already read from a command line.
int RunHeadlessCampaign(const HeadlessCampaign& campaign, CampaignStepsChange change = nullptr);
