// Stand-in for the choice of the sides' map edges until the deployment
// rules are built: player 1 enters from the left edge, player 2 from the
// right.
#pragma once

void DecideMapSides();
