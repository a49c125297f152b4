// The game services of a program without screens: the rules' services
// alone (the battle and the map generator keep the silent view, nobody
// serves hotkeys), and a headless battle's end shown by no report screen.
#include "gameservices.h"
#include "ruleservices.h"

BattleResultShow GameBattleResultShow() {
    return nullptr;
}

void InstallGameServices() {
    InstallRulesServices();
}
