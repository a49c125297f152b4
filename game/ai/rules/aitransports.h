// The computer's transports: empty ones near the enemy drive back towards
// their own edge, idle ones fetch infantry and load it.
#pragma once

// An empty transport of a computer side within 20 hexes of a seen enemy
// drives towards its own map edge (at most 6 moves when `pressed`, which
// also lets it back off behind smoke when the enemy is closer than 6) and
// then faces the enemy's edge. Nothing after 0.76 of the game length.
void AiWithdrawEmptyTransport(int unit, bool pressed);
// The nearest infantry or support unit of the transport's side that it may
// carry: first among `formation`'s units, then among all, so the formation's
// own unit wins at equal distance. -1 when none.
int AiFindInfantryToCarry(int transport, int formation);
// Every empty transport of the side's computer formations far from the
// enemy drives to the infantry AiFindInfantryToCarry names and loads it when
// both are Ready. Nothing for a defending side (mission 3).
void AiSendTransportsToInfantry(int side, int mission);
