// The deployment screen of a side (0 or 1), and the purchase screen's view
// of the battle map (side 2).
#pragma once

void DeploymentScreen(int side);
