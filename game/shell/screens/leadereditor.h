// EDIT LEADER DATA: the scenario designer's page for one leader of the
// battle: rank, name and the four command ratings.
#pragma once

#include <cstdint>

// Runs the page for the leader slot until Exit or Esc; a slot outside the
// leader table returns at once.
void EditLeaderData(uint16_t leader);
