// What one hit does to a unit that is not resolved as a soft target:
// armoured vehicles, fortifications and bunkers, boats, swimming tanks and
// motorised soft vehicles struck by a blast.
#pragma once

// The range that marks a hit by a blast rather than by a shot.
constexpr int kBlastRange = 99;

// Hit areas, which the report names and the effects branch on.
enum HitArea {
    kAreaFrontHull = 0,
    kAreaSideHull = 1,
    kAreaRearHull = 2,
    kAreaFrontTurret = 3,
    kAreaSideTurret = 4,
    kAreaRearTurret = 5,
    kAreaTop = 6,
    kAreaRunningGear = 7,
};

// Where a struck part and facing quadrant land: the hit area and the armour
// location (row of the armour table).
struct StrikePoint {
    int area, location;
};
// The area and location of part (0 hull, 1 turret, 2 top) and quadrant (0
// front, 1 side, 2 rear, 3 the other side, 4 top).
StrikePoint StrikePointOf(int part, int quadrant);
// The report's name of an area for a target with or without a turret.
const char* HitAreaName(int area, bool turret);

// Armour after slope (not for HE) and the side's armour percent.
int EffectiveArmour(int armour, int angle, int ammo, int side);

// Resolves one hit of weapon W at range r (99 for a blast) with ammunition a
// fired by F on target T; `roll` is the shot's hit roll (blasts pass -1):
// above 74 opens the weak-point bonus, above 85 raises it, below 70 opens
// the bunker bonus.
void ResolveHitOnUnit(int target, int weapon, int range, int ammo, int firer, int roll);
