#include "campaign/rules/longcampaignsetup.h"

#include "campaign/rules/campaigndate.h"
#include "campaign/rules/longpickers.h"
#include "campaign/rules/nationcodes.h"
#include "data/scenario.h"

const LongCampaignNation gLongCampaignNations[kLongCampaignNations] = {
    {kUsa, 14, 165, 86, 11, 42, 5, 45, "USA"},
    {kBritain, 9, 209, 86, 4, 40, 5, 45, "Great Britain"},
    {kGermany, 2, 253, 86, 9, 39, 5, 45, "Germany"},
    {kCanada, 32, 297, 86, 7, 43, 5, 45, "Canada"},
    {kItaly, 36, 341, 86, 6, 40, 9, 43, "Italy"},
    {kRussia, 13, 385, 86, 9, 39, 5, 45, "Soviet Union"},
    {kJapan, 7, 429, 86, 6, 31, 8, 45, "Japan"},
    {kIndia, 20, 165, 115, 11, 40, 8, 45, "India"},
    {kUsmc, 15, 209, 115, 8, 42, 8, 45, "USMC"},
    {kAnzac, 17, 253, 115, 1, 41, 8, 45, "ANZAC"},
    {kPoland, 4, 297, 115, 9, 39, 5, 45, "Poland"},
    {kFrance, 8, 341, 115, 5, 40, 5, 45, "France"},
    {kChineseCommunists, 16, 385, 115, 6, 31, 8, 45, "Chinese Communists"},
    {kNationalistChina, 23, 429, 115, 6, 31, 8, 45, "Nationalist China"},
};

const LongCampaignNation* FindLongCampaignNation(int nation) {
    for (const LongCampaignNation& n : gLongCampaignNations)
        if (n.nation == nation) return &n;
    return nullptr;
}

void StoreLongCampaignSetup(const LongCampaignChoices& c) {
    const LongCampaignNation* n = FindLongCampaignNation(c.nation);
    if (n == nullptr) return;
    gScenario.difficulty = int8_t(c.difficulty);
    gScenario.campaignChoice[0] = int16_t(c.nation);
    for (int i = 1; i < 4; ++i)
        gScenario.campaignChoice[i] = 0;
    WriteCampaignDates(c.startMonth, c.startYear, n->endMonth, n->endYear, c.battles);
}

namespace {

// Poland's, France's and Britain's zone by date: Europe up to
// `lastEuropeMonth` of 1940, North Africa from the month after, Italy from
// 6/43, Europe again from 6/44.
int WesternAlliedZone(int lastEuropeMonth) {
    if (InWindow(9, 39, lastEuropeMonth, 40)) return kZoneEurope;
    if (InWindow(lastEuropeMonth + 1, 40, 5, 43)) return kZoneNorthAfrica;
    if (InWindow(6, 43, 5, 44)) return kZoneItaly;
    return kZoneEurope;
}

} // namespace

void PresetLongCampaignFront(int nation) {
    int16_t& front = gScenario.longCampaignFront;
    int16_t& zone = gScenario.longCampaignZone;
    switch (nation) {
    case kGermany:
        front = kEuropeFront;
        zone = InWindow(9, 39, 10, 40)   ? kZoneEurope
               : InWindow(11, 40, 6, 41) ? kZoneNorthAfrica
                                         : kZoneEasternFront;
        break;
    case kPoland:
        front = kEuropeFront;
        zone = int16_t(WesternAlliedZone(5));
        break;
    case kFrance:
    case kBritain:
        front = kEuropeFront;
        zone = int16_t(WesternAlliedZone(10));
        break;
    case kRussia:
        front = kEuropeFront;
        zone = kZoneEasternFront;
        break;
    case kUsa:
        if (InWindow(1, 30, 12, 42)) {
            front = kAsiaFront;
            zone = kZonePacific;
        } else {
            front = kEuropeFront;
            if (InWindow(1, 43, 5, 43)) zone = kZoneNorthAfrica;
            if (InWindow(6, 43, 5, 44)) zone = kZoneItaly;
        }
        break;
    case kIndia:
        front = kEuropeFront;
        zone = kZoneNorthAfrica;
        break;
    case kCanada:
    case kItaly:
        front = kEuropeFront;
        zone = kZoneItaly;
        break;
    case kJapan:
        front = kAsiaFront;
        zone = kZoneBurma;
        break;
    case kChineseCommunists:
    case kNationalistChina:
        front = kAsiaFront;
        zone = kZoneChina;
        break;
    default:
        break;
    }
}
