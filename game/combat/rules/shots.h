// A weapon slot's shots and rounds in the current turn: how many it may
// still fire, the rounds it carries and spends, and what each shot costs.
#pragma once

// The hex distance between two hexes.
int RangeInHexes(int x1, int y1, int x2, int y2);
// Rounds of an ammunition type in a slot; a negative type sums all four.
int RoundsLeft(int unit, int slot, int type);
// Takes one round away while AMMO LIMIT is on and one is left.
void SpendRound(int unit, int slot, int type);
// Counts `count` shots of a slot (slot -1 or 4 and above: of every slot,
// their counters only). A real shot marks the unit as having fired, exposes
// it and, under MOVE & SHOOT, costs movement points.
void RecordShotFired(int unit, int slot, int count, bool real);
// The movement points one shot of the slot costs under MOVE & SHOOT.
void ChargeFireMovement(int unit, int slot);
// The shots the slot may still fire this turn, 0 or more; ignoreMovement
// leaves out what moving has cost (shots counted for the coming turn).
int ShotsAvailable(int unit, int slot, bool ignoreMovement);
