#include "campaign/screens/campaignsetup.h"

#include "data/scenario.h"

// The defaults of the generated campaign until the screen is built.
int CampaignSetupScreen() {
    gScenario.campaignChoice[0] = 16;
    gScenario.campaignChoice[1] = 7;
    gScenario.campaignChoice[2] = 12;
    gScenario.campaignChoice[3] = 30;
    gScenario.campaignStartMonth = gScenario.month = 6;
    gScenario.campaignStartYear = gScenario.year = 44;
    gScenario.campaignEndMonth = 3;
    gScenario.campaignEndYear = 45;
    gScenario.campaignBattles = 10;
    gScenario.dateStep = 90;
    gScenario.dateAccumulator = 0;
    gScenario.fixedLocationChoice = 999;
    gScenario.difficulty = 0;
    return 1;
}

int RunPbemCampaignSetup() {
    return 0;
}
