/*
 * Frames the recovery rules with screen work: layout and menu closing before them, background
 * after.
 */
#include "campaign/screens/pbemrecoveryscreen.h"

#include "campaign/rules/pbemrecovery.h"
#include "platform/screenlayout.h"
#include "platform/toolkit/buttonmenu.h"

void RunBetweenBattleRecovery(int side) {
    ComputeScreenLayout(1);
    CloseButtonMenu(&gMenu);
    ApplyBetweenBattleRecovery(side);
    DrawBackground(0);
}
