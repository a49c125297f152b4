// A side's force totals and the share of it that may be artillery.
#pragma once

#include <cstdint>

// The sum of the price paid for every unit in use of the side.
int32_t SideCostTotal(int side);
// The unit's class counts as artillery.
bool IsArtilleryClass(int unit);
int32_t SideArtilleryCost(int side);
// The artillery share of the side's force in whole percent (0 for no force).
int32_t ArtilleryPercent(int side);
// True when the side's artillery exceeds its mission's share; `penalty`
// gets half the excess points.
bool ArtilleryOverloadPoints(int side, int32_t& penalty);
// Charges the side the penalty its artillery overload calls for (none when
// within its share); the purchase's last step.
void SettleArtilleryPenalty(int side);
// Lifts the side's artillery penalty while its force is being bought.
void ClearArtilleryPenalty(int side);
