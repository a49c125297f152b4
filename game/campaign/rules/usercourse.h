// What the user campaign does its own way: player 1 fights the linked
// scenarios of a campaign made in the campaign editor, one node after the
// other, the result of each battle choosing the next node through the
// node's links, with one core force carried from battle to battle against
// the computer. Its course runs in CampaignCourse.
#pragma once

#include <string>

// The campaign kind (gCampNum) of a user campaign.
constexpr int kUserCampaign = 3;

// The campaign of the slot read whole; false when the slot holds no
// campaign or its file is refused (the image then stays empty), with the
// path of the file that failed in `path`.
bool ReadUserCampaignOfSlot(int slot, std::string& path);
// The header of node `node`'s battle and its battle file read, the pointer
// an hourglass meanwhile; false when the file cannot be read.
bool ReadNodeBattleFile(int slot, int node);
// Player 1's force merged into node `node`'s battle (with `firstOfFixed`
// the file's own force), the node's air support, the units off the map
// for his support purchase.
void MergeForceIntoNodeBattle(int slot, int node, bool firstOfFixed);
// After the support purchase: the battle file once more with player 1's
// force as bought; true when his force was merged.
bool MergeBoughtForceIntoNodeBattle(int slot, int node);
// Both forces placed (player 2 where the file put him when player 1's
// force was merged), the battle header finished, phase 1.
void PlaceNodeBattleForces(int node, bool merged);
