// The generated campaign's driver: one core force carried from battle to
// battle against the computer. This version resumes a saved campaign between
// two battles: the battle just scored is closed, the date moves on and the
// player repairs his core force in the rebuild menu; the next battle itself
// is not part of this version yet.
#pragma once

// The campaign kind (gCampNum) of a generated campaign.
constexpr int kGeneratedCampaign = 1;
// The campaign phases a saved game records.
constexpr int kCampaignNewBattle = 0;
constexpr int kCampaignBattleScored = 5;

// Goes on with the loaded campaign at its saved phase; returns to the main
// menu.
void RunGeneratedCampaign();
