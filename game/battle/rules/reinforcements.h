// Reinforcements: their turn and chance, kept off the map at the start and
// brought in when their turn comes, with the units they carry.
#pragma once

constexpr int kMaxReinforcementTurn = 50;
constexpr int kMinReinforcementChance = 10;
constexpr int kMaxReinforcementChance = 100;

// What the two answers of the reinforcement prompts store: a turn of 0 or
// less clears the data (turn and chance 0); a larger turn is held to 50, and
// a chance below 10 keeps 100, a larger one is held to 100.
struct ReinforcementAnswer {
    int turn = 0;
    int chance = 0;
};
ReinforcementAnswer ReinforcementFromAnswers(int turnAnswer, int chanceAnswer);
// Stores the answers of the reinforcement prompts as ReinforcementFromAnswers
// holds them: the unit's present hex becomes its entry hex, and a cleared
// entry keeps none. The unit's chain of carried units gets the same turn.
void StoreReinforcementData(int unit, int turn, int chance);
// Sets the turn of a unit and of its chain of carried units.
void SetReinforcementTurnChain(int unit, int turn);
// Takes the units that arrive later (and those held off the map) off the map.
void HideReinforcementsAtStart();
// Brings in the side's reinforcements whose turn has come and whose chance
// comes up, each with the units it carries.
void ArriveReinforcements(int side);
// Brings in the units carried by an arriving unit.
void ArrivePassengers(int unit);
// Unloads every transport of the side standing on the map.
void UnloadSidePassengers(int side);
