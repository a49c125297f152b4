// Where the computer sets a formation down: in a rear or flank zone of its
// own half, or spread around a point near the side's line.
#pragma once

// Places the formation's units on the cheapest free hexes of a zone chosen
// from its headquarters class (forward 1: the forward strip for the rear
// areas). When the zone holds no hex, it widens ring by ring over the map's
// inner hexes; a unit with no hex at all stays off the map and absent.
void PlaceFormationInZone(int formation, int forward);
// Spreads the formation around the hex (x, y), held to the map's inner
// hexes and behind the side's line column `line`; the map cursor is put on
// the hex. Attacking formations and some defending armour go through the
// automatic deployment's spread around the hex instead.
void PlaceFormationAround(int formation, int x, int y, int edge, int line, int mission, int nation);
