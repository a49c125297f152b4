// The screen on which a formation's route of way-points is laid for the
// computer's control.
#pragma once

void WayPointsScreen(int formation);
