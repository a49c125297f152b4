// Leaders of bought units. It stands here in its smallest working form until
// force purchase is built.
#pragma once

// Gives the unit a new leader record in its own slot; the leader or -1.
int CreateUnitLeader(int side, int kind, int rank, int unit);
