// Close assault: infantry or an anti-tank team rushes an enemy next to it
// (or in its hex). A soft target draws ordinary fire; an armoured vehicle may
// be destroyed or immobilised, its passengers may beat the assault off, and a
// failed assault costs the attacker men, nerve and often a panicked retreat.
#pragma once

// One assault of the attacker on the defender; with noFire non-zero the
// attacker never falls back on ordinary fire.
void CloseAssault(int attacker, int defender, int noFire);
// What a failed assault costs the attacker (reserved is always 1).
void FailedAssault(int attacker, int reserved, int defender);
// The odds of the attacker's nerve and of a failed assault against the
// defender at hex distance dist, with the defender's top armour and the
// attacker's means (0 .. 65535; 999 against a fortification or bunker).
int AssaultOdds(int attacker, int defender, int dist, int top, bool canHurt, bool canKill,
                bool flame);
// The chance in per cent that an assault of strength s strikes home against
// a side armour: s / 70 held within 5 .. 90 - 3 x side, then raised to 20
// against an open top and to 17 for a hidden attacker or a shaken defender.
int AssaultChance(int s, int side, bool openTop, bool hiddenAttacker, bool defenderReady);
