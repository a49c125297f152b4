// Who sees whom: the visibility matrix gLosList and the hidden flags of the
// units' map objects, refreshed around one unit at a time; the point where
// reaction fire starts.
#pragma once

#include <cstdint>

// 1 while UpdateSpotting runs; a nested call (from a reaction shot) returns at once.
extern uint8_t gSpottingBusy;

// The modes of UpdateSpotting.
enum SpottingMode {
    kSpotAfterFire = 0, // as after a shot, without its pause
    kSpotAfterMove =
        1,            // who sees the mover, reaction fire with its return-fire chain, whom it sees
    kSpotFired = 2,   // who sees the firer, reaction fire, a pause when it is seen
    kSpotLookOut = 3, // only whom the unit sees
};

// Recomputes who of the other side sees the unit (modes 0-2, with their
// op-fire decisions) and whom the unit sees (modes 1 and 3); includeRouted
// lets routed units spot. Does nothing while the deployment screen runs.
void UpdateSpotting(int unit, int mode, int includeRouted);
// The Unit View: marks every hex the unit cannot see (columns 1 .. width - 2).
void MarkVisibleHexes(int unit);
