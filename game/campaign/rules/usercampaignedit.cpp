#include "campaign/rules/usercampaignedit.h"

#include "data/usercampaign.h"

int ClampUserCampaignSlot(int slot) {
    return slot < 0 ? 0 : slot > kUserCampaignSlots - 1 ? kUserCampaignSlots - 1 : slot;
}

int OpenUserCampaignForEditing(int slot) {
    return ClampUserCampaignSlot(slot);
}

void NameUnnamedCampaign() {}

int RecountLinkedNodes() {
    return 0;
}

int16_t ClampLink(int value) {
    return int16_t(value);
}

int32_t ClampNodePoints(int value) {
    return value;
}

uint16_t ClampVictoryLevel(int value) {
    return uint16_t(value);
}

uint16_t ClampPointsDivisor(int value) {
    return uint16_t(value);
}

void ToggleCoreType() {}

void ClearUserCampaignNode(int) {}

LinkResult LinkScenarioToNode(int, int, int) {
    return LinkResult::ScenarioUnreadable;
}
