// Gliders landing and transports dropping paratroops when their planned
// landing falls due.
#pragma once

// Starts the due landings of the side's gliders and transports (target word
// 1001, delay below 6). On turn 0 the first due one is held back six more
// and no other landing of the side is started.
void ProcessAirLandings(int side);
