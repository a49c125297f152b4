#include "campaign/screens/usercampaign.h"

void StartUserCampaign(int slot) {
    RunUserCampaign(slot);
}

void RunUserCampaign(int) {}

int ShowCampaignBriefing(int, int, int, const char*, int) {
    return 1;
}
