// The battle's settings that the deployment's editor and the map view of
// the purchase screen set: game length and visibility from a typed answer,
// the map region and the location's name, and a linked campaign's
// deployment line.
#pragma once

#include <cstdint>

// Stores the answer of the game length prompt when GameLengthFromAnswer
// takes it; false (nothing changed) for a cancelled or negative answer.
bool StoreGameLengthAnswer(int answer);
// The same for the visibility prompt and VisibilityFromAnswer.
bool StoreVisibilityAnswer(int answer);
// The battle takes place in map region `region` (the caller limits it).
void SetBattleRegion(int region);
// The location's name becomes the region's name (the bytes after its end
// are kept).
void NameBattleAfterRegion(int region);
// The location's name becomes all the bytes of `name`, a name kept by the
// map view.
void CopyBattleLocationName(const char (&name)[110]);
// Player 1's deployment line in a linked user campaign; 0 keeps the line of
// the mission and map edge.
void SetLinkedDeploymentLine(int16_t line);
