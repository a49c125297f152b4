#include "battle/rules/battleconditions.h"

#include "campaign/rules/battlelocation.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/campaigntables.h"
#include "data/preferences.h"
#include "data/scenario.h"
#include "data/servicedates.h"
#include "mapgen/rules/buildings.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/regiontables.h"
#include "platform/random.h"

#include <cstdio>
#include <cstring>

const int16_t gNationDefaultRegion[kDefaultRegionNations] = {
    0,  1, 1,  20, 2,  4, 0, 0, 0, 1, 0, 1, 0, 4, 13,  5,  0,    // 0..16
    0,  6, 18, 18, 13, 0, 0, 0, 0, 0, 0, 0, 7, 0, 107, 16,       // 17..32
    16, 2, 15, 17, 1,  1, 1, 6, 6, 3, 1, 0, 0, 0, 0,   0,  0, 0, // 33..50
};

namespace {

constexpr int kNoRegion = 999;
constexpr int kLastRegionRow = kRegionRows - 1;
constexpr int kCampaignRegionBase = 126; // open ground, city, river: 126 + 5 k + zone
// The picker's theatre overrides: 96 and above leave the season to the map
// generator, 99 (the jungle) is always summer.
constexpr int kClimateJungle = 99;
constexpr int kClimateTheatreFirst = 96;

enum Season : uint8_t { kSeasonDesert = 0, kSeasonSummer = 1, kSeasonWinter = 2 };

bool InCampaign() {
    return gCamp != 0;
}

bool CampaignZoneSet() {
    return InCampaign() && gScenario.fixedLocationChoice != kNoRegion;
}

bool EitherSideAssaults() {
    return gScenario.mission[0] == kMissionAssault || gScenario.mission[1] == kMissionAssault;
}

// A generated or PBEM campaign's region: open ground, a city or a river of
// the campaign zone's terrain.
void PickCampaignZoneRegion() {
    int k;
    if (Random(100) < 60)
        k = 0;
    else if (Random(100) < 60)
        k = 1;
    else
        k = gScenario.mission[0] == kMissionDefend ? 2 : 0;
    if (gScenario.fixedLocationChoice != kNoRegion)
        gScenario.location = uint16_t(kCampaignRegionBase + 5 * k + gScenario.fixedLocationChoice);
}

// The region rows after r0 made for this pair of nations at the battle's
// date; the first wins, and outside a campaign each later one may replace it.
int SearchRegionRows(int r0) {
    int region = r0;
    bool found = false;
    const int n1 = gScenario.nation[0], n2 = gScenario.nation[1];
    for (int r = r0 + 1; r <= kLastRegionRow; ++r) {
        const uint8_t* row = RegionBytesOf(r);
        const bool pair = (row[kRegionNation1] == n1 && row[kRegionNation2] == n2) ||
                          (row[kRegionNation1] == n2 && row[kRegionNation2] == n1);
        if (!pair || row[kRegionYear] != gScenario.year) continue;
        if (row[kRegionMonth] != 0 && row[kRegionMonth] != gScenario.month) continue;
        if (!found) {
            region = r;
            found = true;
        } else if (!InCampaign() && Random(99) < 15) {
            region = r;
        }
    }
    return region;
}

void SetSeason(int code) {
    if (gEditorMode == 1) return;
    if (gClimateCode == kClimateJungle) {
        gScenario.season = kSeasonSummer;
    } else if (gClimateCode >= kClimateTheatreFirst) {
        return;
    } else if (code == 0) {
        gScenario.season = kSeasonDesert;
    } else {
        const int w = WinterChance(code, gScenario.month);
        gScenario.season = Random(100) < w && w > 2 ? kSeasonWinter : kSeasonSummer;
    }
}

// The location name: the region's own, or the picker's when it left one
// (which is then used up).
void SetLocationName(int region) {
    char* name = gScenario.locationName;
    constexpr size_t kNameBytes = 31;
    std::snprintf(name, kNameBytes, "%s", RegionNameOf(region));
    if (gPickedLocationName[0] != 0) std::snprintf(name, kNameBytes, "%.30s", gPickedLocationName);
    ClearPickedName();
}

// The location pick of a battle without a preset region. A landing stays a
// landing: a beach or river request that a campaign's battle picker left
// before the set-up outlives the pick's reset, and a pick that chose a
// landing makes the battle a beach landing, whichever picker chose it.
int PickLocation(int region) {
    const uint8_t beachRequest = gBeachRequest;
    const int16_t riverRequest = gWideRiverRequest;
    gUrbanisation = -1;
    const int picked =
        PickBattleRegion(gScenario.year, gScenario.month, gScenario.nation[0], gScenario.nation[1]);
    if (beachRequest) gBeachRequest = 1;
    if (riverRequest) gWideRiverRequest = 1;
    if (gBeachRequest) gBeach = 1;
    return picked >= 0 ? picked : region;
}

// The set-up screen's water choice over the region's.
void ApplyWaterChoice() {
    switch (gWaterCondition) {
    case 1:
        gWideRiver = 1, gRandomRiver = 0, gBeach = 0;
        break;
    case 2:
        gWideRiver = 0, gRandomRiver = 0, gBeach = 1;
        break;
    case 3:
        gWideRiver = 1, gRandomRiver = 1, gBeach = 0;
        break;
    default:
        break;
    }
}

} // namespace

