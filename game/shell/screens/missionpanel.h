// The side panel while the computer plays a side: the side's mission, the
// turn and the side's national insignia.
#pragma once

#include <cstdint>

// Mission names by code (0 "Assault" .. 3 "Defend"), then the theatre names.
extern const char* const kMissionNames[8];

void DrawMissionPanel(int16_t side, int16_t mission);
