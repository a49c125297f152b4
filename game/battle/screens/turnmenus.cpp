#include "battle/screens/turnmenus.h"

#include "data/battlestate.h"

bool StartTurnMenu(int side) {
    gViewSide = static_cast<uint8_t>(side);
    return true;
}

bool DeployMenu(int side) {
    gViewSide = static_cast<uint8_t>(side);
    return true;
}

void PlayerControlMenu(int) {}

void AutoSaveGame(int) {}
