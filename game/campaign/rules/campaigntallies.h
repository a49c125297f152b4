// What the campaign summary makes of the campaign's tallies: the campaign
// score, the name of the last result and a user campaign's verdict; and the
// one-battle map options the summary clears before the next battle.
#pragma once

// The kind of campaign (gCampNum) whose points count into the score.
constexpr int kUserCampaignKind = 3;
// The largest points divisor of a user campaign.
constexpr int kMostPointsDivisor = 9999;

// 3 for each decisive victory, 2 for each marginal victory and 1 for each
// draw of player 1. In a user campaign with a points divisor (word +44 of
// the campaign image, read unsigned) the divisor is clamped to 9999 and
// stored back, and the campaign's points (gMoney) divided by it are added.
int CampaignScore();
// "Decisive defeat" .. "Decisive victory" for a level -2..2; "Draw" for
// any other value.
const char* ResultLevelName(int level);
// A user campaign's final verdict: the score against the image's four
// thresholds (words +36, +38, +40, +42).
const char* UserCampaignVerdict(int score);
// Clears the map options of one battle: no wide river, no beach, no
// urbanisation, and no wide-river, climate or beach request.
void ResetOneBattleMapOptions();
