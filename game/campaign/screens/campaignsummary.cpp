#include "campaign/screens/campaignsummary.h"

void ShowCampaignSummary(int) {}
