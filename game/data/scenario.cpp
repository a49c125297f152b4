/*
 * Holds the battle header with the scenario's name and notes number, fills its nations and date
 * from the settings, and tests dates against month windows.
 */
#include "data/scenario.h"

#include "platform/settings.h"

ScenarioHeader gScenario = {};
char gScenName[100];
int16_t gScenNotes;

bool IsDateInWindow(int month, int year, int month1, int year1, int month2, int year2) {
    if (year < year1 || year > year2) return false;
    // Months matter only in the edge years: for 9/39 to 5/40, 6/39 fails here and 6/40 on the next
    // test.
    if (year == year1 && month < month1) return false;
    if (year == year2 && month > month2) return false;
    return true;
}

bool IsDateBetween(int month1, int year1, int month2, int year2) {
    return IsDateInWindow(gScenario.month, gScenario.year, month1, year1, month2, year2);
}

void SetBattleDefaultsFromSettings() {
    gScenario.nation[0] = gSettingsNation[0];
    gScenario.nation[1] = gSettingsNation[1];
    gScenario.month = static_cast<uint8_t>(gSettingsMonth);
    gScenario.year = static_cast<uint8_t>(gSettingsYear);
}
