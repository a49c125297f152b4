#include "battle/rules/landingcraft.h"

// Stand-in until the landing craft are built: the side gets none.
void BuyLandingCraft(int) {}
