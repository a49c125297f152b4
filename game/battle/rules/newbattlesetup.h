// A new single battle from the main menu's BATTLE, up to player 1's
// purchase: the choices of the set-up, the sides' map edges, the battle's
// conditions and length, the map (stored or generated) with its
// objectives, and player 1's points and purchase. The battle's course
// (battlecourse.h) runs these pieces in this order and stops between them
// where the player chooses the battle, picks the stored map and buys.
#pragma once

// Before the set-up's choices: what the last battle left and both sides'
// forces cleared (ClearForNewBattle), the game's length rolled and no
// cancel pending.
void BeginNewBattle();
// After the set-up's choices: the sides' map edges, the battle's conditions
// (keeping the visibility chosen on the set-up), the air support, the
// length's bonus for the location, the wind, and no sight line or unit
// heading anywhere.
void SetNewBattleConditions();
// The first part of it, which the headless battle shares: the sides' map
// edges, the battle's conditions keeping the visibility already chosen,
// and the air support.
void DecideBattleConditions();
// The stored map loaded for the new battle takes the objectives placed on
// it; it is no prepared scenario.
void PlaceObjectivesOnStoredMap();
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
