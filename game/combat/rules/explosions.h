// A shell, bomb or charge bursts over an area: the blast of one shell around
// its impact hex, the explosive charges and napalm a unit carries, and the
// small explosions napalm starts in the hexes around.
#pragma once

// The blast radius of a warhead outside any later rule: (Random (5) +
// warhead) / 24, at least 1, at least 2 from warhead 8, 0 below 4 unless a
// bombardment is active.
int WarheadBlastRadius(int warhead);

// The blast of one shell of the firer's weapon around hex (x, y); `excluded`
// is the unit the shot struck directly (negative: none), never blasted again.
void ApplyBlastAroundHex(int x, int y, int excluded, int firer, int weapon, int ammo);
// Sets off the unit's explosive charges and napalm; 1 when it had a usable
// explosive weapon that went off (the unit is then destroyed), else 0.
int DetonateExplosiveLoad(int unit);
// The charges of one slot go off, each blasting the units around; true when
// the slot held explosives or napalm with charges.
bool DetonateExplosiveWeapon(int unit, int slot);
// A small explosion that affects only the units standing on hex (x, y).
void ExplosionInHex(int x, int y, int strength);
// The circle of radius hexes around a blast, in the season's colour, then a
// refresh and a wait of 1000 ms; only while blast circles are shown.
void ShowBlastCircle(int x, int y, int radius);
// A small ring on a unit the blast hits, when blast circles are shown and
// the unit is seen.
void MarkBlastedUnit(int unit);
