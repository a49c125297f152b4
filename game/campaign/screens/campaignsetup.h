// The two screens that start a campaign: CAMPAIGN SET UP for a generated
// campaign against the computer, and its twin PBEM CAMPAIGN SET UP for two
// players by e-mail. Both keep the dates inside the months the chosen
// nations fought in and write the campaign's fields of the scenario header
// on CONTINUE.
#pragma once

// 1 when the player pressed CONTINUE, 0 on EXIT.
int CampaignSetupScreen();
int RunPbemCampaignSetup();
