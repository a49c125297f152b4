// Buying an order-of-battle formation into a side: the work list of unit
// types chosen for the battle date, then the units, formations and leaders.
#pragma once

// Fills gPurchaseList from the formation slot of the side's nation and
// returns the cost of the whole list; 0 when the slot is out of its date
// window, outside 1..999, or its order of battle cannot be read.
int FormationCost(int slot, int side);
// Buys the list the last FormationCost left, entry by entry while the
// points last; `slot` is the slot given to that FormationCost.
void BuyFormation(int side, int slot);
// Fills unit slot `unit` from unit type `type` of the loaded order of
// battle; the side's unit count afterwards.
int InitUnitFromOob(int unit, int type, int side, bool makeLeader);
// Units of a formation whose headquarters has no radio lose theirs.
void ClearRadiosWithoutHqRadio();
