/*
 * Ignores the side passed in and only puts up the shell's notice.
 */
#include "purchase/screens/purchasestandins.h"

#include "shell/screens/shellscreens.h"

void ShowBattleInfoPanel(int) {
    ShowNotAvailable("The mission panel");
}
