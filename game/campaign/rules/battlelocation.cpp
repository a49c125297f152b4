#include "campaign/rules/battlelocation.h"

uint8_t gForceSummer = 0;
int16_t gSpecialMapCode = 0;
int16_t gPickerBuildingFlag = 0;
char gPickedLocationName[31] = {};

// Stand-in until the theatre pickers are built: no pick, so the region table
// and the nations' default regions decide.
int PickBattleLocation(int, int, int, int) {
    return -1;
}
