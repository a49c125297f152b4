// Where the game's dice stand once a campaign battle is scored. The steps
// between two battles (experience, promotions, refits) roll dice; a game
// saved after the scoring and loaded in another sitting would roll them
// from wherever the dice stood there, and show other rebuild points and
// another force value than the game that went on. The position is kept in
// the scenario header, which every game file carries, and both ways go on
// from it.
#pragma once

// Keeps the dice's position in the scenario header, before the scored
// battle's game file can be written.
void KeepDrawsOfScoredBattle();
// Puts the dice back where they stood at the scoring, when a position is
// kept, and forgets it: the steps between the battles follow.
void ResumeDrawsOfScoredBattle();
