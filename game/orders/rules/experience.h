// Experience earned in battle: points for shots and kills collected for a
// unit in gUnitExp and shared with its leaders in gLeadExp, spent between
// campaign battles.
#pragma once

#include <cstdint>

// Points for a shot that hit (large) or any shot (small): 5 or 2, fewer
// from experience 75 and 100, added to the unit's counter and shared with
// its leader.
void AddExperienceLarge(int unit);
void AddExperienceSmall(int unit);
// Sets the four counters of the leader record from draws below `points`:
// rally and the command branch of the unit's class in full, the other two
// commands at half. Leaders outside the counter table earn nothing.
void AwardLeaderExperience(int leader, int points, int unit);
// The killer, its leader and its formation's commander are credited with
// the victim's type cost; the killer's leader counts a kill.
void CreditKill(int killer, int victim);

// The unit's and the leader's counters; 0 outside the tables.
int UnitExperiencePoints(int unit);
int LeaderExperiencePoints(int leader, int counter);
void SetLeaderExperiencePoints(int leader, int counter, int value);
