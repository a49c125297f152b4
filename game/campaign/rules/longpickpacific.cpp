// The long campaign's pickers of the USA, the USMC, Japan and the two Chinese nations.
// For now each fights its default opponent wherever the battle location
// picker chooses.
#include "campaign/rules/longpickers.h"

#include "campaign/rules/nationcodes.h"

void PickUsaCampaignBattle(int16_t, int16_t) {
    LongPick pick = StartLongPick(kGermany, kPickerChoosesRegion);
    FinishLongPick(pick);
}

void PickUsmcCampaignBattle(int16_t, int16_t) {
    LongPick pick = StartLongPick(kJapan, kPickerChoosesRegion);
    FinishLongPick(pick);
}

void PickJapanCampaignBattle(int16_t, int16_t) {
    LongPick pick = StartLongPick(kIndia, kPickerChoosesRegion);
    FinishLongPick(pick);
}

void PickChineseCommunistsCampaignBattle(int16_t, int16_t) {
    LongPick pick = StartLongPick(kJapan, kPickerChoosesRegion);
    FinishLongPick(pick);
}

void PickNationalistChinaCampaignBattle(int16_t, int16_t) {
    LongPick pick = StartLongPick(kJapan, kPickerChoosesRegion);
    FinishLongPick(pick);
}
