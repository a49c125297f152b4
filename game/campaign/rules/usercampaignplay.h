// What a user campaign's driver decides without a screen: the next node
// after a result, the end of the campaign, the briefing file shown before
// a battle or after its result, the points of the core force, and the
// fields of the scenario header that the campaign and a node set.
#pragma once

#include <cstdint>
#include <string>

// The briefing kinds: 0..4 after a decisive loss .. a decisive victory,
// 5 before the battle.
constexpr int kBriefingAfterDecisiveLoss = 0;
constexpr int kBriefingBeforeBattle = 5;

// True when `node` names no battle of the tables (999 or more, or below
// 0): the campaign is over.
bool IsUserCampaignOver(int node);
// The node that follows node `node` after player 1's result level
// (-2 decisive loss .. 2 decisive victory; held to that range): its link
// for the result. A node outside the tables leads to the end.
int NextUserCampaignNode(int node, int resultLevel);
// The briefing kind of a result level: 0 after a decisive loss .. 4 after a
// decisive victory.
int ResultBriefingKind(int resultLevel);

// The campaign's own text of a node: "campaigns/U%.3d%c%.3d.txt" with the
// kind's letter (a..e, i; the kind held to 0..5).
std::string UserCampaignBriefingPath(int slot, int node, int kind);
// The file to show for a briefing: the campaign's own text when it is
// there and not empty, else for a result its battle result text
// ("scenarios/scendd.txt" .. "scenarios/scendv.txt") when that one is
// there; empty when there is nothing to show (a missing introduction).
std::string UserCampaignBriefingToShow(int slot, int node, int kind);

// The points of player 1's first purchase: the magnitude of node 0's buy
// points (a 16-bit count), or, when they are 0, the points preset in the
// preferences (read before).
uint16_t UserCampaignCorePoints();

// The scenario header and the sides' nations at the start of the campaign
// of slot `slot`: player 1's nation from the campaign, the date, opponent
// and missions of node 0, the node, the battle counts, the tallies and the
// campaign's losses cleared, the region field from the campaign.
void StartUserCampaignHeader(int slot);
// The header of node `node`'s battle before its map is read: the node in
// the region field, player 2's nation, the date, the missions, the
// visibility, the deployment lines, the river and the beach of the node,
// the slot, turn 0 and no mines or obstacles to lay yet.
void SetUserCampaignBattleHeader(int slot, int node);
// The river and the beach of the node's battle.
void SetUserCampaignCircumstances(int node);
// The air support of the node's battle: drawn as in any campaign when its
// air strikes are below 0 (the preferences' value), else the node's air
// strikes for player 1 and none for player 2.
void SetUserCampaignAirSupport(int node);
// The date, the game length and the running campaign of the node's
// battle once its forces are placed.
void FinishUserCampaignBattleHeader(int node);
