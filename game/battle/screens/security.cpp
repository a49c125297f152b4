#include "battle/screens/security.h"

void SecurityMenu(int) {}

bool CheckPlayerPassword(int) {
    return true;
}

bool InitialPasswordScreen(int) {
    return true;
}
