#include "orders/screens/unitlistscreen.h"

#include "shell/screens/shellscreens.h"

// Stand-ins until the screens are built.
int UnitListScreen(int, int) {
    ShowNotAvailable("The unit list");
    return -1;
}
int UnitInfoScreen(int) {
    ShowNotAvailable("The unit information screen");
    return 0;
}
