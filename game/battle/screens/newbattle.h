// A new single battle from the main menu's BATTLE, up to player 1's
// purchase: the set-up screen, the sides' map edges, the battle's
// conditions and length, the map (saved or generated) with its objectives,
// and player 1's points and purchase. The battle driver goes on from there.
#pragma once

// Builds the new battle through player 1's purchase. False when EXIT on the
// set-up screen cancelled it (gInterruptFlag 1) or player 1 left the
// purchase screen without buying (the turn is then 100).
bool NewBattle();
// The new battle's map: the stored map picked on the set-up screen with
// objectives placed on it, or one generated for the battle's region.
void MakeNewBattleMap();
// Clears what the last battle left before a new one is set up: its
// leftovers (ResetNewBattleLeftovers) and both sides' formations and units.
void ClearForNewBattle();
// Before a new battle's map is made: the sight lines of the last battle
// forgotten and no unit heading anywhere.
void ClearSightAndDestinations();
// One side's purchase: the headquarters and the purchase screen when
// `byHand`, else the nation's script, with the bought force shown. Keeps
// the mine and obstacle packs bought as the side's. False when the player
// left the purchase screen without buying.
bool BuySideForce(int side, bool byHand);
