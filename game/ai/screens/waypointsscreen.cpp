#include "ai/screens/waypointsscreen.h"

#include "shell/screens/shellscreens.h"

// Stand-in until the way-point screen is built.
void WayPointsScreen(int) {
    ShowNotAvailable("The way-point screen");
}
