#include "campaign/rules/battlelocation.h"

uint8_t gForceSummer = 0;
int16_t gSpecialMapCode = 0;
int16_t gPickerBuildingFlag = 0;

// Stand-in until the decision list is written: no pick, so the region table
// and the nations' default regions decide.
int PickBattleLocation(int, int, int, int) {
    return -1;
}
