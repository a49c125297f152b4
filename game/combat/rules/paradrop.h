// A paratroop aircraft's flight: it comes in from its entry zone at its drop
// point, lets its passengers jump one stick at a time along its course and
// turns for home; a damaged one may abort, and a stricken or aborting one
// lets sticks jump at random on the way.
#pragma once

#include <cstdint>

void FlyParadrop(int unit);
// Lets the first unit the transport carries jump one hex behind it, where
// it hangs under a parachute until it lands. 1 when a unit jumped, 0 when
// the transport is not in use or carries no valid unit. `height` is not used.
uint8_t DropStick(int transport, int height);
