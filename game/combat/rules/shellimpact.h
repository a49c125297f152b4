// A bombardment round strikes the units standing in one hex: suppression,
// hits on soft units and hits on armour, weighed by cover, digging in,
// movement, area fire and the artillery effectiveness preference.
#pragma once

// One round as the units in its impact hex meet it.
struct ShellRound {
    int firer, slot;
    int kill;        // kill value of the round, at least 1
    int weapon;      // weapon cache slot
    int warhead;     // warhead size
    int weaponClass; // 8 and 9 flame, 14 cluster bomb, 18 napalm
    bool noSight;    // planned area fire at a hex the firer does not see
    int firerClass;  // the firer's unit class
    int ammo;        // 0 HE, 1 AP
};

// The round's effect on every unit in play on hex (x, y); nothing for a
// negative coordinate. Aircraft, landed or not, take suppression only.
void ShellImpactOnHex(const ShellRound& round, int x, int y);
