// The settings a player changes on a unit's own pages: its name and its
// leader's, which weapons fire, the smoke dischargers' reaction switch, and
// the moves an immobile vehicle keeps.
#pragma once

// The first 15 characters of `text` become the name, the rest of its 15
// bytes zero (a 15-character name is not terminated).
void RenameUnit(int unit, const char* text);
// The same for the leader of the unit's slot (the 16th byte is kept).
void RenameLeader(int unit, const char* text);
// Weapon slot 0..3 of the unit fires or holds its fire.
void ToggleWeaponFire(int unit, int slot);
// The smoke dischargers fire in reaction, or not.
void ToggleDischargerReaction(int unit);
// A motorised unit with no speed on land or water has moved no hexes.
void SettleImmobileVehicle(int unit);
