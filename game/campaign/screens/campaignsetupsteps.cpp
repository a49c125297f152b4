#include "campaign/screens/campaignsetupsteps.h"

#include "campaign/rules/campaigndate.h"
#include "campaign/rules/campaignsetuprecords.h"
#include "campaign/rules/servicewindows.h"
#include "data/aitables.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/playercontrol.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "purchase/screens/purchasemode.h"
#include "shell/core/nations.h"
#include "shell/core/servicedates.h"
#include "shell/screens/setupcontrols.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

// The campaign screen names the Soviet flag as its own nation's page does.
constexpr NationHelpText kGeneratedNationHelp[] = {{13, "Soviet Union"}, {11, "LWP "}};

constexpr int kFirstYear = 30, kLastYear = 46;

int MonthIndex(int month, int year) {
    return year * 12 + month - 1;
}

int16_t WrapMonth(int month) {
    return int16_t(month < 1 ? 12 : month > 12 ? 1 : month);
}

int16_t WrapYear(int year) {
    return int16_t(year < kFirstYear ? kLastYear : year > kLastYear ? kFirstYear : year);
}

// The date a stepper moves, and by how much.
struct DateStep {
    int16_t id;
    bool end;   // the end date, else the start date
    bool month; // a month step, else a year step
    int delta;
};

constexpr DateStep kDateSteps[] = {
    {kSetupPrevStartMonthId, false, true, -1},    {kSetupNextStartMonthId, false, true, 1},
    {kSetupPrevEndMonthId, true, true, -1},       {kSetupNextEndMonthId, true, true, 1},
    {kSetupPrevStartDecadeId, false, false, -10}, {kSetupNextStartDecadeId, false, false, 10},
    {kSetupPrevStartYearId, false, false, -1},    {kSetupNextStartYearId, false, false, 1},
    {kSetupPrevEndDecadeId, true, false, -10},    {kSetupNextEndDecadeId, true, false, 10},
    {kSetupPrevEndYearId, true, false, -1},       {kSetupNextEndYearId, true, false, 1},
};

// A year step of the campaign screen stops at the shared window and, on
// reaching its first or last year, takes that edge's month too.
void StepYearInWindow(int16_t& month, int16_t& year, int delta) {
    const ServicePeriod w = CommonServiceWindow(gSetupNations);
    if (delta < 0) {
        year = int16_t(std::max<int>(year + delta, w.firstYear));
        if (year == w.firstYear) month = w.firstMonth;
    } else {
        year = int16_t(std::min<int>(year + delta, w.lastYear));
        if (year == w.lastYear) month = w.lastMonth;
    }
}

void StepDate(const CampaignSetupKind& kind, CampaignSetupValues& v, const DateStep& s) {
    CampaignSetupValues next = v;
    int16_t& month = s.end ? next.endMonth : next.startMonth;
    int16_t& year = s.end ? next.endYear : next.startYear;
    if (s.month)
        month = WrapMonth(month + s.delta);
    else if (kind.pbem)
        year = WrapYear(year + s.delta);
    else
        StepYearInWindow(month, year, s.delta);
    // The PBEM screen asks first whether the nations serve at the new dates;
    // it accepts every date.
    if (kind.pbem && !AreNationsInService(gSetupNations, next.startMonth, next.startYear,
                                          next.endMonth, next.endYear, 1, 1))
        return;
    v = next;
    ClampCampaignDates(&v.startMonth, &v.startYear, &v.endMonth, &v.endYear);
    // Within one year the PBEM dates stay in order: the start month moved
    // forward past the end pulls back, any other month step lifts the end.
    if (kind.pbem && s.month && v.startYear == v.endYear && v.endMonth < v.startMonth) {
        if (s.id == kSetupNextStartMonthId)
            v.startMonth = v.endMonth;
        else
            v.endMonth = v.startMonth;
    }
}

