// The start of a new campaign that its kinds share: the state of an
// earlier campaign cleared, the set-up's choices taken over, the points and
// the purchase of the core force.
#pragma once

#include <cstdint>

// A new campaign of kind `campaignKind` as the main menu starts one: not
// running yet, at phase 0, no user campaign's record, the preferences
// read again.
void BeginNewCampaign(int campaignKind);
// No force, no counts of an earlier campaign, the campaign kind
// `campaignKind`, and nothing that an earlier battle or campaign played in
// this run left for the first battle's set-up (a picker's mission bias and
// air control among them); player 2's map edge the other of player 1's.
void ClearCampaignState(int campaignKind);
// The choices of the set-up screen taken over: the two players' nations,
// the campaign's losses and tallies zeroed, no special battle, place or
// water yet.
void TakeOverCampaignChoices();
// The points of the core force: `points`, or the points preset in the
// preferences.
void SetFirstPurchasePoints(uint16_t points);
// Player 1 is the human, the computer plays player 2, also in the control
// block the game file keeps.
void HumanAgainstComputer();