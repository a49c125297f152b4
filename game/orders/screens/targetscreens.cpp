#include "orders/screens/targetscreens.h"

#include "shell/screens/shellscreens.h"

// Stand-ins until the screens are built.
void TargetScreen(int, int) {
    ShowNotAvailable("The target screen");
}
void FireRangeScreen(int) {
    ShowNotAvailable("The fire range screen");
}
void FireSelectedWeaponMenu(int) {}
