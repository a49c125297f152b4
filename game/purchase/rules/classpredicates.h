// Class predicates of the purchase, the slot predicates over an
// order-of-battle formation, and what the side may buy at the battle date.
#pragma once

#include "data/unitclass.h"

#include <cstdint>

bool IsAirSupportClass(int unitClass);
bool IsOffMapSupportClass(int unitClass);

// Over the loaded order of battle; a nested formation is expanded one level.
bool FormationHasAirClass(int slot);
// True for a slot with no units.
bool FormationIsAllOffMapSupport(int slot);
// With `flat` a nested formation is not expanded and counts as no match.
bool FormationHasAirSupport(int slot, bool flat);

// Units the side may buy at the battle date (1 per available unit type) and
// the cheapest available unit of each class (0 none).
extern uint8_t gUnitAvailable[1000];
extern int16_t gCheapestUnitOfClass[256];
void ComputeUnitAvailability(int side);
// The unit that stands for the slot in pictures: the cheapest available unit
// of its first unit's class.
int FormationPictureUnit(int slot);
