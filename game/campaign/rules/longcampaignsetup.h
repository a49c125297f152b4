// The fourteen nations a long campaign can be fought as, with the dates of
// their war, and the set-up's choices as the campaign stores them.
#pragma once

#include <cstdint>

struct LongCampaignNation {
    int nation;
    int16_t buttonId;              // the set-up screen's flag button: nation code + 2
    int16_t x, y;                  // the flag button in the 640 x 480 layout
    uint8_t firstMonth, firstYear; // the earliest start date
    uint8_t endMonth, endYear;     // the fixed end date
    const char* name;              // the flag button's help
};

constexpr int kLongCampaignNations = 14;
// A long campaign starts in 1944 at the latest.
constexpr int kLastLongCampaignStartYear = 44;
extern const LongCampaignNation gLongCampaignNations[kLongCampaignNations];

// The row of a nation, or null when a long campaign cannot be fought as it.
const LongCampaignNation* FindLongCampaignNation(int nation);

// What the set-up screen's CONTINUE stores.
struct LongCampaignChoices {
    int nation = 7;
    int startMonth = 4, startYear = 40;
    int battles = 60;
    int difficulty = 0;
};

// The campaign's fields of the scenario header from the choices: the
// battles, the difficulty, the four players' nations (player 1's and three
// empty), the campaign date at the start date, the nation's end date, the
// date step and an empty accumulator.
void StoreLongCampaignSetup(const LongCampaignChoices& c);

// The front and zone a nation's flag button presets, by the campaign date
// (CHOOSE FRONT corrects the zone before each battle); the USMC and ANZAC
// keep what is stored.
void PresetLongCampaignFront(int nation);
