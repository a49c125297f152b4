// Moving a unit into another formation before the battle by clicking a unit
// of that formation on the map.
#pragma once

void GetNewHqScreen(int unit);
