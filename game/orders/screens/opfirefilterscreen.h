// The op-fire filter screen of a unit.
#pragma once

// True when the player leaves it.
bool OpFireFilterScreen(int unit);
