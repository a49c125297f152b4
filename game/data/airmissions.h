// The mission planner's tables of the air missions and the artillery: which
// units may be given a mission of each kind now, and the entry and exit
// zones that new air missions take. None of it is saved.
#pragma once

#include "data/unitrecord.h"

#include <cstdint>

// 1 = the unit slot may be given a bombard, smoke or cluster-munition
// mission now; the list screens fill them at each redraw.
extern uint8_t gCanBombard[kMaxUnits];
extern uint8_t gCanSmoke[kMaxUnits];
extern uint8_t gCanCluster[kMaxUnits];

// The air zones 0-7 that new air missions enter and leave by; they keep
// their values for the run of the program (2 and 6 at its start).
constexpr int kAirZones = 8;
extern int16_t gAirEntryZone;
extern int16_t gAirExitZone;

// The planner's turns before the battle: the arrival turn of air transports
// and light aircraft (1), and the turn a barrage is programmed for (0).
extern int16_t gEntryTurn;
extern int16_t gBombardTurn;
