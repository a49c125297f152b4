// What the campaign set-up screens write into the scenario header, each as
// one named step: the screens call these and keep no record of their own.
#pragma once

#include <cstdint>

// No timed objectives, and none of their points won.
void ClearTimedObjectives();
// The long campaign's timed objective value moved on to the next one.
void StepTimedObjectiveValue();
// Each side's road-avoidance option drawn for a campaign the computer
// plays player 2 of: on four times in five.
void RollRoadAvoidance();
// The battle date: the campaign's start.
void SetBattleDate(int month, int year);
// The battle location the set-up chose: 999 the default map, 0..4 a map
// type.
void SetFixedLocationChoice(int16_t location);
// A PBEM campaign's battle counts, dates, nations and losses zeroed.
void ClearPbemCampaignRecords();
// CONTINUE: the campaign's fields of the scenario header: the running flag
// (0 leaves it alone), the dates and the battles with the date step, the
// nations of gSetupNations, the location and the difficulty.
void WriteCampaignSetupRecord(uint8_t campaignRunning, int startMonth, int startYear, int endMonth,
                              int endYear, int battles, int16_t location, int difficulty);
// A side's nation (side 0 or 1).
void SetSideNation(int side, int nation);
// The game's generator seeded from the clock, so that the battles of a
// campaign set up now differ from those of the last one.
void SeedCampaignFromClock();
