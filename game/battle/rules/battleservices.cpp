#include "battle/rules/battleservices.h"

int RecrewVehicle(int, int, int) {
    return -1;
}

RecorderService TurnRecorderService() {
    return RecorderService{};
}

void SetBattleConditions() {}

int NationIconIndex(int nation, int) {
    // The sheet's flags stand at frames 100 onwards, one per nation code.
    return 100 + (nation < 0 || nation > 127 ? 0 : nation);
}
