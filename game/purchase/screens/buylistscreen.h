// The buy list screen: what buying one order-of-battle formation would give
// (its units, cost and modifiers), the alternatives the side may buy for
// each class of unit in it, and BUY, which may be pressed again and again.
#pragma once

#include <cstdint>

constexpr int kAlternativesPerClass = 23;

void BuyListScreen(int side, int slot);
// The pane that says the formation has no unit at the date.
void ShowNoUnitsAvailable();
// The sum of the work list's prices with the formation's modifiers (and
// the support discount while it is on).
int WorkListCost(int side, int moraleMod, int experienceMod);
// Puts `unit` in place of every work-list entry of its class.
void SwapWorkListClass(int unit);