int AirSupportYearBand(int year) {
    if (year < 39) return 0;
    if (year <= 44) return year - 38;
    if (year <= 49) return 7;
    if (year >= 90) return 12;
    return year / 10 + 3;
}

int WinterChance(int code, int month) {
    int w = 0;
    if (month == 1 || month == 2 || month == 12)
        w = 3 * code;
    else if (month == 3 || month == 11)
        w = code;
    if (code < 3) w = code;
    return w;
}

int NationDefaultRegion(int nation) {
    return nation >= 0 && nation < kDefaultRegionNations ? gNationDefaultRegion[nation] : 0;
}

int PickBattleRegion(int year, int month, int nation1, int nation2) {
    return PickBattleLocation(year, month, nation1, nation2);
}

void SetBattleConditions() {
    int r0 = NationDefaultRegion(gScenario.nation[0]);
    if (NationDefaultRegion(gScenario.nation[1]) > r0)
        r0 = NationDefaultRegion(gScenario.nation[1]);
    gDesertBuildings = 0;
    if (InCampaign() && (gCampNum == 1 || gCampNum == 5)) PickCampaignZoneRegion();
    const bool zoneAndRegion = CampaignZoneSet() && gScenario.location != kNoRegion;
    if (zoneAndRegion) r0 = gScenario.location;

    int region = SearchRegionRows(r0);
    if (!zoneAndRegion) region = PickLocation(region);
    gScenario.location = uint16_t(region);
    if (!InCampaign()) {
        if (gUrbanisationOverride >= 0) gUrbanisation = gUrbanisationOverride;
    } else {
        gUrbanisationOverride = -1;
    }

    const uint8_t* row = RegionBytesOf(region);
    const int code = row[kRegionClimate];
    SetSeason(code);
    gScenario.climate = code == 1 ? 3 : code == 0 ? 0 : 2;
    SetSideAlignment();
    if (gEditorMode != 1) {
        RollVisibility();
        gScenario.location = uint16_t(region);
        SetLocationName(region);
        view::ShowBattleInfo(0);
    }
    if (EitherSideAssaults()) {
        if (row[kRegionWater] == 1) gWideRiver = 1;
        if (row[kRegionWater] == 2) gBeach = 1;
    }
    if (!CampaignZoneSet()) ApplyWaterChoice();
}

void RollVisibility() {
    uint8_t v = uint8_t(30 + Random(10) + Random(20) + Random(10));
    for (int i = 0; i < 2; ++i)
        if (Random(5) > 2) v = uint8_t(v + Random(10));
    for (int i = 0; i < 2; ++i)
        if (Random(5) > 3) v = uint8_t(v + Random(10));
    if (v < 60 && Random(99) > 80) v = uint8_t(60 + Random(10) + Random(10));
    // Poor visibility.
    if (Random(99) > 80) {
        v = uint8_t(6 + Random(6));
        for (int i = 0; i < 2; ++i)
            if (Random(99) > 80) v = uint8_t(v + Random(6));
    }
    // Night or fog: 1, and 2, 3, 4 while the draws allow.
    if (Random(99) > 80) {
        v = 1;
        while (v < 4 && Random(99) > 50)
            ++v;
    }
    gScenario.visibility = v;
}

namespace {

int AirSupportBound(int nation, int band) {
    return nation >= 0 && nation < kAirSupportNations ? gAirSupportTable[nation][band] : 0;
}

// The draws that may leave the battle without any air support.
bool NoAirSupportAtAll(bool overridden) {
    if (overridden) return false;
    const int year = gScenario.year;
    if (year < 70) {
        if (gScenario.season > kSeasonSummer && Random(50) < 20) return true;
        if (Random(99) < 2) return true;
    } else if (Random(99) < 25) {
        return true;
    }
    return gScenario.visibility < 20 && year < 80 && Random(20) >= gScenario.visibility;
}

} // namespace

void SetAirSupport() {
    gAirControl[0] = gAirControl[1] = 0;
    const int band = AirSupportYearBand(gScenario.year);
    const bool overridden = gPref[kPrefAir0] >= 0 || gPref[kPrefAir1] >= 0;
    if (NoAirSupportAtAll(overridden)) return;
    int a1 = Random(AirSupportBound(gScenario.nation[0], band));
    int a2 = Random(AirSupportBound(gScenario.nation[1], band));
    // Mostly the stronger air force keeps only its surplus, sometimes doubled.
    if (Random(99) > 10) {
        if (a1 > a2) {
            a1 -= a2;
            a2 = 0;
            if (Random(5) > a1) a1 *= 2;
        } else if (a2 > a1) {
            a2 -= a1;
            a1 = 0;
            if (Random(5) > a2) a2 *= 2;
        }
    }
    gAirControl[0] = uint8_t(a1);
    gAirControl[1] = uint8_t(a2);
    if (gScenario.campaignRunning == 0) {
        if (gPref[kPrefAir0] >= 0) gAirControl[0] = uint8_t(gPref[kPrefAir0]);
        if (gPref[kPrefAir1] >= 0) gAirControl[1] = uint8_t(gPref[kPrefAir1]);
    }
}