void StepBattles(const CampaignSetupKind& kind, CampaignSetupValues& v, int16_t id) {
    if (id == kSetupMoreBattlesId && v.battles < kind.mostBattles) ++v.battles;
    if (id == kSetupFewerBattlesId && v.battles > kind.fewestBattles) --v.battles;
    if (id == kSetupTenMoreBattlesId && v.battles <= kind.mostBattles - 10) v.battles += 10;
    if (id == kSetupTenFewerBattlesId && v.battles > kind.fewestBattles + 10) v.battles -= 10;
}

} // namespace

const CampaignSetupKind kGeneratedCampaignSetup = {
    .title = "CAMPAIGN SET UP",
    .titleX = 257,
    .players = 4,
    .nations = {16, 7, 12, 30},
    .startMonth = 6,
    .startYear = 44,
    .endMonth = 3,
    .endYear = 45,
    .battles = 10,
    .fewestBattles = 5,
    .mostBattles = 200,
    .tenBattleSteps = true,
    .moreBattlesHelp = "Increase number of battles by 1.",
    .fewerBattlesHelp = "Decrease number of battles by 1.",
    .computerPlaysPlayer2 = true,
    .rollsComputerPaths = true,
    .pbem = false,
    .campaignRunning = 0,
    .nationHelp = kGeneratedNationHelp,
    .nationHelpCount = int(std::size(kGeneratedNationHelp)),
};

const CampaignSetupKind kPbemCampaignSetup = {
    .title = "PBEM CAMPAIGN SET UP",
    .titleX = 237,
    .players = 2,
    .nations = {11, 16, 16, 16},
    .startMonth = 3,
    .startYear = 44,
    .endMonth = 8,
    .endYear = 44,
    .battles = 3,
    .fewestBattles = 3,
    .mostBattles = 21,
    .tenBattleSteps = false,
    .moreBattlesHelp = "Increase number of battles.",
    .fewerBattlesHelp = "Decrease number of battles.",
    .computerPlaysPlayer2 = false,
    .rollsComputerPaths = false,
    .pbem = true,
    .campaignRunning = 5,
    .nationHelp = nullptr,
    .nationHelpCount = 0,
};

CampaignSetupValues OpenCampaignSetup(const CampaignSetupKind& kind) {
    std::copy(kind.nations, kind.nations + 4, gSetupNations);
    CampaignSetupValues v{};
    v.startMonth = kind.startMonth;
    v.startYear = kind.startYear;
    v.endMonth = kind.endMonth;
    v.endYear = kind.endYear;
    v.battles = kind.battles;
    v.difficulty = 0;
    v.location = kDefaultMapLocation;
    v.slot = 0;
    ClearTimedObjectives();
    // The options a new battle starts from, then who plays: the computer
    // takes player 2 of a generated campaign, nobody in a PBEM campaign.
    SetSetupEntryOptions();
    const uint8_t computer2 = kind.computerPlaysPlayer2 ? 1 : 0;
    gCompSide = kind.computerPlaysPlayer2 ? 1 : 2;
    gSideIsComputer[0] = gCompBuy[0] = gCompDeploy[0] = 0;
    gSideIsComputer[1] = gCompBuy[1] = gCompDeploy[1] = computer2;
    gBuyingCoreForce = 0;
    if (kind.rollsComputerPaths) RollRoadAvoidance();
    return v;
}

void ShareSetupNations(const CampaignSetupKind& kind) {
    for (int p = kind.players; p < 4; ++p)
        gSetupNations[p] = gSetupNations[1];
}

void RefreshSetupState(const CampaignSetupKind& kind, const CampaignSetupValues& v) {
    gCompSide = kind.computerPlaysPlayer2 ? 1 : 2;
    SetBattleDate(v.startMonth, v.startYear);
    if (kind.pbem) ClearPbemCampaignRecords();
    ShareSetupNations(kind);
}

