// Morale between fights: the end-of-turn recovery of suppression, the rally
// a unit's leaders may give, and the take-cover order.
#pragma once

// The end-of-turn recovery of every unit of the side that has just moved:
// suppression eases with cover, leaders and company, grows when out of
// command, burning or broken, and the status follows.
void MoraleRecovery(int side);
// Up to three leaders try to halve the unit's suppression; 1 when it fell.
// With `showMessages` 0 (the computer's rally) nothing is printed and a
// unit with little suppression may still try.
int Rally(int unit, int showMessages);
// The take-cover order: spends movement and may hide the unit.
void TakeCover(int unit, int force);
