// The popup that tells of a promoted leader between two campaign battles.
// The rule decides whether it shows; the battle view draws it over the map.
#pragma once

// A unit index from here on names the leader's formation instead of a unit:
// the core force's update passes 222 for every formation's commander.
constexpr int kLeaderPopupFormation = 200;
// The kinds of leader change.
constexpr int kLeaderPromoted = 1;
constexpr int kLeaderReplaced = 2;

// Whether the change is shown: never a replacement, nor in a game where
// either player has a password (a PBEM or secured game), nor for a unit
// (below kLeaderPopupFormation) that is not in use or is auxiliary.
bool LeaderChangeShown(int leader, int unit, int kind);
// Shows the leader's new rank, ratings and kills and the unit or formation
// he leads, and waits 1.5 seconds; shows nothing when LeaderChangeShown
// says so.
void ShowLeaderChangePopup(int leader, int formation, int unit, int kind);
