// The unit classes and unit tests that the computer side's fire plans and
// its guns answering a call for fire share: which side the computer plays,
// the class lists of its mortars, howitzers, off-map artillery, bombardment,
// close-support, battery and smoke units, the pending missions a unit may
// hold, and the one place where a planned mission hex is written.
#pragma once

// The computer plays the side (gCompSide is the side or 3, both), unless
// the side is the passive one that gives no orders.
bool ComputerPlaysSide(int side);
// The side's mission is Assault or Advance.
bool SideAttacks(int side);

// The plans' own mortar list (5, 38, 133, 152, 200-202). It leaves out the
// light mortars 153 and 242, which the combat rules' IsMortarClass counts.
bool IsPlanMortarClass(int unit);
// Howitzers and the self-propelled and infantry guns that fire like them.
bool IsHowitzerClass(int unit);
// The classes that fire from off the map: 10, 151, 155, 156.
bool IsOffMapArtilleryClass(int unit);
// No weapon class is special to the plans: always false.
bool HasSpecialWeapon(int unit);

// Classes the bombardment plan may give a mission.
bool IsBombardmentClass(int unitClass);
// Classes that may fire at a hex less than 20 hexes away (43 only for a
// bombardment, never for smoke: it is no smoke class).
bool IsCloseSupportClass(int unitClass);
// Classes whose formation mates join a bombardment around its hex.
bool IsBatteryClass(int unitClass);
// Classes that may fire a smoke mission.
bool IsSmokeMissionClass(int unitClass);

// The map edge the side's home lies on: 0 left, 1 right.
int MapEdgeOf(int side);
// Objective slot k is empty: its hex is (222, 222), off any map.
bool IsEmptyObjective(int k);

// The integer mean hex of the enemy units in use on the map and not
// destroyed; false when there is none.
bool EnemyCentre(int side, int* cx, int* cy);

// The unit holds a bombardment, smoke or further fire-mission state (1001,
// 1002, 1005, 1006).
bool HasPendingMission(int unit);
// The range of the unit's slot-0 weapon in hexes; 0 without one.
int FirstWeaponRange(int unit);
// True when the unit has a weapon in slot 0.
bool HasFirstWeapon(int unit);
// The unit's hex lies inside the map's tables.
bool StandsInMap(int unit);
// Hexes from the unit to (x, y); 99 while the unit is not on the map.
int DistanceFromUnit(int unit, int x, int y);
// Writes the unit's mission hex, held inside the map's inner hexes: no plan
// ever leaves a mission on the border or beyond it.
void SetMissionHex(int unit, int x, int y);
// Gives the unit a mission of order `target` (a bombardment or smoke) on
// (x, y), observed by itself, after `delay` turns; a delay below 0 takes the
// unit's own response delay.
void OrderOwnMission(int unit, int x, int y, int target, int delay);
// A mission hex beyond the map (a leftover of a bigger map) is dropped:
// target -1 for a unit in use holding a hex order other than 1005.
void DropMissionBeyondMap(int unit);
