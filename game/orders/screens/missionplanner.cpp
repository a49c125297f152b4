#include "orders/screens/missionplanner.h"

#include "shell/screens/shellscreens.h"

// Stand-in until the planner is built.
int MissionPlannerScreen(int, int) {
    ShowNotAvailable("The mission planner");
    return 2000;
}
