// The long campaign's pickers of the two Chinese nations: the war against
// Japan and Manchukuo, and the civil wars before it and after it. Every
// battle is fought in China, whatever CHOOSE FRONT gave, on ground the
// battle location picker chooses.
#include "campaign/rules/longpickers.h"

#include "campaign/rules/nationcodes.h"
#include "campaign/rules/pickdraws.h"

namespace {

// Both Chinese nations stand on the defensive against Japan.
void FinishChinesePick(LongPick& pick) {
    pick.region = kPickerChoosesRegion;
    if (pick.opponent == kJapan) SetMissionBias(-10);
    FinishLongPick(pick);
}

} // namespace

// Japan, and the Nationalists; before the Marco Polo Bridge mostly the
// Nationalists, from 1933 Manchukuo's army beside the Japanese, and from
// May 1945 the Nationalists only.
void PickChineseCommunistsCampaignBattle(int16_t, int16_t) {
    LongPick pick = StartLongPick(kJapan, kPickerChoosesRegion);
    if (DrawAbove(60)) pick.opponent = kNationalistChina;
    if (InWindow(1, 30, 6, 37)) pick.opponent = DrawAbove(70) ? kJapan : kNationalistChina;
    if (InWindow(1, 33, 6, 44) && DrawAbove(70) && pick.opponent == kJapan)
        pick.opponent = kManchukuo;
    if (InWindow(5, 45, 12, 49)) pick.opponent = kNationalistChina;
    FinishChinesePick(pick);
}

// Japan, now and then the Communists or a rival Nationalist faction; the
// civil wars before the Marco Polo Bridge and from May 1945.
void PickNationalistChinaCampaignBattle(int16_t, int16_t) {
    LongPick pick = StartLongPick(kJapan, kPickerChoosesRegion);
    if (DrawAbove(80)) pick.opponent = kChineseCommunists;
    if (DrawAbove(90)) pick.opponent = kNationalistChina;
    if (InWindow(1, 30, 6, 37)) {
        pick.opponent = DrawAbove(60) ? kChineseCommunists : kNationalistChina;
        SetMissionBias(5);
    }
    if (InWindow(5, 45, 12, 49)) {
        pick.opponent = kChineseCommunists;
        SetMissionBias(-15);
    }
    FinishChinesePick(pick);
}
