// What the campaign editor does to a user campaign apart from its screen:
// opening a slot with a new campaign's defaults, the limits of the values
// typed into it, clearing a node and linking a scenario slot to a node,
// which copies the scenario into the node's campaign battle file.
#pragma once

#include "data/usercampaign.h"

#include <cstdint>
#include <string>

// A slot within 0..1000 (below 0 gives 0).
int ClampUserCampaignSlot(int slot);
// The editor's opening of a slot: the record read (a missing file opens as
// a new, empty campaign), the [game] settings, a new campaign's nation and
// node 0's points (1,000 buy, 100 support), and the scenario header and
// campaign kind set for the slot. The slot clamped is returned. A file
// that is there but refused (of another size, or damaged) opens nothing:
// `why`, when given, receives the refusal and the record, the header and
// the campaign kind stay as they were, so that the editor cannot save an
// empty campaign over it; for a slot opened it receives None. `problem`,
// when given, receives the first field outside its range of a damaged file.
int OpenUserCampaignForEditing(int slot, UserCampaignReadError* why = nullptr,
                               std::string* problem = nullptr);
// The name the editor shows and saves: an empty one becomes "A Campaign
// With No Name" in the record.
void NameUnnamedCampaign();
// Nodes with a linked scenario, counted into the record.
int RecountLinkedNodes();

// The limits of typed values.
int16_t ClampLink(int value);           // taken as 16 bits unsigned: above 1000 gives 1000
int32_t ClampNodePoints(int value);     // buy and support points: within -65000..65000
uint16_t ClampVictoryLevel(int value);  // taken as 16 bits unsigned: above 9000 gives 9000
uint16_t ClampPointsDivisor(int value); // taken as 16 bits unsigned: above 9999 gives 9999
// FIXED Core (1) becomes OPEN (0), anything else FIXED.
void ToggleCoreType();

// The values typed into the editor, each kept within its limits above; a
// node outside 0..998, a result outside 0..4 or a level outside 0..3
// changes nothing.
void SetNodeLink(int node, int result, int value);
void SetNodeBuyPoints(int node, int value);
void SetNodeSupportPoints(int node, int value);
void SetNodeAirStrikes(int node, int value);
void SetVictoryLevel(int level, int value);
void SetPointsDivisor(int value);
// The campaign's name: the first 30 characters of `text`, the rest of the
// field zeroed.
void SetCampaignName(const char* text);
// The campaign's nation, player 1's in every battle.
void SetCampaignNation(int nation);

// Empties node `node`'s title, used flag and five links (its battle file
// stays).
void ClearUserCampaignNode(int node);

// ScenarioOutOfRange: the scenario's year, month, opponent, missions, game
// length, visibility or deployment lines lie outside the ranges a node
// holds (UserCampaignProblem); nothing is written.
enum class LinkResult { Linked, ScenarioUnreadable, ScenarioOutOfRange, BattleFileUnwritable };
// Links scenario slot `scenarioSlot` to node `node` of campaign slot
// `campaignSlot`: the scenario read, written as the campaign battle file
// "campaigns/C%.3ds%.3d.dat", and the node's fields copied from its header
// and comment. Anything but Linked leaves the node as it was. The scenario
// stays loaded in the battle tables, while the scenario header, the
// campaign kind and slot are the editor's again afterwards.
LinkResult LinkScenarioToNode(int campaignSlot, int node, int scenarioSlot);
