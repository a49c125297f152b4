// The screens of a PBEM campaign between two human players: the message
// that tells a player where his session was saved and to send the file, the
// page where a player proves his password before his part, player 2's
// purchase for a battle, and the summary of both players' tallies.
#pragma once

#include "campaign/rules/pbemcampaigncourse.h"

#include <cstdint>

// "PBEM CAMPAIGN MESSAGE" with the message `id` (a PbemCampaignMessage), beside a column of
// photographs; returns when CONTINUE (or Esc) is pressed.
void ShowPbemCampaignMessage(int id);

// The page on which the side's player (0 or 1) types his password, shown as
// asterisks and compared with the stored digest without regard to case.
// 1 when it was right, else 0 ("%s player wrong password" shown). Nothing
// typed reaches the screen, the log or a file.
int AskPbemCampaignPassword(int side);
// The password gate before a player's part: the page until the password is
// right, kPbemPasswordTries times at the most. False after the last wrong
// try (the session then ends with nothing saved).
bool PassPbemPasswordGate(int side);

// Player 2's purchase for the battle on the map: his points from both
// forces and the missions (SetPbemBattlePoints), his unit list, then the
// purchase screen. Returns the purchase screen's result, 0 when he left it.
uint8_t ComputePbemBattlePoints();

// `final` 0: "PBEM CAMPAIGN SUMMARY" with the date; 1: "THE PBEM CAMPAIGN IS
// FINISHED !!" with the campaign's result. Both players' tallies, the
// battles fought, both campaign scores and last results, between two columns
// of photographs; returns when CONTINUE (or Esc) is pressed.
void ShowPbemCampaignSummary(int final);
