// A leader's data as the scenario designer edits it on the leader page.
#pragma once

#include <cstdint>

// The numbered ratings of the page.
enum class LeaderRating : uint8_t { Rank, Rally, InfantryCommand, ArtilleryCommand, ArmourCommand };

// The rating as answered, held to what it holds (a rank never passes the
// last title there is, the others 255), so an answer of 300 is not cut to
// its low byte; a negative answer stores 0.
void SetLeaderRating(uint16_t leader, LeaderRating rating, int answer);
// The name as typed: its first 14 characters, the rest of the field
// emptied (an empty line empties the name).
void SetLeaderName(uint16_t leader, const char* line);
