// A new single battle from the main menu's BATTLE, up to player 1's
// purchase: the choices of the set-up, the sides' map edges, the battle's
// conditions and length, the map (stored or generated) with its
// objectives, and player 1's points and purchase. The battle's course goes
// on from there.
#pragma once

class BattleCourseAnswers;

// Builds the new battle through player 1's purchase. False when the player
// cancelled the set-up (gInterruptFlag 1) or left the purchase without
// buying (the turn is then 100).
bool StartNewBattle(BattleCourseAnswers& answers);
// A new battle's map generated for the battle's region, with the
// objectives the generator placed.
void MakeGeneratedBattleMap();
// Clears what the last battle left before a new one is set up: its
// leftovers (ResetNewBattleLeftovers) and both sides' formations and units.
void ClearForNewBattle();
// Before a new battle's map is made: the sight lines of the last battle
// forgotten and no unit heading anywhere.
void ClearSightAndDestinations();
// The wind of a new battle, rolled.
void RollBattleWind();
// One side's force bought by the nation's script; keeps the mine and
// obstacle packs bought as the side's.
void BuyForceByScript(int side);
