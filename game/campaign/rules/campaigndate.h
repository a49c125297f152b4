// The calendar of a campaign between its battles: the date moves on by the
// step the set-up chose, and the campaign ends when it passes the end date.
#pragma once

// The year that marks a campaign as over.
constexpr int kCampaignOverYear = 47;

// Moves the date on by one battle: the step (hundredths of a month) is added
// to the accumulator, and each full hundred is a month. Past the end date or
// past 1946 the year becomes kCampaignOverYear.
void AdvanceCampaignDate();
// The year that marks a long campaign as over.
constexpr int kLongCampaignOverYear = 100;

// A long campaign's date after a battle: as a generated campaign's, but
// Poland's and Germany's September 1939 lasts for its battles (Poland's
// while fewer than 7 + Random(4) are fought, Germany's while fewer than
// 3 + Random(2), drawn again at each month), there is no limit at 1946, and
// the campaign is over (kLongCampaignOverYear) once the date passes the end
// date.
void AdvanceLongCampaignDate();

// The campaign is over once its battles reach the battle limit: the year
// becomes kCampaignOverYear.
void EndCampaignAtBattleLimit();

// The date step of a campaign: the months from start to end times 100 over
// the battles (0 when the span is under a month or there is no battle).
int CampaignDateStep(int startMonth, int startYear, int endMonth, int endYear, int battles);
// The calendar of a new campaign as its set-up writes it: the battle date at
// the start date, the battle limit, the start and end dates, the date step
// and an empty accumulator.
void WriteCampaignDates(int startMonth, int startYear, int endMonth, int endYear, int battles);
