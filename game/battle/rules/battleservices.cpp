#include "battle/rules/battleservices.h"

int RecrewVehicle(int, int, int) {
    return -1;
}

void ReactToFire(int, int) {}
