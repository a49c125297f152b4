// The services of the deployment around transport and obstacles: landing
// craft for a side that assaults a beach, the computer's transports loading
// infantry, the ambush across the enemy's route, the defender's wire lines
// and the reinforcement data of a unit.
#pragma once

#include <cstdint>

// Gives a side that assaults a beach a landing craft for every unit that
// cannot swim, from the craft its order of battle has at the battle date.
// The scenario editor asks first, naming the side's nation.
void BuyLandingCraft(int side);
// Picks the battle's craft of the loaded order of battle; the type numbers
// of the three kinds, 0 where none is available at the battle date.
struct LandingCraftTypes {
    int amphibious = 0; // class 34, lift 13 or more
    int largeBarge = 0; // class 41, lift 248 or more
    int smallBarge = 0; // class 41, lift 13 or more
};
LandingCraftTypes FindLandingCraftTypes(const uint8_t* oobImage);

// The computer side's transport pairs with the nearest free infantry it can
// carry and loads it.
void AiLoadNearestInfantry(int transport);
// A delaying or defending computer side (gActiveSide) puts one infantry
// formation across the enemy's likely route.
void PlaceAmbushFormation();
// The defender's wire in lines towards its own edge: `count` obstacles for
// the side whose map edge is `edge`.
void PlaceWireLines(int side, int count, int edge);
// The unit arrives as a reinforcement at (column, row) on the turn given,
// with chance 100.
void SetReinforcement(int unit, int column, int row, int turn);
