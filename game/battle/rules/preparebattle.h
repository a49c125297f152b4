// The battle set-up after a battle was loaded. For now it gives the units of
// a scenario that has not started their looks from their order-of-battle
// types, the part the scenario tools need; the map borders, edges and
// markers join it with the rest of the battle flow.
#pragma once

// In a scenario whose current turn is 0: a unit whose changed flag is clear
// gets the armour and the three icons of its type; a changed unit gets the
// type's icons only where its own are 0 (its desert and winter icons fall
// back to its standard icon). Returns 1.
int PrepareBattleUnits();
