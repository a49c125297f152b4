// The long campaign's set-up screen: player 1's nation among fourteen, the
// start date, the battles to be fought, the difficulty and the timed
// objectives; the end date follows the nation.
#pragma once

// 1 when player 1 pressed CONTINUE (the campaign's fields of the scenario
// header are written), 0 on EXIT.
int LongCampaignSetupScreen();
