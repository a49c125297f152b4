// The service window that the nations of a campaign share: the campaign
// set-up screens keep their start and end dates inside the months in which
// all four chosen nations fought. Each nation's own window comes from the
// shell's table of service dates.
#pragma once

#include "data/servicedates.h"

#include <cstdint>

// The nations of players 1 to 4 chosen on a campaign set-up screen.
extern int16_t gSetupNations[4];

// The window the four nations share: the latest first date and the earliest
// last date. Nations whose windows do not overlap give a window that starts
// after it ends.
void GetCommonServiceWindow(const int16_t nations[4], int16_t* firstMonth, int16_t* firstYear,
                            int16_t* lastMonth, int16_t* lastYear);
ServicePeriod CommonServiceWindow(const int16_t nations[4]);
// 1 when the range starts no earlier than the window's first month and ends
// no later than its last month; the range itself is not tested for order.
int IsRangeInsideWindow(int firstMonth, int firstYear, int lastMonth, int lastYear, int startMonth,
                        int startYear, int endMonth, int endYear);
// 1 when the start and end years fit all four nations: with `lastSide` no
// year may lie after a nation's last year, without it none before its first
// year. Months are not compared. `acceptAll` answers as AcceptAnyDates.
int AreNationsInService(const int16_t nations[4], int startMonth, int startYear, int endMonth,
                        int endYear, int lastSide, int acceptAll);
// Accepts every date: 1 whatever it is given.
int AcceptAnyDates(const int16_t nations[4], int startMonth, int startYear, int endMonth,
                   int endYear, int lastSide);
// Moves a set-up screen's start and end dates into the window of
// gSetupNations, step by step: the start up to the window, the start no
// later than the end, the end down to the window, then within one year the
// months into the window. Without a common window the dates end where the
// steps leave them; IsRangeInsideWindow tells the caller.
void ClampCampaignDates(int16_t* startMonth, int16_t* startYear, int16_t* endMonth,
                        int16_t* endYear);
