// The fourteen nations a long campaign can be fought as, with the dates of
// their war, and the set-up's choices as the campaign stores them: what the
// set-up's buttons do to the choices (the start date held inside the
// nation's war, the battles, the difficulty, the timed objectives) and the
// front and zone a nation's flag presets.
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

// The front and zone a nation's flag button presets for a campaign date;
// `front` and `zone` are what is stored now, which some nations keep.
struct LongCampaignFrontZone {
    int front, zone;
    bool operator==(const LongCampaignFrontZone&) const = default;
};
LongCampaignFrontZone PresetLongCampaignFront(int nation, int month, int year, int front, int zone);
// The preset of the nation's flag for its campaign's start date, stored as
// the campaign's front and zone.
void StoreLongCampaignFrontPreset(const LongCampaignChoices& c);

// A flag button pressed: the nation becomes player 1's and the start date
// its first date of the war. False, changing nothing, for a nation no long
// campaign is fought as.
bool ChooseLongCampaignNation(LongCampaignChoices& c, int nation);

// The start date held inside the nation's war: in the year of its first date
// not before that month, in the year of its end date not after that month.
// True when the month moved.
bool ClampLongCampaignStartMonth(LongCampaignChoices& c);

// The start month one on (+1) or back (-1), wrapping round within its year,
// then clamped; the campaign date takes the start month.
void StepLongCampaignStartMonth(LongCampaignChoices& c, int delta);

// The latest year a long campaign can start in.
constexpr int kLastLongCampaignStartYear = 44;

// The start year one on (+1) or back (-1), not before the nation's first
// year, not after 1944 nor after its end year, then the month clamped; the
// campaign date takes the start year, and the start month when the clamp
// moved it.
void StepLongCampaignStartYear(LongCampaignChoices& c, int delta);

constexpr int kFewestLongCampaignBattles = 5, kMostLongCampaignBattles = 200;

// The battles one or ten more (delta +1, +10) or fewer (-1, -10): one more
// while below 200, one fewer while above 5, ten more while 190 or fewer, ten
// fewer while above 15. Any other delta changes nothing.
void StepLongCampaignBattles(LongCampaignChoices& c, int delta);

// The difficulty one level harder (+1) or easier (-1), within -3 .. 3.
void StepLongCampaignDifficulty(LongCampaignChoices& c, int delta);

// The points a timed objective is worth after the next press: 3 more, and
// back to 0 (off) past 30.
int NextTimedObjectiveValue(int value);
