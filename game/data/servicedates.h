// Battle dates and the nations' service periods: a battle's month and year
// (scenario header bytes 4 and 5) are pulled into the period in which both
// sides' nations fought, and each side gets the alignment code that chooses
// its figure pictures.
#pragma once

#include <cstdint>

constexpr int kAlignmentNations = 52;
// One alignment code per nation 0..51.
extern const uint8_t kNationAlignment[kAlignmentNations];
extern const char* const kMonthNames[12];

struct ServicePeriod {
    int16_t firstMonth, firstYear, lastMonth, lastYear;
};

// The period in which a nation fights; nations without one of their own
// serve 1/1930 .. 12/1946.
void GetNationServiceDates(int nation, int16_t* firstMonth, int16_t* firstYear, int16_t* lastMonth,
                           int16_t* lastYear);
ServicePeriod NationServicePeriod(int nation);
// True when the month and year lie inside the nation's period (both ends
// included). The battle date is not changed.
bool IsNationAvailableAt(int nation, int month, int year);

// When a nation does not fight at the battle date, moves the month (not the
// year) into the months of the year that both nations fight: the later of
// the two first months with `earliest`, else the earlier of the last months.
void ClampMonthToServiceDates(bool earliest);
// When a nation does not fight at the battle date, moves the date to the
// later of the two first dates (`start`) or the earlier of the two last
// dates.
void ClampDateToServiceDates(bool start);
// gSideAlignment from the two nations and the season.
void SetSideAlignment();
// The alignment code of a nation; nations outside the table count as 0.
uint8_t NationAlignment(int nation);
