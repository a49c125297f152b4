// Reinforcements: their turn and chance, kept off the map at the start and
// brought in when their turn comes, with the units they carry.
#pragma once

void SetReinforcementTurnChain(int unit, int turn);
void HideReinforcementsAtStart();
void ArriveReinforcements(int side);
void ArrivePassengers(int unit);
void UnloadSidePassengers(int side);
