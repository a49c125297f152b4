#include "battle/rules/battleservices.h"

int RecrewVehicle(int, int, int) {
    return -1;
}

RecorderService TurnRecorderService() {
    return RecorderService{};
}

void ReactToFire(int, int) {}
