// EDIT LEADER DATA: the scenario designer's page for one leader of the
// battle: rank, name and the four command ratings.
#pragma once

#include <cstdint>

struct LeaderRecord;

// The title the leader's rank carries in its title nation; empty when the
// nation or the rank lies outside the rank-title table.
const char* LeaderTitle(const LeaderRecord& leader);
// Runs the page for the leader slot until Exit or Esc; a slot outside the
// leader table returns at once.
void EditLeaderData(uint16_t leader);
