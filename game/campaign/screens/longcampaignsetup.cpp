#include "campaign/screens/longcampaignsetup.h"

#include "campaign/rules/longcampaignsetup.h"

// For now the screen takes its first choices without showing itself.
int LongCampaignSetupScreen() {
    StoreLongCampaignSetup(LongCampaignChoices{});
    return 1;
}
