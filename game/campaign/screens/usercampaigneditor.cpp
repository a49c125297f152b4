#include "campaign/screens/usercampaigneditor.h"

#include "campaign/rules/usercampaignedit.h"

void EditUserCampaign(int slot) {
    OpenUserCampaignForEditing(slot);
}

void ShowScenarioSlotPage(int) {}
