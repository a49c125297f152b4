// The computer's purchase: the budget scaling, the script of the side's
// nation, and the services every script uses.
#pragma once

#include <cstdint>

void AiPurchase(int side);
// Buys slot 1, the side's force headquarters.
void BuyHeadquartersFormation(int side);
// Buys a slot from an ally's order of battle with the ally's ratings; the
// points remaining after it. Buys nothing while another allied purchase runs.
int BuyAlliedFormation(int slot, int nation, int side);
void SetSkipAntiAircraftFlag(int side);
int CountEnemyAirborneUnits(int side);

using PurchaseScriptFunction = void (*)(int side);
// The script of a nation code (the generic script for codes without one).
PurchaseScriptFunction PurchaseScriptOf(int nation);
