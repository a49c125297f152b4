// The scripted runner's headless campaign: a generated, long or user
// campaign played by the computer on both sides from its set-up (a user
// campaign: its first node) to the final summary, with no input, inside the
// installation in the current folder.
#pragma once

#include "campaign/rules/campaigncourse.h"
#include "campaign/rules/headlesscampaign.h"

// Runs the campaign the command line asks for ("--campaign generated ...",
// "--campaign user --slot N ..."),
// printing a line per battle and the final tallies on standard output; the
// exit code: 0 done, 1 the state checker found faults or the final file
// could not be written, 2 bad input (nothing written), 6 an error ended the
// game (its message on standard error).
int RunHeadlessCampaign(int argc, char** argv);

// The headless campaign's answer to a need of the course, made by rule: the
// set-up's choices from the command line, the purchases by the nations'
// scripts, the rebuild by its rule, CHOOSE FRONT's first zone, every special
// battle taken, no save screen, a line printed for each battle and the final
// tallies, and nothing laid out or drawn. Tests answer some needs their own
// way and leave the rest to it.
int AnswerCampaignStepByRule(const CampaignStep& step);

// The same run for a campaign already read from a command line, its needs
// answered by `answer` (by rule when empty).
int RunHeadlessCampaign(const HeadlessCampaign& campaign, const CampaignAnswer& answer = nullptr);
