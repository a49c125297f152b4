// The long campaign's pickers of Great Britain and Canada, India and ANZAC.
// For now each fights its default opponent wherever the battle location
// picker chooses.
#include "campaign/rules/longpickers.h"

#include "campaign/rules/nationcodes.h"

void PickBritainCampaignBattle(int16_t, int16_t) {
    LongPick pick = StartLongPick(kGermany, kPickerChoosesRegion);
    FinishLongPick(pick);
}

void PickIndiaCampaignBattle(int16_t, int16_t) {
    LongPick pick = StartLongPick(kJapan, kPickerChoosesRegion);
    FinishLongPick(pick);
}

void PickAnzacCampaignBattle(int16_t, int16_t) {
    LongPick pick = StartLongPick(kJapan, kPickerChoosesRegion);
    FinishLongPick(pick);
}
