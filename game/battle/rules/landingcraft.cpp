#include "battle/rules/landingcraft.h"

// Stand-in until the landing craft are built: the side gets none.
void BuyLandingCraft(int) {}

// Stand-ins until the deployment services are built: nothing is loaded,
// placed or laid.
void AiLoadNearestInfantry(int) {}

void PlaceAmbushFormation() {}

void PlaceWireLines(int, int, int) {}

void SetReinforcement(int, int, int, int) {}
