// The long campaign's battle pickers: the history of the war as player 1's
// nation saw it, one battle at a time. Before each new battle the campaign
// shows CHOOSE FRONT and then asks the picker of player 1's nation for the
// battle: player 2's nation, the map region (or none, so that the battle
// location picker chooses one), the mission bias and, where the history
// calls for it, a place name, a settlement level, air control, a river
// crossing or a landing, a winter map, a Mediterranean or arid look, or a
// move of the campaign date to the next month with battles.
//
// Each picker draws its percentile roll r first, then works through its
// rules in order: a rule applies when its date window (both ends included)
// and its other conditions hold, a later rule may set an output again, and
// "stop" ends the rules. Opponent and region go into the scenario header at
// the end.
#pragma once

#include <cstdint>

// The region of a battle whose place the battle location picker chooses.
constexpr int kPickerChoosesRegion = 999;

// The fronts of CHOOSE FRONT and the zones of the war.
enum CampaignFront : int { kEuropeFront = 1, kAsiaFront = 2 };
enum CampaignZone : int {
    kZoneEurope = 1,
    kZonePacific = 2,
    kZoneEasternFront = 3,
    kZoneItaly = 4,
    kZoneBalkans = 5,
    kZoneBurma = 6,
    kZoneChina = 7,
    kZoneNorthAfrica = 8,
    kZoneSouthWestPacific = 9,
    kZoneMongolia = 10,
};

// A pick in the making: the opponent and region it will write, and its
// percentile roll (1..100), drawn before any rule.
struct LongPick {
    int opponent;
    int region;
    int r;
};

// Step 1 of a picker: its default opponent and region, then the roll. Most
// pickers also clear the settlement level and the place name again
// (`clearPlace`).
LongPick StartLongPick(int opponent, int region, bool clearPlace = true);
// The last step: player 2's nation (with the sides' alignment) and the
// region written into the scenario header.
void FinishLongPick(const LongPick& pick);

// The outputs a rule sets besides opponent and region.
void SetMissionBias(int bias);
// Air control of side 0 and side 1 for the coming battle (-1 leaves a side
// to the air support's draw unless the other side has an override).
void SetAirOverrides(int side0, int side1);
void SetAirOverride(int side, int value);
// The map gets a wide river to cross.
void RequestRiverCrossing();
// The map gets a beach to land on.
void RequestLanding();
// No beach request and no beach left from the battle before.
void ClearLanding();

// The battle date is in month1/year1..month2/year2 (both ends included).
bool InWindow(int month1, int year1, int month2, int year2);

// Battles fought since the last beach landing a picker asked for (all
// battles fought when the campaign has had none).
int BattlesSinceLastLanding();

// The Italian front as six pickers share it, with the variant of each.
enum class ItalianFront { kFrance, kPoland, kBritain, kUsa, kIndia, kAnzac };
void ApplyItalianFrontRules(ItalianFront variant, LongPick& pick);

// The German offensive in the Ardennes, December 1944, as both sides'
// pickers give it: snow, no air control on either side, the northern
// villages now and then, and Bastogne or St-Vith when a die of
// `bastogneDie` gives 1. `bias` and `bastogneBias` are player 1's.
void ArdennesOffensive(LongPick& pick, int bias, int bastogneDie, int bastogneBias);

// The pickers, by player 1's nation.
void PickPolandCampaignBattle(int16_t front, int16_t zone);
void PickFranceCampaignBattle(int16_t front, int16_t zone);
void PickItalyCampaignBattle(int16_t front, int16_t zone);
void PickGermanyCampaignBattle(int16_t front, int16_t zone);
void PickRussiaCampaignBattle(int16_t front, int16_t zone);
void PickBritainCampaignBattle(int16_t front, int16_t zone);
void PickIndiaCampaignBattle(int16_t front, int16_t zone);
void PickAnzacCampaignBattle(int16_t front, int16_t zone);
void PickUsaCampaignBattle(int16_t front, int16_t zone);
void PickUsmcCampaignBattle(int16_t front, int16_t zone);
void PickJapanCampaignBattle(int16_t front, int16_t zone);
void PickChineseCommunistsCampaignBattle(int16_t front, int16_t zone);
void PickNationalistChinaCampaignBattle(int16_t front, int16_t zone);

// The pick after CHOOSE FRONT: the one-shot battle options cleared, the
// picker of player 1's nation called with the front and the zone, and the
// region copied into the region choice the battle set-up reads. A nation
// without a picker leaves opponent and region as they were.
void PickBattleForFront(int front, int zone);
