#include "orders/screens/deploymentscreen.h"

#include "shell/screens/shellscreens.h"

// Stand-in until the screen is built.
void DeploymentScreen(int side) {
    ShowNotAvailable(side == 2 ? "The map view" : "The deployment screen");
}
