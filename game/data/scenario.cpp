#include "data/scenario.h"

#include "platform/settings.h"

ScenarioHeader gScenario = {};
char gScenName[100];
int16_t gScenNotes;

bool IsDateBetween(int month1, int year1, int month2, int year2) {
    const int y = gScenario.year;
    const int m = gScenario.month;
    if (y < year1 || y > year2) return false;
    if (y == year1 && m < month1) return false;
    if (y == year2 && m > month2) return false;
    return true;
}

void SetBattleDefaultsFromSettings() {
    gScenario.nation[0] = gSettingsNation[0];
    gScenario.nation[1] = gSettingsNation[1];
    gScenario.month = static_cast<uint8_t>(gSettingsMonth);
    gScenario.year = static_cast<uint8_t>(gSettingsYear);
}
