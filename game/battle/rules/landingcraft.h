// Landing craft bought for a side that assaults a beach.
#pragma once

// Gives the side landing craft for its first wave.
void BuyLandingCraft(int side);
// The computer side's transport loads the nearest free infantry.
void AiLoadNearestInfantry(int transport);
// A delaying or defending computer side (gActiveSide) puts one infantry
// formation across the enemy's likely route.
void PlaceAmbushFormation();
// The defender's wire in lines towards its own edge.
void PlaceWireLines(int side, int count, int edge);
// The unit arrives as a reinforcement at (column, row) on the turn given.
void SetReinforcement(int unit, int column, int row, int turn);
