// The allies screen: the flags of the nations that exist at the battle
// date, one of which the side buys from next, as an ally or as captured
// equipment.
#pragma once

#include <cstdint>

// The side's nation when the screen closes: the one picked after CONTINUE,
// the one at entry after EXIT.
int AlliesScreen(int side);
