#include "purchase/screens/purchasestandins.h"

#include "shell/screens/shellscreens.h"

void EncyclopaediaScreen() {
    ShowNotAvailable("The encyclopaedia");
}

void ShowBattleInfoPanel(int) {
    ShowNotAvailable("The mission panel");
}

void ShowOobUnitInfo(int, int) {
    ShowNotAvailable("The unit data page");
}
