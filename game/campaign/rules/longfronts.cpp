#include "campaign/rules/longfronts.h"

#include "data/scenario.h"

const char* ZoneName(int zone) {
    static const char* const kNames[] = {
        "EUROPE", "PACIFIC",      "EASTERN FRONT",      "ITALY",   "THE BALKANS", "SE ASIA/BURMA",
        "CHINA",  "NORTH AFRICA", "SOUTH WEST PACIFIC", "MONGOLIA"};
    return zone >= 1 && zone <= 10 ? kNames[zone - 1] : "SELECT A ZONE";
}

int ChooseFrontByRule() {
    if (gScenario.longCampaignFront != 1 && gScenario.longCampaignFront != 2)
        gScenario.longCampaignFront = 1;
    return gScenario.longCampaignFront;
}
