// Which units of a side the artillery list offers a mission now, and the
// range test of a target hex: the availability tables of data/airmissions.h
// for bombard, smoke and cluster-munition missions.
#pragma once

// Fills gCanBombard, gCanSmoke and gCanCluster for the side's indirect-fire
// units: unmoved, uncarried, Ready or Pinned, arrived; bombard needs a
// weapon with HE rounds that is no infantry weapon, flak, light gun, ATGM or
// auto cannon, smoke needs smoke rounds. Lost contact during the battle, a
// running programme during the battle, standing off the map (not an
// aircraft) and the side's plotting restriction clear all three.
void MarkArtilleryUnits(int side);
// True while the side may not plot: outside the scenario editor, in turns 0
// and 1, when both sides have the same mission or the side delays or
// defends.
bool IsArtilleryPlottingRestricted(int side);
// True when any of the three tables is set for the unit.
bool IsArtilleryListed(int unit);

// What the list does to a listed unit before drawing it: a target whose
// shots reached the rate of fire is dropped; before the battle a unit with
// a programme (not an air transport) shows the entry of gBombardTurn.
void PrepareListedUnit(int unit);

// The least range of the unit in hexes: for mortars the first weapon's
// sabot range, at least 2; for the others a fifth of the maximum range held
// to 5..20; 0 for an aircraft waiting off the map.
int LeastTargetRange(int unit);
// True when the unit may not fire at hex (x, y): damaged bombers; others
// beyond their first weapon's range (1000 above 199) or inside their least
// range.
bool IsTargetRefused(int unit, int x, int y);
