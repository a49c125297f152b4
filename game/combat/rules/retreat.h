// The hex direction a unit pulls back or breaks in: towards its own map edge,
// away from obstacles and enemies.
#pragma once

// Directions 0..5 for a unit that can retreat; 99 when it cannot.
constexpr int kNoRetreat = 99;

// The score of one direction (0..21), or -2 when the step is barred.
int RetreatDirectionScore(int unit, int direction);
// The best direction 0..5, or kNoRetreat.
int RetreatDirection(int unit);
// Units at the hex that are in use, not hidden and not of the side.
int CountVisibleEnemiesAtHex(int x, int y, int side);
// Units at the hex that are in use, Ready or Pinned and not of the side.
int CountFightingEnemiesAtHex(int x, int y, int side);
