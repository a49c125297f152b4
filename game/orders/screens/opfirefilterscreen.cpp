#include "orders/screens/opfirefilterscreen.h"

#include "shell/screens/shellscreens.h"

// Stand-in until the screen is built.
bool OpFireFilterScreen(int) {
    ShowNotAvailable("The op-fire filter");
    return true;
}
