#include "campaign/rules/movestandins.h"

void ResetBattleState() {}

void ShowUnitImprovesPopup(int) {}
