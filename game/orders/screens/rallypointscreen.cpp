#include "orders/screens/rallypointscreen.h"

#include "shell/screens/shellscreens.h"

// Stand-in until the screen is built.
void RallyPointScreen(int16_t&) {
    ShowNotAvailable("The rally point screen");
}
