// The game services of a program without screens: the rules' services
// alone (the battle and the map generator keep the silent view, nobody
// serves hotkeys), and a headless battle's end scored by rule with no
// report shown.
#include "gameservices.h"
#include "headlessbattlerun.h"

#include "campaign/rules/battlescore.h"

namespace {

void NoReport() {}

} // namespace

const HeadlessReportScreens& GameReportScreens() {
    static const HeadlessReportScreens byRule{ScoreBattleUnwatched, NoReport};
    return byRule;
}

void InstallGameServices() {
    InstallRulesServices();
}
