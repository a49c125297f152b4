// The works a computer side prepares before the battle: a defender's wire,
// minefield or dragon's teeth, and every side's demolition charges on the
// roads, bridges and fords of its half.
#pragma once

// Builds the defending side's (gActiveSide) wire and field from its build
// points. Each hex of a field run takes one point; a hex that already holds
// the field gets 10 more strength; hexes IsBuildableHex refuses are skipped.
// A reserve of 5, 10 or 15 points (a third of the field more with the mines
// preference on) thickens the field's first hexes.
void AiBuildDefences();
// Sets the charge on (x, y) when the hex carries a way or a ford, holds no
// other charge and the draws allow; true when placed.
bool TryPlaceDemolition(int unit, int x, int y);
// Puts the charge on a random usable hex of the side's half (or a victory
// hex); after 1000 tries in vain it stays off the map.
void PlaceDemolitionAtRandom(int unit, int side);
// Places every demolition charge of the side.
void PlaceDemolitionCharges(int side);
