// When the two sides of a battle come into contact: the first turn a unit
// of each side saw an enemy, the first turn each side fired straight at an
// enemy unit, and how close the two forces came. The headless battle and
// campaign print it with each battle, so that a battle without a fight
// shows.
#pragma once

#include <string>

struct ContactWatch {
    int firstSeen[2] = {-1, -1}; // the turn; -1 never
    int firstFire[2] = {-1, -1}; // the turn of the first direct fire; -1 never
    int closest = 999;           // the fewest hexes between units of the two sides
    int startGap = -1;           // the same when the first turn begins; -1 not yet
};

// Starts watching a new battle: clears the watch and listens to the fire
// orders until StopContactWatch.
void StartContactWatch();
// Looks at the battle as it stands in the present turn: who sees an enemy
// and how far apart the forces are.
void NoteContact();
// Stops listening to the fire orders; the watch of the battle.
ContactWatch StopContactWatch();
// The watch as rows of the result table: "First enemy seen", "First direct
// fire" (the turn for each player, "never" when it did not happen),
// "Closest approach" and "Gap at the start" (hexes).
std::string ContactRows(const ContactWatch& watch);