bool StepCampaignSetup(const CampaignSetupKind& kind, CampaignSetupValues& v, int16_t id) {
    ShareSetupNations(kind);
    for (const DateStep& s : kDateSteps)
        if (s.id == id) {
            StepDate(kind, v, s);
            return true;
        }
    switch (id) {
    case kSetupTenMoreBattlesId:
    case kSetupTenFewerBattlesId:
        if (!kind.tenBattleSteps) return false;
        [[fallthrough]];
    case kSetupMoreBattlesId:
    case kSetupFewerBattlesId:
        StepBattles(kind, v, id);
        return true;
    case kSetupHarderId:
        if (v.difficulty < 3) ++v.difficulty;
        return true;
    case kSetupEasierId:
        if (v.difficulty > -3) --v.difficulty;
        return true;
    case kSetupTimedObjectivesId:
        gTimedObjectiveValue = gScenario.timedObjective;
        StepTimedObjectives();
        return true;
    case kSetupLocationId:
        v.location = NextBattleLocation(v.location);
        SetFixedLocationChoice(v.location);
        return true;
    default:
        return false;
    }
}

int16_t NextBattleLocation(int16_t location) {
    if (location == kDefaultMapLocation) return 0;
    return location >= 0 && location < 4 ? int16_t(location + 1) : kDefaultMapLocation;
}

const char* DifficultyName(int level) {
    static constexpr const char* kNames[7] = {
        "Easiest=repair+20%", "Easier=repair+10%", "Easy=repair+5%",     "Normal",
        "Hard=repair-5%",     "Harder=repair-10%", "Hardest=repair-20%",
    };
    return level >= -3 && level <= 3 ? kNames[level + 3] : "Normal";
}

int16_t CampaignDateStep(const CampaignSetupValues& v) {
    return int16_t(CampaignDateStep(v.startMonth, v.startYear, v.endMonth, v.endYear, v.battles));
}

bool CampaignDatesRefused(const CampaignSetupValues& v, char* why, std::size_t size) {
    // Nations whose years never meet: no date serves, so the nations must
    // change. Named are the one that came last and the one that left first.
    int latestFirst = 0, earliestLast = 0;
    for (int p = 1; p < 4; ++p) {
        const ServicePeriod a = NationServicePeriod(gSetupNations[p]);
        const ServicePeriod f = NationServicePeriod(gSetupNations[latestFirst]);
        const ServicePeriod l = NationServicePeriod(gSetupNations[earliestLast]);
        if (MonthIndex(a.firstMonth, a.firstYear) > MonthIndex(f.firstMonth, f.firstYear))
            latestFirst = p;
        if (MonthIndex(a.lastMonth, a.lastYear) < MonthIndex(l.lastMonth, l.lastYear))
            earliestLast = p;
    }
    const ServicePeriod came = NationServicePeriod(gSetupNations[latestFirst]);
    const ServicePeriod left = NationServicePeriod(gSetupNations[earliestLast]);
    if (MonthIndex(came.firstMonth, came.firstYear) > MonthIndex(left.lastMonth, left.lastYear)) {
        std::snprintf(why, size, "%s fought until %s 19%d, %s from %s 19%d: choose other nations",
                      NationNameOrUnused(gSetupNations[earliestLast]),
                      kMonthNames[left.lastMonth - 1], left.lastYear,
                      NationNameOrUnused(gSetupNations[latestFirst]),
                      kMonthNames[came.firstMonth - 1], came.firstYear);
        return true;
    }
    // A nation picked while the dates lay outside its years, or a start left
    // past the end by the clamp: started so, the campaign would send a
    // nation into battles after (or before) its war. Another press of a date
    // button mends it.
    for (int p = 0; p < 4; ++p)
        for (int end = 0; end < 2; ++end) {
            const int month = end ? v.endMonth : v.startMonth;
            const int year = end ? v.endYear : v.startYear;
            if (IsNationAvailableAt(gSetupNations[p], month, year)) continue;
            std::snprintf(why, size, "%s did not fight in %s 19%d: change the dates",
                          NationNameOrUnused(gSetupNations[p]),
                          kMonthNames[std::clamp(month, 1, 12) - 1], year);
            return true;
        }
    return false;
}

void WriteCampaignSetup(const CampaignSetupKind& kind, const CampaignSetupValues& v) {
    ShareSetupNations(kind);
    WriteCampaignSetupRecord(kind.campaignRunning, v.startMonth, v.startYear, v.endMonth, v.endYear,
                             v.battles, v.location, v.difficulty);
}
