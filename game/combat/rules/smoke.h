// Smoke on the map: every source of smoke adds through AddSmokeToHex; the end
// of every turn thins it and carries it downwind; vehicles screen themselves
// with dischargers and smoke rounds; the active-defence systems of a vehicle
// show their burst.
#pragma once

#include <cstdint>

// Tile set of the smoke sprites (sprite = set x 250 + tile): tiles 0..4 fresh
// dense smoke, 5..14 thick, 15..19 thin, 20..55 fires.
constexpr int kSmokeTileSet = 32;
constexpr int kSmokeFireLevel = 101; // a smoke level above 100 is a fire

// The hex where the first round of the current fire order landed; later
// rounds of the order fall around it.
extern int16_t gFirstImpactX;
extern int16_t gFirstImpactY;

// Adds `amount` of smoke (at most 100 in all) to a hex of the playable
// columns and picks its sprite; a burning hex is left alone. Amount 0
// redraws the sprite of the level the hex holds.
void AddSmokeToHex(int x, int y, int amount);
// Once a turn: thins the smoke from turn 3 on and lets about one hex in four
// (and every fire) send smoke downwind and to both sides of the wind.
void DriftSmoke();
// The unit's dischargers lay smoke on the three hexes it faces; returns the unit.
int FireSmokeDischargers(int unit);
// The VIRSS screen of a vehicle against a missile from `attacker`: it turns
// towards it and fires its dischargers once without spending a shot.
void VirssSmokeResponse(int unit, int attacker);
// The ARENA system of a vehicle bursts towards the incoming missile.
void ShowArenaIntercept(int unit, int attacker);
// One smoke shot of a fire order from the unit's slot at the hex.
void FireSmokeMission(int unit, int slot, int x, int y);
// A vehicle screens itself with smoke three quarters of the way towards an
// enemy that has just spotted its formation.
void FireSmokeTowardsEnemy(int unit, int enemy);
