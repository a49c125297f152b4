#include "battle/rules/reinforcements.h"

// Stand-ins until the reinforcements are built.
void SetReinforcementTurnChain(int, int) {}
void HideReinforcementsAtStart() {}
void ArriveReinforcements(int) {}
void ArrivePassengers(int) {}
void UnloadSidePassengers(int) {}
