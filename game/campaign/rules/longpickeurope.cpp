// The long campaign's pickers of Poland, France, Italy, Germany and Russia.
// For now each fights its default opponent wherever the battle location
// picker chooses.
#include "campaign/rules/longpickers.h"

#include "campaign/rules/nationcodes.h"

void PickPolandCampaignBattle(int16_t, int16_t) {
    LongPick pick = StartLongPick(kGermany, kPickerChoosesRegion);
    FinishLongPick(pick);
}

void PickFranceCampaignBattle(int16_t, int16_t) {
    LongPick pick = StartLongPick(kGermany, kPickerChoosesRegion);
    FinishLongPick(pick);
}

void PickItalyCampaignBattle(int16_t, int16_t) {
    LongPick pick = StartLongPick(kBritain, kPickerChoosesRegion);
    FinishLongPick(pick);
}

void PickGermanyCampaignBattle(int16_t, int16_t) {
    LongPick pick = StartLongPick(kBritain, kPickerChoosesRegion);
    FinishLongPick(pick);
}

void PickRussiaCampaignBattle(int16_t, int16_t) {
    LongPick pick = StartLongPick(kGermany, kPickerChoosesRegion);
    FinishLongPick(pick);
}
